// LibreOffice as a peer: it opens what we write with its text, tables (their
// columns too), bookmarks and form fields intact (seen through its flat ODT
// export), it reads the bytes of every font charset as we do, and what it
// writes as RTF from our files reads back here with its text, tables and
// bookmarks. Each conversion is one soffice call for all files, with a
// private profile.

#include "platform/word/tests/wordtestsupport.h"

#include "platform/word/editing/selection.h"
#include "testsupport/core/missing.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>

using namespace word;
using namespace word::test;

namespace {

// What one flat ODT file shows: its text, tables, bookmarks and fieldmarks.
struct OdtContent
{
    QString text; // paragraphs joined by "\n"
    int tables = 0;
    QStringList cells; // text of every table cell, in order
    QStringList bookmarks;
    struct Fieldmark
    {
        QString name;
        QString type;
        QString result;
    };
    std::vector<Fieldmark> fieldmarks;
};

OdtContent parseFlatOdt(const QByteArray &xml)
{
    OdtContent out;
    QXmlStreamReader r(xml);
    bool inBody = false;
    int fieldDepth = -1;
    std::vector<QString> cellText;
    QString paragraph;
    int inParagraph = 0;
    while (!r.atEnd()) {
        r.readNext();
        const QStringView name = r.qualifiedName();
        if (r.isStartElement()) {
            if (name == QLatin1String("office:body"))
                inBody = true;
            if (!inBody)
                continue;
            if (name == QLatin1String("text:p") || name == QLatin1String("text:h"))
                ++inParagraph;
            else if (name == QLatin1String("table:table"))
                ++out.tables;
            else if (name == QLatin1String("table:table-cell"))
                cellText.emplace_back();
            else if (name == QLatin1String("text:bookmark") || name == QLatin1String("text:bookmark-start"))
                out.bookmarks << r.attributes().value(QLatin1String("text:name")).toString();
            else if (name == QLatin1String("field:fieldmark-start") || name == QLatin1String("field:fieldmark")) {
                OdtContent::Fieldmark f;
                f.name = r.attributes().value(QLatin1String("text:name")).toString();
                f.type = r.attributes().value(QLatin1String("field:type")).toString();
                out.fieldmarks.push_back(f);
                if (name == QLatin1String("field:fieldmark-start"))
                    fieldDepth = 1;
            } else if (name == QLatin1String("field:fieldmark-end")) {
                fieldDepth = -1;
            } else if (name == QLatin1String("text:s")) {
                const int count = std::max(1, r.attributes().value(QLatin1String("text:c")).toInt());
                paragraph += QString(count, QLatin1Char(' '));
                if (fieldDepth > 0)
                    out.fieldmarks.back().result += QString(count, QLatin1Char(' '));
            } else if (name == QLatin1String("text:tab")) {
                paragraph += QLatin1Char('\t');
            }
        } else if (r.isEndElement() && inBody) {
            if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                --inParagraph;
                out.text += paragraph + QLatin1Char('\n');
                if (!cellText.empty())
                    cellText.back() += paragraph;
                if (fieldDepth > 0)
                    out.fieldmarks.back().result += QLatin1Char('\n');
                paragraph.clear();
            } else if (name == QLatin1String("table:table-cell") && !cellText.empty()) {
                out.cells << cellText.back();
                cellText.pop_back();
            }
        } else if (r.isCharacters() && inBody && inParagraph > 0) {
            paragraph += r.text();
            if (fieldDepth > 0)
                out.fieldmarks.back().result += r.text();
        }
    }
    return out;
}

// The widths of the columns of every table in a flat ODT file, in twips, in
// the order the tables open.
std::vector<std::vector<int>> tableColumnWidths(const QByteArray &xml)
{
    QHash<QString, int> styleWidth;
    std::vector<std::vector<int>> tables;
    std::vector<size_t> open;
    QString style;
    bool inBody = false;
    QXmlStreamReader r(xml);
    const auto twips = [](QStringView length) {
        static const std::pair<const char *, double> units[] = {{"in", 1440.0},
                                                                {"cm", 1440.0 / 2.54},
                                                                {"mm", 144.0 / 2.54},
                                                                {"pt", 20.0}};
        for (const auto &[unit, factor] : units)
            if (length.endsWith(QLatin1String(unit)))
                return int(std::lround(length.chopped(int(qstrlen(unit))).toDouble() * factor));
        return -1;
    };
    while (!r.atEnd()) {
        r.readNext();
        const QStringView name = r.qualifiedName();
        if (r.isStartElement()) {
            const QXmlStreamAttributes a = r.attributes();
            if (name == QLatin1String("office:body")) {
                inBody = true;
            } else if (name == QLatin1String("style:style")) {
                style = a.value(QLatin1String("style:name")).toString();
            } else if (name == QLatin1String("style:table-column-properties")) {
                styleWidth.insert(style, twips(a.value(QLatin1String("style:column-width"))));
            } else if (inBody && name == QLatin1String("table:table")) {
                open.push_back(tables.size());
                tables.emplace_back();
            } else if (inBody && name == QLatin1String("table:table-column") && !open.empty()) {
                const int width = styleWidth.value(a.value(QLatin1String("table:style-name")).toString(), -1);
                const int repeated = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                tables[open.back()].insert(tables[open.back()].end(), size_t(repeated), width);
            }
        } else if (r.isEndElement() && inBody && name == QLatin1String("table:table") && !open.empty()) {
            open.pop_back();
        }
    }
    return tables;
}

// A table as word processors write it: each row's definition before its
// cells and again before \row, with preferred widths. The first row has one
// cell and keeps the rest of the table's width free after it (\trwWidthA),
// which LibreOffice takes only from the copy before \row; without it the
// five columns of the grid collapse into four.
QByteArray wordProcessorTable()
{
    const QByteArray first = "\\trowd\\trgaph70\\trleft-70\\trftsWidth3\\trwWidth14240\\trftsWidthA3\\trwWidthA11405"
                             "\\clftsWidth3\\clwWidth2835\\cellx2765";
    QByteArray second = "\\trowd\\trgaph70\\trleft-70\\trftsWidth3\\trwWidth14240";
    for (const auto &[width, edge] : {std::pair{1701, 4466}, {2835, 7301}, {4399, 11700}, {2470, 14170}})
        second += "\\clftsWidth3\\clwWidth" + QByteArray::number(width) + "\\cellx" + QByteArray::number(edge);
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw16838\\paperh11906\\margl1134\\margr1134\r\n"
           + first + "\\pard\\intbl A\\cell\\pard\\intbl{" + first + "\\row}\r\n" + second
           + "\\pard\\intbl B\\cell C\\cell D\\cell E\\cell\\pard\\intbl{" + second + "\\row}\r\n\\pard\\par}";
}
// The grid of that table: every cell edge of both rows makes a column.
const std::vector<int> WordProcessorTableColumns{2835, 1701, 2835, 4399, 2470};

// A paragraph for each font charset, its bytes chosen to differ between the
// charset's code page and the document's (1251).
QByteArray charsetDocument()
{
    static const std::pair<int, const char *> lines[] = {{0, "\\'c0\\'a9"},   {77, "\\'8e\\'a9"},  {128, "\\'82\\'a0"},
                                                         {129, "\\'b0\\'a1"}, {134, "\\'d6\\'d0"}, {136, "\\'a4\\'a4"},
                                                         {161, "\\'e1"},      {162, "\\'f0"},      {177, "\\'e0"},
                                                         {178, "\\'c7"},      {186, "\\'e0"},      {204, "\\'c0"},
                                                         {222, "\\'a1"},      {238, "\\'c8"},      {254, "\\'9b"},
                                                         {255, "\\'9b"}};
    QByteArray fonts, body;
    for (const auto &[charset, bytes] : lines) {
        const QByteArray n = QByteArray::number(charset);
        fonts += "{\\f" + n + "\\fcharset" + n + " F" + n + ";}";
        body += "\\pard\\f" + n + ' ' + bytes + "\\par\r\n";
    }
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl" + fonts + "}\r\n" + body + "}";
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The document we hand to LibreOffice: the things the suite stores.
std::unique_ptr<Document> interopDocument()
{
    auto doc = std::make_unique<Document>();
    Selection sel(*doc);
    sel.setBold(true);
    sel.insertText(QStringLiteral("Quarterly Report"));
    sel.setAlignment(Alignment::Center);
    sel.insertParagraph();
    sel.setBold(false);
    const int intro = sel.position();
    sel.insertText(QStringLiteral("Hello"));
    doc->addBookmark(QStringLiteral("Intro"), intro, intro + 5);
    sel.insertText(QString::fromUtf16(u" reader, caf\u00E9 \u20AC5 {braces}."));
    sel.insertParagraph();
    sel.insertText(QStringLiteral("Client: "));
    FormField client;
    client.name = QStringLiteral("b000101120000");
    client.helpText = client.name;
    client.defaultText = QStringLiteral("Client name");
    const int clientField = sel.insertFormField(client, client.defaultText);
    doc->setFieldResult(clientField, QStringLiteral("Acme Ltd"));
    sel.moveToStoryEnd();
    sel.insertParagraph();
    sel.insertText(QStringLiteral("Empty: "));
    FormField empty;
    empty.name = QStringLiteral("EmptyField");
    sel.insertFormField(empty);
    sel.insertParagraph();
    FormField box;
    box.type = FormFieldType::CheckBox;
    box.name = QStringLiteral("Check1");
    box.result = 1;
    sel.insertFormField(box);
    sel.insertText(QStringLiteral(" approved"));
    sel.insertParagraph();
    sel.insertTable(2, 2, 6000);
    const char *cells[] = {"Name", "Value", "Total", "42"};
    for (int i = 0; i < 4; ++i) {
        sel.insertText(QString::fromLatin1(cells[i]));
        sel.moveCells(1);
    }
    doc->setOutsideBorders(0, 0, 1, 0, 1, Border::single(10));
    sel.moveToStoryEnd();
    sel.insertText(QStringLiteral("Closing line."));
    return doc;
}

class LibreOffice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (s_soffice.isEmpty())
            return;
        s_dir = std::make_unique<QTemporaryDir>();
        // TARVEL_KEEP_LO_FILES keeps the converted files for a look.
        s_dir->setAutoRemove(qEnvironmentVariableIsEmpty("TARVEL_KEEP_LO_FILES"));
        const QString dir = s_dir->path();
        QDir().mkpath(dir + QStringLiteral("/ours"));
        s_ours = interopDocument();
        RtfWriter::writeFile(*s_ours, dir + QStringLiteral("/ours/interop.rtf"));
        const QString fixture = rtfFixture(QStringLiteral("tdf152839_formtext.rtf"));
        QStringList inputs{dir + QStringLiteral("/ours/interop.rtf")};
        // Files as other word processors write them, and the same read and
        // written anew by us, go the same way.
        const auto writtenAnew = [&](const QByteArray &rtf, const QString &name) {
            auto doc = readRtf(rtf);
            if (!doc)
                return;
            doc->setModified(true);
            RtfWriter::writeFile(*doc, dir + QStringLiteral("/ours/") + name);
            inputs << dir + QStringLiteral("/ours/") + name;
        };
        if (!fixture.isEmpty()) {
            writtenAnew(fileBytes(fixture), QStringLiteral("fixture.rtf"));
            inputs << fixture;
        }
        QDir().mkpath(dir + QStringLiteral("/theirs"));
        writeBytes(dir + QStringLiteral("/theirs/table.rtf"), wordProcessorTable());
        writeBytes(dir + QStringLiteral("/theirs/charsets.rtf"), charsetDocument());
        inputs << dir + QStringLiteral("/theirs/table.rtf") << dir + QStringLiteral("/theirs/charsets.rtf");
        writtenAnew(wordProcessorTable(), QStringLiteral("table-ours.rtf"));
        s_converted = convert(QStringLiteral("fodt"), dir + QStringLiteral("/odt"), inputs)
                      && convert(QStringLiteral("rtf"), dir + QStringLiteral("/rtf"), inputs);
    }

    static void TearDownTestSuite()
    {
        s_ours.reset();
        s_dir.reset();
    }

    static bool convert(const QString &format, const QString &outDir, const QStringList &inputs)
    {
        QProcess p;
        QStringList args{QStringLiteral("-env:UserInstallation=file://") + s_dir->path() + QStringLiteral("/profile"),
                         QStringLiteral("--headless"),
                         QStringLiteral("--norestore"),
                         QStringLiteral("--convert-to"),
                         format,
                         QStringLiteral("--outdir"),
                         outDir};
        args << inputs;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(s_soffice, args);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            s_log += QStringLiteral("soffice timed out\n");
            return false;
        }
        s_log += QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    void SetUp() override
    {
        if (s_soffice.isEmpty())
            TARVEL_MISSING("LibreOffice (soffice) is not installed; interoperability not checked");
        ASSERT_TRUE(s_converted) << qPrintable(s_log);
    }

    static QString path(const QString &relative) { return s_dir->path() + QLatin1Char('/') + relative; }

    static inline QString s_soffice;
    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::unique_ptr<Document> s_ours;
    static inline bool s_converted = false;
    static inline QString s_log;
};

} // namespace

TEST_F(LibreOffice, OpensOurTextTablesBookmarksAndFormFields)
{
    const QByteArray xml = fileBytes(path(QStringLiteral("odt/interop.fodt")));
    ASSERT_FALSE(xml.isEmpty()) << qPrintable(s_log);
    const OdtContent odt = parseFlatOdt(xml);
    EXPECT_TRUE(odt.text.contains(QLatin1String("Quarterly Report\n"))) << qPrintable(odt.text);
    EXPECT_TRUE(odt.text.contains(QString::fromUtf16(u"Hello reader, caf\u00E9 \u20AC5 {braces}.")));
    EXPECT_TRUE(odt.text.contains(QLatin1String("Closing line.")));
    EXPECT_EQ(odt.tables, 1);
    EXPECT_EQ(odt.cells, QStringList({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Total"),
                                      QStringLiteral("42")}));
    EXPECT_TRUE(odt.bookmarks.contains(QStringLiteral("Intro"))) << qPrintable(odt.bookmarks.join(QLatin1Char(',')));

    auto fieldmark = [&odt](const QString &name) -> const OdtContent::Fieldmark * {
        for (const auto &f : odt.fieldmarks)
            if (f.name == name)
                return &f;
        return nullptr;
    };
    const auto *client = fieldmark(QStringLiteral("b000101120000"));
    ASSERT_TRUE(client);
    EXPECT_EQ(client->type, QStringLiteral("vnd.oasis.opendocument.field.FORMTEXT"));
    EXPECT_EQ(client->result, QStringLiteral("Acme Ltd"));
    const auto *empty = fieldmark(QStringLiteral("EmptyField"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->result, Document::emptyTextResult());
    // A check box comes through as a check-box fieldmark inside a bookmark of its name.
    int boxes = 0;
    for (const auto &f : odt.fieldmarks)
        boxes += f.type == QLatin1String("vnd.oasis.opendocument.field.FORMCHECKBOX") ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(odt.bookmarks.contains(QStringLiteral("Check1")));
}

TEST_F(LibreOffice, OpensAFixtureWeWroteAnew)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    const OdtContent odt = parseFlatOdt(fileBytes(path(QStringLiteral("odt/fixture.fodt"))));
    EXPECT_EQ(odt.tables, 1);
    EXPECT_TRUE(odt.text.contains(QLatin1String("Ablage am:")));
    int formText = 0;
    for (const auto &f : odt.fieldmarks)
        formText += f.type == QLatin1String("vnd.oasis.opendocument.field.FORMTEXT") ? 1 : 0;
    EXPECT_EQ(formText, 2);
}

// The column count and widths LibreOffice gives a table are the same
// before and after it goes through the engine.
TEST_F(LibreOffice, TablesWeWriteAnewKeepTheirColumns)
{
    const auto columns = [](const QString &name) {
        return tableColumnWidths(fileBytes(path(QStringLiteral("odt/") + name + QStringLiteral(".fodt"))));
    };
    const auto near = [](const std::vector<int> &a, const std::vector<int> &b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 2)
                return false;
        return true;
    };
    for (const QString &name : {QStringLiteral("table"), QStringLiteral("table-ours")}) {
        const auto tables = columns(name);
        ASSERT_EQ(tables.size(), 1u) << qPrintable(name) << qPrintable(s_log);
        EXPECT_TRUE(near(tables[0], WordProcessorTableColumns))
            << qPrintable(name) << ": " << ::testing::PrintToString(tables[0]);
    }
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    const auto original = columns(QStringLiteral("tdf152839_formtext"));
    ASSERT_EQ(original.size(), 1u);
    EXPECT_EQ(original[0].size(), 5u);
    EXPECT_EQ(columns(QStringLiteral("fixture")), original);
}

// Each font charset's bytes read here as LibreOffice reads them.
TEST_F(LibreOffice, ReadsEveryCharsetAsWeDo)
{
    const OdtContent odt = parseFlatOdt(fileBytes(path(QStringLiteral("odt/charsets.fodt"))));
    auto doc = readRtf(charsetDocument());
    ASSERT_TRUE(doc);
    QStringList ours = textOf(*doc).split(QLatin1Char('\n'));
    QStringList theirs = odt.text.split(QLatin1Char('\n'));
    ours.removeAll(QString());
    theirs.removeAll(QString());
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(ours.size(), 16);
}

TEST_F(LibreOffice, WhatItWritesAsRtfReadsBack)
{
    QString error;
    auto doc = readRtf(fileBytes(path(QStringLiteral("rtf/interop.rtf"))), &error);
    ASSERT_TRUE(doc) << qPrintable(error) << qPrintable(s_log);
    QString why;
    EXPECT_TRUE(doc->checkInvariants(&why)) << qPrintable(why);
    const QString text = textOf(*doc);
    EXPECT_TRUE(text.contains(QLatin1String("Quarterly Report"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"Hello reader, caf\u00E9 \u20AC5 {braces}.")));
    EXPECT_TRUE(text.contains(QLatin1String("Acme Ltd")));
    EXPECT_TRUE(text.contains(QLatin1String("Closing line.")));
    const Structure &s = doc->structure();
    ASSERT_EQ(s.tables.size(), 1u);
    EXPECT_EQ(s.tables[0].rows.size(), 2u);
    const auto cellText = [&](int r, int c) {
        const auto [a, b] = doc->cellContent(s.cell(0, r, c));
        return doc->plainText(a, b);
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("42"));
    const auto intro = doc->bookmark(QStringLiteral("Intro"));
    ASSERT_TRUE(intro);
    EXPECT_EQ(doc->plainText(intro->start, intro->end), QStringLiteral("Hello"));
    // The form fields come back as form fields (LibreOffice 7.4 drops their names).
    EXPECT_GE(doc->formFields().size(), 2u);
    EXPECT_TRUE(doc->charFormatAt(0).bold);
}
