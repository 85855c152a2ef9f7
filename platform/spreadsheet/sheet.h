#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <stdexcept>

namespace spreadsheet {

// A call the sheet cannot carry out, with the text a program shows.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

namespace detail {
struct Book;
}

// Rows and columns are counted from 1, as the programs count them.
struct CellRect
{
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    bool entireColumns = false;
};

// The font of a range: setting it sets it on every cell of the range.
class Font
{
public:
    Font(std::shared_ptr<detail::Book> book, CellRect cells);
    double Size() const;
    void setSize(double points);
    bool Bold() const;
    void setBold(bool bold);

private:
    std::shared_ptr<detail::Book> m_book;
    CellRect m_cells;
};

// A block of cells of the sheet.
class Range
{
public:
    Range(std::shared_ptr<detail::Book> book, CellRect cells);

    const CellRect &cells() const { return m_cells; }
    // The text of the first cell.
    QString Value() const;
    // Every cell of the range gets the text, kept as text: "0012", "1-2"
    // and "=1+1" stay what they are, never numbers, dates or formulas. CR LF
    // is a line break in the cell.
    void setValue(const QString &text);
    Font font() const;
    // The block around the first cell bounded by empty rows and columns.
    Range CurrentRegion() const;
    // The whole columns of the range.
    Range EntireColumn() const;
    // Whole columns only: each as wide as its widest text now in it.
    void AutoFit();

private:
    std::shared_ptr<detail::Book> m_book;
    CellRect m_cells;
};

// What the report builder asks of a spreadsheet program: cells, fonts,
// column widths, and showing the sheet. Showing it (Visible set true) writes
// the sheet as a new .xlsx file into the temporary folder (a unique name,
// kept) and opens that with the desktop's default application.
class Application
{
public:
    // prefix begins the names of the files it writes.
    explicit Application(const QString &prefix = QStringLiteral("Sheet"));
    ~Application();

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    Range Cells(int row, int column);
    bool Visible() const { return m_visible; }
    // True writes and opens the sheet, every time; throws Error when the
    // file cannot be written or the desktop has no program to open it with.
    void setVisible(bool visible);

    // The file the last showing wrote; empty before the first.
    QString lastFile() const { return m_lastFile; }
    // The sheet written as an .xlsx file at path; throws Error.
    void saveAs(const QString &path) const;
    // The width given to a column by AutoFit, in characters; 0 when none.
    double columnWidth(int column) const;

private:
    std::shared_ptr<detail::Book> m_book;
    QString m_prefix;
    QString m_lastFile;
    bool m_visible = false;
};

// The spreadsheet object the report builder creates once ("Excel.Sheet").
class SheetObject
{
public:
    explicit SheetObject(const QString &prefix = QStringLiteral("Sheet")) : m_application(prefix) {}
    spreadsheet::Application &Application() { return m_application; }

private:
    spreadsheet::Application m_application;
};

} // namespace spreadsheet
