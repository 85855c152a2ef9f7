// Creation through the registry, one instance per created object, Quit,
// late binding without regard to case, and the errors callers report.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/automation/error.h"
#include "platform/automation/object.h"
#include "platform/word/automation/worderror.h"
#include "testsupport/core/qtprinters.h"

#include <QFile>

using automation::Object;
using automation::Variant;
using namespace wordtest;

namespace {

class InstanceTest : public WordServerTest
{};

TEST_F(InstanceTest, TheSuitesProgrammaticIdsCreateTheirObjects)
{
    for (const char *id : {"Word.Basic", "Word.Application", "Word.Application.WordBasic", "word.application"}) {
        const Object o = Object::create(QString::fromLatin1(id));
        ASSERT_FALSE(o.isNothing()) << id;
    }
    EXPECT_EQ(Object::create("Word.Application").get("Name").toString(), "Microsoft Word");
}

TEST_F(InstanceTest, AnIdThatIsNotRegisteredFailsWithAnErrorToReport)
{
    try {
        Object::create("Word.Basic.97");
        FAIL() << "created";
    } catch (const automation::Error &e) {
        EXPECT_EQ(e.number(), automation::Error::ClassNotRegistered);
        EXPECT_TRUE(e.description().contains("Word.Basic.97")) << e.description();
    }
}

TEST_F(InstanceTest, EachCreatedObjectIsAnInstanceOfItsOwnAndQuitEndsThatOneOnly)
{
    const Object first = Object::create("Word.Application");
    const Object second = Object::create("Word.Application");
    CallScript a(first), b(second);
    a.run("Documents.Add");
    EXPECT_EQ(a.run("Documents.Count").toInt32(), 1);
    EXPECT_EQ(b.run("Documents.Count").toInt32(), 0);

    const Object kept(a.run("ActiveDocument"));
    first.call("Quit");
    try {
        first.get("Documents");
        FAIL() << "the instance still answers";
    } catch (const automation::Error &e) {
        EXPECT_EQ(e.number(), wordauto::WordError::Disconnected);
        EXPECT_EQ(e.source(), "Word.Application");
    }
    EXPECT_THROW(kept.get("FormFields"), automation::Error);
    // The other instance goes on.
    b.run("Documents.Add");
    EXPECT_EQ(b.run("Documents.Count").toInt32(), 1);
}

TEST_F(InstanceTest, NamesAreFoundWithoutRegardToCaseAndNumbersMayBeText)
{
    const Object basic = Object::create("Word.Basic");
    CallScript wb(basic);
    wb.run({"filenew", "INSERT \"Hello \"", "insert Text:=\"again\"", "LineDown \"1\", \"0\""});
    EXPECT_EQ(wb.run("selection").toString(), "");
    wb.run("StartOfLine");
    wb.run("EndOfLine 1");
    EXPECT_EQ(wb.run("Selection").toString(), "Hello again");
    EXPECT_FALSE(wb.tryRun("InsertBookmark \"x\"")); // no such command
    EXPECT_FALSE(wb.tryRun("Insert Txt:=\"x\""));    // no such argument
}

TEST_F(InstanceTest, WithoutADocumentCommandsFailWithTheWordProcessorsError)
{
    const Object basic = Object::create("Word.Basic");
    try {
        basic.call("Insert", {"x"});
        FAIL() << "inserted";
    } catch (const automation::Error &e) {
        EXPECT_EQ(e.number(), wordauto::WordError::NoDocumentOpen);
        EXPECT_EQ(e.source(), "Word.Basic");
    }
    try {
        basic.call("FileOpen", {file("missing.doc")});
        FAIL() << "opened";
    } catch (const automation::Error &e) {
        EXPECT_EQ(e.number(), wordauto::WordError::FileNotFound);
    }
    // A file that is no document this word processor reads.
    QFile junk(file("junk.doc"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\xD0\xCF\x11\xE0 not rtf");
    junk.close();
    EXPECT_THROW(basic.call("FileOpen", {file("junk.doc")}), automation::Error);
}

TEST_F(InstanceTest, AnEmptyFileOpensAsAnEmptyDocument)
{
    QFile empty(file("empty.DOC"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const Object basic = Object::create("Word.Basic");
    CallScript wb(basic);
    wb.run({QStringLiteral("FileOpen \"%1\"").arg(file("empty.DOC")), "Insert \"now it holds this\"", "FileSave",
            "FileClose"});
    EXPECT_EQ(bodyParagraphs(*readDocument(file("empty.DOC"))), QStringList{"now it holds this"});
}

TEST_F(InstanceTest, FileCloseWithoutAnArgumentDropsTheChanges)
{
    writeDocument(*documentWithFields({"kept"}), file("a.doc"));
    const Object basic = Object::create("Word.Basic");
    CallScript wb(basic);
    wb.run({QStringLiteral("FileOpen Name:=\"%1\"").arg(file("a.doc")), "Insert \"lost \"", "FileClose"});
    EXPECT_EQ(bodyParagraphs(*readDocument(file("a.doc"))), QStringList{"kept"});
    wb.run({QStringLiteral("FileOpen Name:=\"%1\"").arg(file("a.doc")), "Insert \"saved \"", "FileClose 1"});
    EXPECT_EQ(bodyParagraphs(*readDocument(file("a.doc"))), QStringList{"saved kept"});
}

} // namespace
