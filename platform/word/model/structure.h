#pragma once

#include <QString>
#include <vector>

namespace word {

class Document;

// The block structure of a story as read from its marks: paragraphs, tables
// with rows and cells (nested tables inside cells), sections and fields.
// Built on demand and valid until the document changes.
class Structure
{
public:
    struct Block
    {
        bool isTable = false;
        int index = 0; // into paragraphs or tables
    };
    struct Paragraph
    {
        int start = 0;
        int end = 0; // position of the mark that ends it
        char16_t mark = 0;
        int depth = 0;
        int cell = -1; // innermost cell holding it, -1 outside tables
    };
    struct Cell
    {
        int start = 0;
        int end = 0; // position of its cell mark
        int row = 0;
        int column = 0;
        std::vector<Block> blocks;
    };
    struct Row
    {
        int start = 0;
        int end = 0; // position of its row mark
        int table = 0;
        int index = 0;
        std::vector<int> cells;
    };
    struct Table
    {
        int start = 0;
        int end = 0; // position of its last row mark
        int depth = 1;
        int parentCell = -1;
        std::vector<int> rows;
    };
    struct Section
    {
        int start = 0;
        int end = 0; // position of its section mark, or of the final mark
        bool isFinal = false;
    };
    struct FieldSpan
    {
        int id = 0;
        int begin = 0;   // position of the FieldBegin mark
        int end = 0;     // position of the FieldEnd mark
        int parent = -1; // enclosing field (index into fields), -1 for none
    };

    std::vector<Paragraph> paragraphs;
    std::vector<Block> body;
    std::vector<Cell> cells;
    std::vector<Row> rows;
    std::vector<Table> tables;
    std::vector<Section> sections;
    std::vector<FieldSpan> fields; // in order of their begin marks
    bool valid = true;
    QString error;

    static Structure build(const Document &doc);

    // Index of the paragraph holding pos (the one whose mark is at or after pos).
    int paragraphAt(int pos) const;
    // Innermost cell holding pos, or -1.
    int cellAt(int pos) const;
    // Cell of the table at the given depth holding pos (1 = outermost), or -1.
    int cellAtDepth(int pos, int depth) const;
    // Table holding the cell.
    int tableOfCell(int cell) const { return rows[size_t(cells[size_t(cell)].row)].table; }
    // Cell at (row, column) of a table, or -1.
    int cell(int table, int row, int column) const;
    // Index into fields of the innermost field whose marks enclose pos, or -1.
    int fieldAt(int pos) const;
    // Index into fields of the field with this id, or -1.
    int fieldById(int id) const;
};

} // namespace word
