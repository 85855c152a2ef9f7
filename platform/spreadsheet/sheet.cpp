#include "platform/spreadsheet/sheet.h"

#include "platform/shell/desktopopener.h"
#include "platform/shell/error.h"
#include "platform/shell/tempfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace spreadsheet {

namespace {

// The sheet's limits, as spreadsheet programs have them.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;
constexpr qsizetype MaxCellText = 32767;
constexpr double DefaultSize = 11;

QString tr(const char *text)
{
    return QCoreApplication::translate("spreadsheet::Application", text);
}

} // namespace

namespace detail {

struct Cell
{
    QString text;
    double size = DefaultSize;
    bool bold = false;
};

// The cells row by row, each row as long as its last cell that was
// touched: no hashing, and the file's order for free.
struct Book
{
    std::vector<std::vector<Cell>> rows;
    QMap<int, double> widths;

    const Cell *find(int row, int column) const
    {
        if (row > int(rows.size()) || column > int(rows[size_t(row - 1)].size()))
            return nullptr;
        return &rows[size_t(row - 1)][size_t(column - 1)];
    }
    bool filled(int row, int column) const
    {
        const Cell *cell = find(row, column);
        return cell && !cell->text.isEmpty();
    }
    Cell &at(int row, int column)
    {
        if (row > int(rows.size()))
            rows.resize(size_t(row));
        std::vector<Cell> &cells = rows[size_t(row - 1)];
        if (column > int(cells.size()))
            cells.resize(size_t(column));
        return cells[size_t(column - 1)];
    }

    template <typename F>
    void forEach(const CellRect &r, F f)
    {
        if (r.entireColumns)
            throw Error(tr("The whole of a column cannot be set at once."));
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
                f(at(row, column));
    }
};

} // namespace detail

namespace {

// Widths in characters of the default font, as a spreadsheet program
// measures them: a wide (East Asian) character counts twice, a bigger or
// bold font in proportion, and a little room at the sides.
double widthOf(const detail::Cell &cell)
{
    double widest = 0;
    for (const QStringView line : QStringView(cell.text).split(u'\n')) {
        double units = 0;
        for (const QChar c : line)
            units += (c.unicode() >= 0x1100
                      && (c.unicode() <= 0x115F || (c.unicode() >= 0x2E80 && c.unicode() <= 0xFFDC)))
                         ? 2
                         : 1;
        widest = std::max(widest, units);
    }
    if (widest == 0)
        return 0;
    const double scale = cell.size / DefaultSize * (cell.bold ? 1.1 : 1.0);
    return std::min(255.0, std::ceil((widest * scale + 0.71) * 100) / 100);
}

QString stored(const QString &text)
{
    QString value = text;
    // A cell's line break; a lone CR stays what it is.
    if (value.contains(u'\r'))
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (value.size() > MaxCellText)
        value.truncate(MaxCellText);
    return value;
}

// The file spells a control character as "_xHHHH_" (libxlsxwriter writes a
// lone CR so) and readers turn every such spelling back into its character;
// a text that holds the spelling itself keeps it by escaping its underscore.
QString escapedForFile(const QString &text)
{
    static const QRegularExpression spelling(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    if (!text.contains(u'_'))
        return text;
    QString escaped = text;
    escaped.replace(spelling, QStringLiteral("_x005F_\\1"));
    return escaped;
}

} // namespace

// --- Font ------------------------------------------------------------------

Font::Font(std::shared_ptr<detail::Book> book, CellRect cells) : m_book(std::move(book)), m_cells(cells) {}

double Font::Size() const
{
    const detail::Cell *cell = m_book->find(m_cells.top, m_cells.left);
    return cell ? cell->size : DefaultSize;
}

void Font::setSize(double points)
{
    if (!(points >= 1 && points <= 409))
        throw Error(tr("%1 is no font size: 1 to 409 points.").arg(points));
    m_book->forEach(m_cells, [&](detail::Cell &cell) { cell.size = points; });
}

bool Font::Bold() const
{
    const detail::Cell *cell = m_book->find(m_cells.top, m_cells.left);
    return cell && cell->bold;
}

void Font::setBold(bool bold)
{
    m_book->forEach(m_cells, [&](detail::Cell &cell) { cell.bold = bold; });
}

// --- Range -----------------------------------------------------------------

Range::Range(std::shared_ptr<detail::Book> book, CellRect cells) : m_book(std::move(book)), m_cells(cells) {}

QString Range::Value() const
{
    const detail::Cell *cell = m_book->find(m_cells.top, m_cells.left);
    return cell ? cell->text : QString();
}

void Range::setValue(const QString &text)
{
    const QString value = stored(text);
    m_book->forEach(m_cells, [&](detail::Cell &cell) { cell.text = value; });
}

Font Range::font() const
{
    return Font(m_book, m_cells);
}

Range Range::CurrentRegion() const
{
    CellRect r = m_cells;
    r.entireColumns = false;
    r.bottom = r.top;
    r.right = r.left;
    // Grow while a filled cell touches the block, diagonals included.
    for (bool grown = true; grown;) {
        grown = false;
        const int top = std::max(1, r.top - 1), bottom = std::min(MaxRows, r.bottom + 1);
        const int left = std::max(1, r.left - 1), right = std::min(MaxColumns, r.right + 1);
        auto rowFilled = [&](int row) {
            for (int c = left; c <= right; ++c)
                if (m_book->filled(row, c))
                    return true;
            return false;
        };
        auto columnFilled = [&](int column) {
            for (int row = top; row <= bottom; ++row)
                if (m_book->filled(row, column))
                    return true;
            return false;
        };
        if (top < r.top && rowFilled(top))
            r.top = top, grown = true;
        if (bottom > r.bottom && rowFilled(bottom))
            r.bottom = bottom, grown = true;
        if (left < r.left && columnFilled(left))
            r.left = left, grown = true;
        if (right > r.right && columnFilled(right))
            r.right = right, grown = true;
    }
    return Range(m_book, r);
}

Range Range::EntireColumn() const
{
    CellRect r = m_cells;
    r.top = 1;
    r.bottom = MaxRows;
    r.entireColumns = true;
    return Range(m_book, r);
}

void Range::AutoFit()
{
    if (!m_cells.entireColumns)
        throw Error(tr("AutoFit fits whole columns only."));
    std::map<int, double> widest;
    for (const std::vector<detail::Cell> &row : m_book->rows) {
        for (int column = m_cells.left; column <= std::min(m_cells.right, int(row.size())); ++column)
            widest[column] = std::max(widest[column], widthOf(row[size_t(column - 1)]));
    }
    for (int column = m_cells.left; column <= m_cells.right; ++column) {
        const auto found = widest.find(column);
        if (found != widest.end() && found->second > 0)
            m_book->widths[column] = found->second;
    }
}

// --- Application -----------------------------------------------------------

Application::Application(const QString &prefix) : m_book(std::make_shared<detail::Book>()), m_prefix(prefix) {}

Application::~Application() = default;

Range Application::Cells(int row, int column)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        throw Error(tr("There is no cell (%1, %2) on a sheet.").arg(row).arg(column));
    return Range(m_book, CellRect{row, column, row, column, false});
}

double Application::columnWidth(int column) const
{
    return m_book->widths.value(column, 0);
}

void Application::saveAs(const QString &path) const
{
    lxw_workbook_options options{};
    options.tmpdir = nullptr;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new_opt(name.constData(), &options);
    if (!workbook)
        throw Error(tr("The sheet \"%1\" cannot be made.").arg(path));
    lxw_worksheet *worksheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error error = LXW_NO_ERROR;
    for (auto it = m_book->widths.cbegin(); it != m_book->widths.cend() && error == LXW_NO_ERROR; ++it)
        error = worksheet_set_column(worksheet, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);

    // One format per font and line-break combination.
    std::map<std::tuple<double, bool, bool>, lxw_format *> formats;
    auto formatFor = [&](const detail::Cell &cell, bool wrap) -> lxw_format * {
        if (cell.size == DefaultSize && !cell.bold && !wrap)
            return nullptr;
        lxw_format *&format = formats[{cell.size, cell.bold, wrap}];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_font_size(format, cell.size);
            if (cell.bold)
                format_set_bold(format);
            if (wrap)
                format_set_text_wrap(format);
        }
        return format;
    };
    // In order of rows, then columns, as the file holds them.
    for (size_t r = 0; r < m_book->rows.size() && error == LXW_NO_ERROR; ++r) {
        const std::vector<detail::Cell> &cells = m_book->rows[r];
        for (size_t c = 0; c < cells.size() && error == LXW_NO_ERROR; ++c) {
            const detail::Cell &cell = cells[c];
            lxw_format *format = formatFor(cell, cell.text.contains(u'\n'));
            if (cell.text.isEmpty()) {
                if (format)
                    error = worksheet_write_blank(worksheet, lxw_row_t(r), lxw_col_t(c), format);
                continue;
            }
            error = worksheet_write_string(worksheet, lxw_row_t(r), lxw_col_t(c),
                                           escapedForFile(cell.text).toUtf8().constData(), format);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        throw Error(tr("The sheet \"%1\" cannot be written: %2.").arg(path, QString::fromUtf8(lxw_strerror(error))));
}

void Application::setVisible(bool visible)
{
    m_visible = visible;
    if (!visible)
        return;
    // A new file every time, under a name that is ours: the reservation
    // the temporary folder gives keeps the name unique, the file beside it
    // has the extension the desktop opens sheets by.
    QString path;
    try {
        for (int attempt = 0; attempt < 16 && path.isEmpty(); ++attempt) {
            const QString reserved = shell::TempFiles::createUnique(m_prefix);
            QString candidate = reserved;
            candidate.replace(candidate.size() - 4, 4, QStringLiteral(".xlsx"));
            const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  0600);
            QFile::remove(reserved);
            if (fd >= 0) {
                ::close(fd);
                path = candidate;
            } else if (errno != EEXIST) {
                throw Error(tr("The sheet \"%1\" cannot be made: %2.")
                                .arg(candidate, QString::fromLocal8Bit(std::strerror(errno))));
            }
        }
    } catch (const shell::Error &e) {
        throw Error(e.message());
    }
    if (path.isEmpty())
        throw Error(tr("No new sheet can be made in \"%1\".").arg(shell::TempFiles::folder()));
    saveAs(path);
    m_lastFile = path;
    QString why;
    if (shell::DesktopOpener::open(path, &why) != shell::DesktopOpener::Status::Opened)
        throw Error(tr("The sheet \"%1\" was written but cannot be shown: %2").arg(path, why));
}

} // namespace spreadsheet
