// The report builder's sheet against libxlsxwriter alone: 10,000 rows of
// 20 text values under a title and 20 bold column names.

#include "platform/spreadsheet/sheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 20;

QString value(int r, int c)
{
    return QStringLiteral("Value %1-%2").arg(r).arg(c);
}

void BM_Sheet_Export(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.xlsx"));
    for (auto _ : state) {
        spreadsheet::Application app;
        app.Cells(1, 1).setValue(QStringLiteral("Report"));
        app.Cells(1, 1).font().setSize(12);
        app.Cells(1, 1).font().setBold(true);
        for (int c = 1; c <= Columns; ++c) {
            app.Cells(3, c).setValue(QStringLiteral("Field %1").arg(c));
            app.Cells(3, c).font().setBold(true);
            app.Cells(3, c).CurrentRegion().EntireColumn().AutoFit();
        }
        for (int r = 0; r < Rows; ++r)
            for (int k = 0; k < Columns; ++k)
                app.Cells(r + 5, k + 1).setValue(value(r, k));
        app.saveAs(path);
    }
}
BENCHMARK(BM_Sheet_Export)->Unit(benchmark::kMillisecond);

void BM_Xlsxwriter_Alone(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("sheet.xlsx")));
    for (auto _ : state) {
        lxw_workbook *workbook = workbook_new(path.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format *title = workbook_add_format(workbook);
        format_set_bold(title);
        format_set_font_size(title, 12);
        lxw_format *bold = workbook_add_format(workbook);
        format_set_bold(bold);
        worksheet_write_string(sheet, 0, 0, "Report", title);
        for (int c = 0; c < Columns; ++c) {
            worksheet_write_string(sheet, 2, lxw_col_t(c), QByteArray("Field " + QByteArray::number(c + 1)), bold);
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 8.5, nullptr);
        }
        for (int r = 0; r < Rows; ++r)
            for (int k = 0; k < Columns; ++k)
                worksheet_write_string(sheet, lxw_row_t(r + 4), lxw_col_t(k), value(r, k).toUtf8().constData(), nullptr);
        workbook_close(workbook);
    }
}
BENCHMARK(BM_Xlsxwriter_Alone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
