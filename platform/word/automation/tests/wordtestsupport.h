#pragma once

#include "platform/word/automation/documenthost.h"

#include "platform/automation/object.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace wordtest {

// A document a test view shows: its own document and cursor, counting the
// word processor's change reports.
class TestHost : public wordauto::DocumentHost
{
public:
    explicit TestHost(std::unique_ptr<word::Document> doc = std::make_unique<word::Document>());
    word::Document &document() override { return *m_doc; }
    word::Selection &selection() override { return *m_selection; }
    void contentChanged() override { ++changes; }
    int changes = 0;

private:
    std::unique_ptr<word::Document> m_doc;
    std::unique_ptr<word::Selection> m_selection;
};

// Every test of the word processor: its own registry with the server
// library registered, its own temporary folder and print folder.
class WordServerTest : public testing::Test
{
protected:
    WordServerTest();

    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString printFolder() const { return m_print.path(); }
    QStringList printedFiles() const;

    testsupport::TempRegistry m_registry;
    testsupport::TempDir m_dir;
    testsupport::TempDir m_print;
    testsupport::ScopedEnv m_printEnv;
};

// Building and reading documents.
std::unique_ptr<word::Document> readDocument(const QString &path);
void writeDocument(const word::Document &doc, const QString &path);
// Paragraphs of the body as their text; a table stands as "[table R x C]".
QStringList bodyParagraphs(const word::Document &doc);
// Every paragraph of the story outside tables, in order.
QStringList paragraphsOutsideTables(const word::Document &doc);
QString cellText(const word::Document &doc, int table, int row, int column);
QString fieldResult(const word::Document &doc, const QString &name);
int countMarks(const word::Document &doc, char16_t mark);
// The character format at the first occurrence of text.
word::CharFormat formatOf(const word::Document &doc, const QString &text);
word::Alignment alignmentOf(const word::Document &doc, const QString &text);
// A document of paragraphs, each "{name}" in them a text form field of that
// name (with its bookmark) showing nothing.
std::unique_ptr<word::Document> documentWithFields(const QStringList &paragraphs);

} // namespace wordtest
