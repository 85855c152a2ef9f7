#include "platform/spreadsheet/sheet.h"
#include "platform/shell/desktopopener.h"
#include "platform/shell/launchrecorder.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/pythonreader.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace spreadsheet;
using testsupport::PythonReader;

namespace {

// What python3-openpyxl reads: each cell's value, its type, font and wrap,
// and the widths of the columns given widths.
const char *const SheetDump = R"(
import json, re, sys, zipfile, openpyxl
import xml.etree.ElementTree as ET
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.font.b:
            continue
        cells[c.coordinate] = {"value": c.value, "type": c.data_type, "bold": bool(c.font.b),
                               "size": float(c.font.sz or 0), "wrap": bool(c.alignment.wrap_text)}
widths = {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}
# The shared texts as a spreadsheet program reads them: the file spells some
# characters as _xHHHH_, which this openpyxl leaves (all but the underscore's).
ns = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read("xl/sharedStrings.xml"))
decoded = ["".join(t.text or "" for t in si.iter(ns + "t")) for si in root.iter(ns + "si")]
decoded = [re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), t) for t in decoded]
print(json.dumps({"cells": cells, "widths": widths, "rows": ws.max_row, "columns": ws.max_column,
                  "decoded": decoded}))
)";

bool haveOpenpyxl(QString *why)
{
    static QString reason;
    static const bool have = PythonReader::hasModule(QStringLiteral("openpyxl"), &reason);
    *why = reason;
    return have;
}

#define REQUIRE_OPENPYXL() \
    do { \
        QString why; \
        if (!haveOpenpyxl(&why)) \
            TARVEL_MISSING(why.toStdString()); \
    } while (false)

QJsonObject openpyxlReads(const QString &file)
{
    const testsupport::PythonRun run = PythonReader::run(QString::fromUtf8(SheetDump), {file});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

// The report builder's export, call for call: the title, the column names
// with their columns fitted, then one row per document.
void exportReport(Application &app, const QString &title, const QStringList &names, const QList<QStringList> &rows)
{
    app.Cells(1, 1).setValue(title);
    app.Cells(1, 1).font().setSize(12);
    app.Cells(1, 1).font().setBold(true);
    for (int c = 1; c <= names.size(); ++c) {
        app.Cells(3, c).setValue(names.at(c - 1));
        app.Cells(3, c).font().setBold(true);
        app.Cells(3, c).CurrentRegion().EntireColumn().AutoFit();
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int k = 0; k < rows.at(r).size(); ++k)
            app.Cells(r + 5, k + 1).setValue(rows.at(r).at(k));
}

class SheetTest : public testing::Test
{
protected:
    testsupport::TempDir dir;
    QString file = dir.filePath(QStringLiteral("report.xlsx"));
};

TEST_F(SheetTest, TheReportsSheetHoldsTitleNamesAndValuesAsText)
{
    REQUIRE_OPENPYXL();
    Application app(QStringLiteral("Tabulon"));
    exportReport(app, QStringLiteral("Leases 2026"), {"Tenant", "Rent", "Ref", "Formula", "Notes", "When", "Yes"},
                 {{"Ann Smith", "0012", "1-2", "=1+1", "first line\r\nsecond line", "2026-01-02", "TRUE"},
                  {"Bob Jones", "3.5", "", "-7", "a\rb", "12/03/2026", "1e5"},
                  {"_x0041_", " lead", "trail ", "\t", "<b>&amp;</b>", "'quoted", "@sum"}});
    app.saveAs(file);

    const QJsonObject dump = openpyxlReads(file);
    const QJsonObject cells = dump.value("cells").toObject();
    const QJsonObject title = cells.value("A1").toObject();
    EXPECT_EQ(title.value("value").toString(), QStringLiteral("Leases 2026"));
    EXPECT_TRUE(title.value("bold").toBool());
    EXPECT_EQ(title.value("size").toDouble(), 12);
    for (const char *header : {"A3", "B3", "G3"}) {
        EXPECT_TRUE(cells.value(header).toObject().value("bold").toBool()) << header;
        EXPECT_EQ(cells.value(header).toObject().value("size").toDouble(), 11) << header;
    }
    EXPECT_EQ(cells.value("B3").toObject().value("value").toString(), QStringLiteral("Rent"));
    EXPECT_FALSE(cells.contains("A2")) << "row 2 stays empty";
    EXPECT_FALSE(cells.value("A5").toObject().value("bold").toBool());

    // Every value a text cell exactly as stored.
    const QList<std::pair<const char *, QString>> values{
        {"A5", "Ann Smith"},    {"B5", "0012"},    {"C5", "1-2"},   {"D5", "=1+1"},       {"F5", "2026-01-02"},
        {"G5", "TRUE"},         {"B6", "3.5"},     {"D6", "-7"},    {"F6", "12/03/2026"}, {"G6", "1e5"},
        {"E6", "a\rb"},         {"A7", "_x0041_"}, {"B7", " lead"}, {"C7", "trail "},     {"D7", "\t"},
        {"E7", "<b>&amp;</b>"}, {"F7", "'quoted"}, {"G7", "@sum"},
    };
    const QVariantList decoded = dump.value("decoded").toArray().toVariantList();
    for (const auto &[at, expected] : values) {
        const QJsonObject cell = cells.value(at).toObject();
        EXPECT_EQ(cell.value("type").toString(), QStringLiteral("s")) << at;
        if (expected.contains(u'\r') || expected.contains(QStringLiteral("_x")))
            EXPECT_TRUE(decoded.contains(expected)) << at << " " << expected.toStdString();
        else
            EXPECT_EQ(cell.value("value").toString(), expected) << at;
    }
    EXPECT_FALSE(cells.contains("C6")) << "an empty value leaves the cell empty";
    const QJsonObject notes = cells.value("E5").toObject();
    EXPECT_EQ(notes.value("value").toString(), QStringLiteral("first line\nsecond line"));
    EXPECT_TRUE(notes.value("wrap").toBool());
    EXPECT_EQ(dump.value("rows").toInt(), 7);
    EXPECT_EQ(dump.value("columns").toInt(), 7) << "no number column";

    // Fitted when only the title and the names were there: column A to the
    // title, the others to their names.
    // The file keeps a width with the cell's padding of 5 pixels, in
    // 1/256 of a character of 7 pixels.
    const QJsonObject widths = dump.value("widths").toObject();
    auto inFile = [](double width) { return std::floor((std::floor(width * 7 + 0.5) + 5) / 7 * 256) / 256; };
    ASSERT_EQ(widths.size(), 7);
    for (int c = 1; c <= 7; ++c)
        EXPECT_DOUBLE_EQ(widths.value(QString(QChar(u'A' + c - 1))).toDouble(), inFile(app.columnWidth(c))) << c;
    // "Leases 2026" in bold 12 points is wider than "Tenant" in bold.
    EXPECT_GT(app.columnWidth(1), app.columnWidth(2) + 3);
    EXPECT_NEAR(app.columnWidth(2), 4 * 1.1 + 0.71, 0.01);
    EXPECT_NEAR(app.columnWidth(5), 5 * 1.1 + 0.71, 0.01) << "fitted before the values came";
}

TEST_F(SheetTest, AnEmptyTitleLeavesAnEmptyFirstCell)
{
    REQUIRE_OPENPYXL();
    Application app;
    exportReport(app, QString(), {"Tenant"}, {{"Ann"}});
    app.saveAs(file);
    const QJsonObject cells = openpyxlReads(file).value("cells").toObject();
    const QJsonObject a1 = cells.value("A1").toObject();
    EXPECT_TRUE(a1.value("value").isNull());
    EXPECT_TRUE(a1.value("bold").toBool()) << "formatted all the same";
    EXPECT_EQ(cells.value("A5").toObject().value("value").toString(), QStringLiteral("Ann"));
}

TEST_F(SheetTest, CurrentRegionIsTheBlockBoundedByEmptyRowsAndColumns)
{
    Application app;
    for (const auto &[row, column] : {std::pair{1, 1}, {3, 1}, {3, 2}, {4, 3}, {7, 7}})
        app.Cells(row, column).setValue(QStringLiteral("x"));
    struct Case
    {
        int row, column;
        CellRect expected;
    };
    for (const Case &c : {Case{3, 1, {3, 1, 4, 3}}, Case{4, 3, {3, 1, 4, 3}}, Case{1, 1, {1, 1, 1, 1}},
                          Case{2, 2, {1, 1, 4, 3}}, Case{7, 7, {7, 7, 7, 7}}, Case{10, 10, {10, 10, 10, 10}}}) {
        const CellRect r = app.Cells(c.row, c.column).CurrentRegion().cells();
        EXPECT_EQ((std::tuple{r.top, r.left, r.bottom, r.right}),
                  (std::tuple{c.expected.top, c.expected.left, c.expected.bottom, c.expected.right}))
            << c.row << "," << c.column;
    }
    const CellRect columns = app.Cells(3, 2).CurrentRegion().EntireColumn().cells();
    EXPECT_TRUE(columns.entireColumns);
    EXPECT_EQ(columns.left, 1);
    EXPECT_EQ(columns.right, 3);
}

TEST_F(SheetTest, CallsTheSheetCannotCarryOutRaise)
{
    Application app;
    EXPECT_THROW(app.Cells(0, 1), Error);
    EXPECT_THROW(app.Cells(1, 16385), Error);
    EXPECT_THROW(app.Cells(1, 1).AutoFit(), Error) << "whole columns only";
    EXPECT_THROW(app.Cells(1, 1).font().setSize(0), Error);
    EXPECT_THROW(app.Cells(1, 1).EntireColumn().setValue(QStringLiteral("x")), Error);
    // A cell holds at most what a spreadsheet program holds.
    app.Cells(2, 2).setValue(QString(40000, u'y'));
    EXPECT_EQ(app.Cells(2, 2).Value().size(), 32767);
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_THROW(app.saveAs(file), Error) << "a folder where the file goes";
}

TEST_F(SheetTest, ShowingTheSheetWritesANewFileEachTimeAndOpensIt)
{
    testsupport::ScopedEnv tmp("TMPDIR", dir.path());
    shell::DesktopOpener::setCommand({QStringLiteral("/usr/bin/true")});
    shell::LaunchRecorder recorder;
    SheetObject sheet(QStringLiteral("Tabulon"));
    Application &app = sheet.Application();
    EXPECT_FALSE(app.Visible());
    exportReport(app, QStringLiteral("First"), {"Tenant"}, {{"Ann"}});
    app.setVisible(true);
    const QString first = app.lastFile();
    exportReport(app, QStringLiteral("Second"), {"Tenant"}, {{"Bob"}});
    app.setVisible(true);
    const QString second = app.lastFile();
    shell::DesktopOpener::setCommand({});

    EXPECT_TRUE(app.Visible());
    EXPECT_NE(first, second);
    for (const QString &path : {first, second}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Tabulon")));
        EXPECT_TRUE(path.endsWith(QStringLiteral(".xlsx")));
        EXPECT_GT(QFileInfo(path).size(), 0) << "kept";
    }
    // The reservations the unique names came from are gone.
    QStringList expected{QFileInfo(first).fileName(), QFileInfo(second).fileName()};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    const std::vector<shell::Launch> launches = recorder.launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, QStringList{first});
    EXPECT_EQ(launches[1].arguments, QStringList{second});

    REQUIRE_OPENPYXL();
    EXPECT_EQ(openpyxlReads(second).value("cells").toObject().value("A1").toObject().value("value").toString(),
              QStringLiteral("Second"));
}

TEST_F(SheetTest, ASheetTheDesktopCannotOpenIsWrittenAndReported)
{
    testsupport::ScopedEnv tmp("TMPDIR", dir.path());
    testsupport::ScopedEnv noPath("PATH", QString());
    Application app;
    app.Cells(1, 1).setValue(QStringLiteral("x"));
    try {
        app.setVisible(true);
        ADD_FAILURE() << "no opener, no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(app.lastFile())) << e.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(app.lastFile()));
}

} // namespace
