// The sample data as the viewer needs it: each form field found by its
// name, bookmarks named as the viewer generates them, field types the edit
// masks know, and two documents of the welcome letter to step between.
#include "database/datasource/sampledata.h"
#include "desktop/vellum/tfrmmain.h"
#include "platform/word/model/document.h"
#include "platform/word/model/field.h"
#include "platform/word/model/formfield.h"
#include "platform/word/rtf/rtfreader.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using database::SampleData;

std::vector<const SampleData::Row *> rowsOf(const QString &table)
{
    std::vector<const SampleData::Row *> found;
    for (const SampleData::Row &row : SampleData::rows()) {
        if (row.table == table)
            found.push_back(&row);
    }
    return found;
}

automation::Variant column(const SampleData::Row &row, const char *name)
{
    return row.values.at(row.columns.indexOf(QLatin1String(name)));
}

TEST(SampleDataTest, EachFieldHasItsFormFieldNamedByItsBookmark)
{
    const auto fields = rowsOf(QStringLiteral("Field"));
    int checked = 0;
    for (const SampleData::Row *document : rowsOf(QStringLiteral("Document"))) {
        const qint32 id = column(*document, "Id").toInt32();
        SCOPED_TRACE(id);
        word::RtfReader reader;
        const auto doc = reader.read(column(*document, "Content").toBytes());
        ASSERT_TRUE(doc) << reader.errorString().toStdString();
        int own = 0;
        for (const SampleData::Row *field : fields) {
            if (column(*field, "DocumentId").toInt32() != id)
                continue;
            // The field's own bookmark, then those of its copies.
            const QStringList names = column(*field, "Bookmark").toString().split(u'#');
            for (const QString &bookmark : names) {
                ++own;
                SCOPED_TRACE(bookmark.toStdString());
                // "b" and two digits (00 for the field itself, else the
                // copy's number), then the field's ten: field maintenance
                // cuts them out.
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^b[0-9]{2}[0-9]{10}$")).match(bookmark).hasMatch());
                EXPECT_EQ(bookmark.mid(3), names.first().mid(3));
                const int formField = doc->formFieldByName(bookmark);
                ASSERT_GE(formField, 0);
                EXPECT_TRUE(doc->bookmark(bookmark).has_value());
                // A document shows its field's value as the update writes it.
                if (column(*document, "Type").toInt32() == 0) {
                    EXPECT_EQ(doc->fieldResult(formField),
                              vellum::TfrmMain::documentValue(column(*field, "Value").toString(),
                                                              column(*field, "IsMultiLine").toBool(), QString(),
                                                              QStringLiteral(" ___________________ ")));
                }
            }
            EXPECT_TRUE(names.first().startsWith(QStringLiteral("b00")));
        }
        EXPECT_EQ(int(doc->formFields().size()), own);
        checked += own;
    }
    EXPECT_GT(checked, 0);
}

TEST(SampleDataTest, TheFieldDefinitionHasATypeTheMasksKnow)
{
    const auto definitions = rowsOf(QStringLiteral("AvailableField"));
    ASSERT_FALSE(definitions.empty());
    for (const SampleData::Row *d : definitions) {
        const qint32 type = column(*d, "Type").toInt32();
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 9);
    }
    // Master-list group 1019 names the nine types, and the sample goes in
    // beside the seed's rows of the master lists.
    QList<qint32> ids;
    for (const SampleData::Row *t : rowsOf(QStringLiteral("Type"))) {
        if (column(*t, "Grp").toInt32() == 1019)
            ids << column(*t, "Id").toInt32();
    }
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(SampleData::tables().contains(QStringLiteral("Type")));
}

TEST(SampleDataTest, TheTemplateHasTwoDocumentsInTitleOrder)
{
    QStringList titles;
    for (const SampleData::Row *d : rowsOf(QStringLiteral("Document"))) {
        if (column(*d, "Type").toInt32() == 0 && column(*d, "Parent").toInt32() == 1)
            titles << column(*d, "Title").toString();
    }
    ASSERT_EQ(titles.size(), 2);
    EXPECT_LT(titles.at(0), titles.at(1));
}

} // namespace
