// "Update all fields" (both paths) and removing a field, replayed as the
// viewer makes the calls on its temporary document file; the results read
// back from the file.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/automation/object.h"
#include "testsupport/core/qtprinters.h"

using automation::Object;
using namespace wordtest;

namespace {

// A field as the viewer holds it: its bookmark text (own name and copies
// joined by "#"), value and multi-line settings.
struct ViewerField
{
    QString bookmark;
    QString value;
    bool multiLine = false;
    QString delimiter;
};

const QString kBlank = QStringLiteral(" ___________________ ");

// The value as the viewer writes it into the document: made one-line, an
// empty one the blank filler, a multi-line one split at its delimiter into
// pieces ending with "," and each starting a new paragraph.
QString documentValue(const ViewerField &f)
{
    QString v = f.value;
    v.replace(u'\r', f.multiLine ? u',' : u' ');
    v.remove(u'\n');
    if (v.isEmpty())
        v = kBlank;
    if (f.multiLine) {
        QStringList pieces;
        for (QString piece : v.split(f.delimiter.isEmpty() ? QStringLiteral(",") : f.delimiter, Qt::SkipEmptyParts)) {
            while (piece.startsWith(u' '))
                piece.remove(0, 1);
            pieces << piece;
        }
        v = pieces.join(QStringLiteral(",\r"));
    }
    return v;
}

const QString kOwn = QStringLiteral("b002512103000");
const QString kCopy = QStringLiteral("b012512103000");
const QString kAddress = QStringLiteral("b002512103105");
const QString kEmpty = QStringLiteral("b002512103210");

std::vector<ViewerField> viewerFields()
{
    return {
        {kOwn + u'#' + kCopy, QStringLiteral("Jane Smith"), false, QString()},
        {kAddress, QStringLiteral("1 High Street\r\nSpringfield\r\nAB1 2CD"), true, QString()},
        {kEmpty, QString(), false, QString()},
        // Its bookmark was removed from the document since.
        {QStringLiteral("b002512109999"), QStringLiteral("nowhere"), false, QString()},
    };
}

enum class Path { Word95, Word97 };

class UpdateAllFieldsTest : public WordServerTest, public testing::WithParamInterface<Path>
{
protected:
    void SetUp() override
    {
        writeDocument(*documentWithFields({"Dear {" + kOwn + "},", "Address: {" + kAddress + "}",
                                           "Signed: {" + kCopy + "}", "Notes: {" + kEmpty + "}"}),
                      m_file);
    }

    void updateWord95()
    {
        const Object wb = Object::create("Word.Basic");
        CallScript s(wb);
        s.run("FileOpen " + CallScript::quoted(m_file));
        for (const ViewerField &f : viewerFields()) {
            const QString value = documentValue(f);
            for (const QString &name : f.bookmark.split(u'#', Qt::SkipEmptyParts)) {
                // An error of the pair is ignored and the next name follows.
                if (s.tryRun("EditGoto Destination:=" + CallScript::quoted(name)))
                    s.run("FormFieldOptions Name:=" + CallScript::quoted(name)
                          + ", TextDefault:=" + CallScript::quoted(value) + ", StatText:=\"\"");
            }
        }
        s.run({"FileSave", "FileClose"});
    }

    void updateWord97()
    {
        const Object app = Object::create("Word.Application");
        CallScript s(app);
        s.run("Documents.Open " + CallScript::quoted(m_file));
        QStringList names;
        const int count = s.run("ActiveDocument.Bookmarks.Count").toInt32();
        for (int i = 1; i <= count; ++i)
            names << s.run(QStringLiteral("ActiveDocument.Bookmarks.item(%1).Name").arg(i)).toString();
        const int fields = s.run("ActiveDocument.FormFields.Count").toInt32();
        for (const ViewerField &f : viewerFields()) {
            const QString value = documentValue(f);
            for (const QString &name : f.bookmark.split(u'#', Qt::SkipEmptyParts)) {
                if (!names.contains(name))
                    continue;
                for (int j = 1; j <= fields; ++j) {
                    if (s.run(QStringLiteral("ActiveDocument.FormFields.item(%1).Name").arg(j)).toString() == name) {
                        s.run(QStringLiteral("ActiveDocument.FormFields.item(%1).Result = ").arg(j)
                              + CallScript::quoted(value));
                        break;
                    }
                }
            }
        }
        s.run({"ActiveDocument.Save", "ActiveDocument.Close 0", "Quit"});
    }

    QString m_file = file(QStringLiteral("doc1A2B3C4D.DOC"));
};

TEST_P(UpdateAllFieldsTest, EveryBookmarkOfAFieldGetsItsValue)
{
    GetParam() == Path::Word95 ? updateWord95() : updateWord97();
    const auto doc = readDocument(m_file);
    // The own form field and the copy's.
    EXPECT_EQ(fieldResult(*doc, kOwn), "Jane Smith");
    EXPECT_EQ(fieldResult(*doc, kCopy), "Jane Smith");
    // An empty value shows the blank filler.
    EXPECT_EQ(fieldResult(*doc, kEmpty), kBlank);
    // Three lines become three paragraphs inside the field, the first two
    // ending with a comma.
    EXPECT_EQ(fieldResult(*doc, kAddress), "1 High Street,\rSpringfield,\rAB1 2CD");
    EXPECT_EQ(bodyParagraphs(*doc), (QStringList{"Dear Jane Smith,", "Address: 1 High Street,", "Springfield,",
                                                 "AB1 2CD", "Signed: Jane Smith", "Notes: " + kBlank}));
    // The fields keep their bookmarks; the missing one was skipped.
    for (const QString &name : {kOwn, kCopy, kAddress, kEmpty})
        EXPECT_TRUE(doc->bookmark(name)) << name;
    EXPECT_EQ(doc->formFields().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, UpdateAllFieldsTest, testing::Values(Path::Word95, Path::Word97),
                         [](const auto &info) { return info.param == Path::Word95 ? "Word95" : "Word97"; });

// Removing a field: the viewer lists the file's bookmarks through a
// WordBasic object, then opens the file again to clear the field's.
class RemoveFieldTest : public WordServerTest, public testing::WithParamInterface<const char *>
{};

TEST_P(RemoveFieldTest, TheFormFieldGoesWithItsBookmarkAndNothingElse)
{
    const QString temp = file("doc5.DOC");
    writeDocument(*documentWithFields({"Name: {" + kOwn + "} and {" + kAddress + "}."}), temp);
    const Object wb = Object::create(QString::fromLatin1(GetParam()));
    CallScript s(wb);
    s.run("FileOpen " + CallScript::quoted(temp));
    QStringList names;
    const int count = s.run("CountBookmarks").toInt32();
    for (int i = 1; i <= count; ++i)
        names << s.run(QStringLiteral("BookMarkName %1").arg(i)).toString();
    s.run("FileClose");
    EXPECT_EQ(names, (QStringList{kOwn, kAddress}));
    ASSERT_TRUE(names.contains(kOwn));
    s.run({"FileOpen " + CallScript::quoted(temp), "EditGoto Destination:=" + CallScript::quoted(kOwn), "EditClear",
           "FileSave", "FileClose"});

    const auto doc = readDocument(temp);
    EXPECT_FALSE(doc->bookmark(kOwn));
    EXPECT_EQ(doc->formFieldByName(kOwn), -1);
    EXPECT_TRUE(doc->bookmark(kAddress));
    EXPECT_EQ(bodyParagraphs(*doc), QStringList{"Name:  and " + wordtest::fieldResult(*doc, kAddress) + "."});
}

TEST_P(RemoveFieldTest, GoingToANameThatIsNoBookmarkFails)
{
    const QString temp = file("doc6.DOC");
    writeDocument(*documentWithFields({"{" + kOwn + "}"}), temp);
    const Object wb = Object::create(QString::fromLatin1(GetParam()));
    CallScript s(wb);
    s.run("FileOpen " + CallScript::quoted(temp));
    try {
        wb.call("EditGoto", {automation::named("Destination", "b009999999999")});
        FAIL() << "went to a bookmark that is not there";
    } catch (const automation::Error &e) {
        EXPECT_TRUE(e.description().contains("b009999999999")) << e.description();
    }
    // EditGoTo and EditGoto are one command.
    s.run("EditGoTo " + CallScript::quoted(kOwn.toUpper()));
    EXPECT_EQ(s.run("Selection").toString(), wordtest::fieldResult(*readDocument(temp), kOwn));
}

INSTANTIATE_TEST_SUITE_P(BothObjects, RemoveFieldTest, testing::Values("Word.Basic", "Word.Application.WordBasic"),
                         [](const auto &info) {
                             return std::string(info.param) == "Word.Basic" ? "WordBasic" : "ApplicationWordBasic";
                         });

} // namespace
