// LibreOffice opens the sheets the report builder writes: converted to CSV
// in one call, every text cell comes back as it was written.

#include "platform/spreadsheet/sheet.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Calc's filters come with their own package; Writer alone cannot load a sheet.
bool haveCalc(const QString &soffice)
{
    const QString program = QFileInfo(soffice).canonicalFilePath();
    return QFileInfo::exists(QFileInfo(program).absolutePath() + QStringLiteral("/libsclo.so"));
}

TEST(SpreadsheetLibreOffice, OpensTheReportsSheetWithEveryTextAsWritten)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || !haveCalc(soffice))
        TARVEL_MISSING("LibreOffice Calc (libreoffice-calc-nogui) is not installed; the sheet is not opened");
    const testsupport::TempDir dir;
    spreadsheet::Application app;
    const QStringList row{"0012", "=1+1", "1-2", "two\r\nlines", "_x0041_", "Caf\u00e9 \u20ac"};
    app.Cells(1, 1).setValue(QStringLiteral("Leases"));
    app.Cells(1, 1).font().setBold(true);
    for (int k = 0; k < row.size(); ++k) {
        app.Cells(3, k + 1).setValue(QStringLiteral("Field %1").arg(k + 1));
        app.Cells(3, k + 1).font().setBold(true);
        app.Cells(3, k + 1).CurrentRegion().EntireColumn().AutoFit();
        app.Cells(5, k + 1).setValue(row.at(k));
    }
    const QString sheet = dir.filePath(QStringLiteral("report.xlsx"));
    app.saveAs(sheet);

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // UTF-8, comma-separated, every text quoted.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true"), QStringLiteral("--outdir"),
                      dir.path(), sheet});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString log = QString::fromLocal8Bit(p.readAll());
    QFile csv(dir.filePath(QStringLiteral("report.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << log.toStdString();
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"Leases\""))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("\"0012\",\"=1+1\",\"1-2\",\"two\nlines\",\"_x0041_\",\"Caf\u00e9 \u20ac\"")))
        << text.toStdString();

    // A picture of the sheet as LibreOffice prints it, for a person to look
    // at: its PDF, drawn by poppler.
    const QString pictures = QDir::current().absoluteFilePath(QStringLiteral("spreadsheet-output"));
    QDir().mkpath(pictures);
    QProcess print;
    print.setProcessChannelMode(QProcess::MergedChannels);
    print.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/profile"),
                          QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                          QStringLiteral("pdf"), QStringLiteral("--outdir"), pictures, sheet});
    ASSERT_TRUE(print.waitForFinished(120000));
    const QString pdf = pictures + QStringLiteral("/report.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << QString::fromLocal8Bit(print.readAll()).toStdString();
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        TARVEL_MISSING("pdftoppm (poppler-utils) is missing; no picture of the sheet");
    QProcess draw;
    draw.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                          QStringLiteral("-singlefile"), pdf, pictures + QStringLiteral("/report")});
    ASSERT_TRUE(draw.waitForFinished(60000));
    EXPECT_TRUE(QFileInfo::exists(pictures + QStringLiteral("/report.png")));
    std::cout << "[ picture  ] " << (pictures + QStringLiteral("/report.png")).toStdString() << std::endl;
}

} // namespace
