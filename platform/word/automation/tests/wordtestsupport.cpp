#include "wordtestsupport.h"

#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/word/model/marks.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace wordtest {

TestHost::TestHost(std::unique_ptr<word::Document> doc)
    : m_doc(std::move(doc)), m_selection(std::make_unique<word::Selection>(*m_doc))
{}

WordServerTest::WordServerTest() : m_printEnv("TARVEL_PRINT_PDF_DIR", m_print.path())
{
    automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libwordserver.so"));
}

QStringList WordServerTest::printedFiles() const
{
    return QDir(printFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

std::unique_ptr<word::Document> readDocument(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    word::RtfReader reader;
    auto doc = reader.read(f.readAll());
    EXPECT_TRUE(doc) << reader.errorString().toStdString();
    if (!doc)
        return std::make_unique<word::Document>();
    QString why;
    EXPECT_TRUE(doc->checkInvariants(&why)) << why.toStdString();
    return doc;
}

void writeDocument(const word::Document &doc, const QString &path)
{
    QString error;
    ASSERT_TRUE(word::RtfWriter::writeFile(doc, path, &error)) << error.toStdString();
}

QStringList bodyParagraphs(const word::Document &doc)
{
    const word::Structure &s = doc.structure();
    QStringList out;
    for (const word::Structure::Block &b : s.body) {
        if (b.isTable) {
            const auto &t = s.tables[size_t(b.index)];
            out << QStringLiteral("[table %1 x %2]").arg(t.rows.size()).arg(s.rows[size_t(t.rows.front())].cells.size());
        } else {
            const auto &p = s.paragraphs[size_t(b.index)];
            out << doc.plainText(p.start, p.end);
        }
    }
    return out;
}

QStringList paragraphsOutsideTables(const word::Document &doc)
{
    QStringList out;
    for (const auto &p : doc.structure().paragraphs)
        if (p.depth == 0)
            out << doc.plainText(p.start, p.end);
    return out;
}

QString cellText(const word::Document &doc, int table, int row, int column)
{
    const int c = doc.structure().cell(table, row, column);
    if (c < 0)
        return QStringLiteral("<no cell>");
    const auto [start, end] = doc.cellContent(c);
    return doc.plainText(start, end);
}

QString fieldResult(const word::Document &doc, const QString &name)
{
    const int id = doc.formFieldByName(name);
    return id < 0 ? QStringLiteral("<no field>") : doc.fieldResult(id);
}

int countMarks(const word::Document &doc, char16_t mark)
{
    return int(doc.text().count(QChar(mark)));
}

word::CharFormat formatOf(const word::Document &doc, const QString &text)
{
    const qsizetype at = doc.text().indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    return at < 0 ? word::CharFormat() : doc.charFormatAt(int(at));
}

word::Alignment alignmentOf(const word::Document &doc, const QString &text)
{
    const qsizetype at = doc.text().indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    const auto &s = doc.structure();
    return doc.paraFormatAt(s.paragraphs[size_t(s.paragraphAt(int(std::max<qsizetype>(at, 0))))].end).alignment;
}

std::unique_ptr<word::Document> documentWithFields(const QStringList &paragraphs)
{
    auto doc = std::make_unique<word::Document>();
    word::Selection sel(*doc);
    static const QRegularExpression field(QStringLiteral("\\{([^}]+)\\}"));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const QString &p = paragraphs[i];
        qsizetype at = 0;
        for (auto it = field.globalMatch(p); it.hasNext();) {
            const auto m = it.next();
            sel.insertText(p.mid(at, m.capturedStart() - at));
            word::FormField options;
            options.name = m.captured(1);
            sel.insertFormField(options);
            at = m.capturedEnd();
        }
        sel.insertText(p.mid(at));
        if (i + 1 < paragraphs.size())
            sel.insertParagraph();
    }
    return doc;
}

} // namespace wordtest
