// The road of opening and saving a document, end to end on a real database:
// a template opened alone, its documents listed by title, one found by id,
// its stored file read on first use and its fields, cross references and
// glossary entries; saving by assigning the stored file and the fields'
// values, each written at once; stored files of every size round the
// pieces, and a failed write that leaves the stored file as it was.
#include "services/quarry/documents/clstemplate.h"

#include "platform/word/model/document.h"
#include "platform/word/model/formfield.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "services/quarry/documents/tests/documentstest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

enum : qint32 {
    Folder = 1,
    Template = 2,
    Letter = 3,
    Memo = 4,
    Typed = 1, // a field definition whose value the user types
};

// A letter as the word engine writes it: text and a text form field at its
// bookmark, as the viewer saves a document.
QByteArray letterRtf(const QString &name)
{
    word::Document doc;
    doc.insertText(0, QStringLiteral("Dear "), word::CharFormat{});
    word::FormField field;
    field.name = QStringLiteral("bmName");
    doc.insertFormField(5, field, name, word::CharFormat{});
    doc.insertText(doc.length() - 1, QStringLiteral(", thank you."), word::CharFormat{});
    return word::RtfWriter::write(doc);
}

class RoadTest : public quarry::testing::DocumentsTest
{
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (IsSkipped())
            return;
        insertParty(42, "Ada Lovelace");
        Definition typed;
        typed.id = Typed;
        typed.initialDisplay = "Name?";
        insertDefinition(typed);
        insertDocument({Template, "Letters", 1, 1, 3, 42, 42, Folder, QByteArray("{\\rtf1 template}")});
        insertDocument({Letter, "To Bob", 0, 1, 1, 42, 42, Template});
        insertDocument({Memo, "A memo", 0, 2, 1, 42, 42, Template});
    }

    // The template opened alone, as the viewer opens it.
    std::shared_ptr<clsTemplate> openTemplate()
    {
        auto t = std::make_shared<clsTemplate>();
        t->Create();
        t->CreateStandAlone(Template);
        return t;
    }
};

TEST_P(RoadTest, OpensADocumentOfATemplateAndSavesItBack)
{
    insertField({1, Letter, Typed, false, false, 0, 0, QString(), QString(), "bmName", "Bob", 0});
    insertGlossary(1, "Salutation", QStringLiteral("Dear Sir or Madam"));
    insertXRef(1, "Terms", Template, "bmTerms");
    insertLink("DocGlossary", 1, Letter);
    insertLink("DocXRef", 1, Letter);
    const QByteArray stored = letterRtf(QStringLiteral("Bob"));
    execute("Update Document Set Content = ? Where Id = ?", {stored, qint32(Letter)});

    const auto t = openTemplate();
    EXPECT_EQ(t->Title(), "Letters");
    const auto documents = t->DocumentList();
    ASSERT_EQ(documents->Count(), 2);
    EXPECT_EQ(documents->ItemWithIndex(1)->Title(), "A memo");
    const auto letter = documents->ItemWithId(Letter);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->StatusText(), "In Progress");
    EXPECT_EQ(letter->AuthorText(), "Ada Lovelace");
    EXPECT_EQ(letter->Content(), Variant(stored));
    const auto fields = letter->FieldList();
    ASSERT_EQ(fields->Count(), 1);
    EXPECT_EQ(fields->ItemWithIndex(1)->Value(), "Bob");
    EXPECT_EQ(letter->XRefList()->ItemWithIndex(1)->Bookmark(), "bmTerms");
    EXPECT_EQ(letter->GlossaryList()->ItemWithIndex(1)->Content(), Variant(QStringLiteral("Dear Sir or Madam")));

    // Saving: the file as the engine writes it, and the field's value; each
    // is in the row as soon as it is assigned.
    const QByteArray saved = letterRtf(QStringLiteral("Robert"));
    letter->letContent(saved);
    EXPECT_EQ(storedContent(Letter), saved);
    fields->ItemWithIndex(1)->letValue("Robert");
    EXPECT_EQ(fieldText(Letter, 1, "Value"), "Robert");
    t->Destroy();

    // Opened again, the document reads back byte for byte, and the engine
    // reads it as the letter it wrote.
    const auto again = openTemplate();
    const auto reread = again->DocumentList()->ItemWithId(Letter);
    const QByteArray bytes = reread->Content().toBytes();
    EXPECT_EQ(bytes, saved);
    word::RtfReader reader;
    const auto doc = reader.read(bytes);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->plainText().startsWith(QStringLiteral("Dear Robert, thank you.")));
    EXPECT_TRUE(doc->bookmark(QStringLiteral("bmName")).has_value());
    EXPECT_EQ(reread->FieldList()->ItemWithIndex(1)->Value(), "Robert");
    again->Destroy();
}

TEST_P(RoadTest, StoredFilesOfEverySizeRoundTripHeldAndAlone)
{
    struct Case
    {
        qsizetype size;
    };
    const Case cases[] = {{1}, {16383}, {16384}, {16385}, {32768}, {10 * 1024 * 1024}};
    char salt = 0;
    for (const Case c : cases) {
        ++salt;
        const QByteArray bytes = pattern(c.size, salt);
        // Through the template's document list.
        {
            const auto t = openTemplate();
            t->DocumentList()->ItemWithId(Letter)->letContent(bytes);
            t->Destroy();
            EXPECT_EQ(storedContent(Letter), bytes) << c.size;
            const auto reread = openTemplate();
            EXPECT_EQ(reread->DocumentList()->ItemWithId(Letter)->Content(), Variant(bytes)) << c.size;
            reread->Destroy();
        }
        // Opened alone.
        {
            auto d = std::make_shared<clsDocument>();
            d->Create();
            qint32 id = Memo;
            d->CreateStandAlone(id);
            d->letContent(bytes);
            d->Destroy();
            EXPECT_EQ(storedContent(Memo), bytes) << c.size;
            d->Create();
            d->CreateStandAlone(id);
            EXPECT_EQ(d->Content(), Variant(bytes)) << c.size;
            d->Destroy();
        }
    }

    // An empty or Null value leaves the stored file as it was; an empty
    // stored file reads as Null.
    const auto t = openTemplate();
    const auto letter = t->DocumentList()->ItemWithId(Letter);
    letter->letContent(QByteArray());
    letter->letContent(Variant::null());
    EXPECT_EQ(storedContent(Letter), pattern(10 * 1024 * 1024, salt));
    execute("Update Document Set Content = ? Where Id = ?", {QByteArray(), qint32(Letter)});
    const auto fresh = openTemplate();
    EXPECT_TRUE(fresh->DocumentList()->ItemWithId(Letter)->Content().isNull());
    // The template's own stored file, opened alone.
    EXPECT_EQ(fresh->Content(), Variant(QByteArray("{\\rtf1 template}")));
    fresh->letContent(QByteArray());
    EXPECT_EQ(storedContent(Template), QByteArray("{\\rtf1 template}"));
}

QUARRY_ON_EVERY_ENGINE(RoadTest);

// A write refused by the database (a trigger stands in for a full disk):
// the stored file stays as it was, the object keeps the new value, and a
// later write stores exactly its own bytes.
using RoadFailureTest = RoadTest;

TEST_P(RoadFailureTest, AWriteThatFailsPartWayLeavesTheStoredFile)
{
    const QByteArray before = pattern(40000, 1);
    execute("Update Document Set Content = ? Where Id In (3, 4)", {before});
    execute("CREATE TRIGGER refuse_large BEFORE UPDATE OF Content ON Document "
            "WHEN length(NEW.Content) > 50000 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QByteArray large = pattern(60000, 2);
    const QByteArray small = pattern(20000, 3);

    const auto t = openTemplate();
    const auto letter = t->DocumentList()->ItemWithId(Letter);
    auto memo = std::make_shared<clsDocument>();
    memo->Create();
    qint32 id = Memo;
    memo->CreateStandAlone(id);
    {
        const ExpectQuietFailures expect(2);
        letter->letContent(large);
        memo->letContent(large);
    }
    EXPECT_EQ(storedContent(Letter), before);
    EXPECT_EQ(storedContent(Memo), before);
    EXPECT_EQ(letter->Content(), Variant(large));
    // A property change of the held document tries its file again.
    {
        const ExpectQuietFailures expect(1);
        letter->letTitle("Retitled");
    }
    EXPECT_EQ(documentText(Letter, "Title"), "Retitled");
    EXPECT_EQ(storedContent(Letter), before);
    letter->letContent(small);
    memo->letContent(small);
    EXPECT_EQ(storedContent(Letter), small);
    EXPECT_EQ(storedContent(Memo), small);
    memo->Destroy();
    t->Destroy();
}

QUARRY_ON_SQLITE(RoadFailureTest);

} // namespace
} // namespace quarry
