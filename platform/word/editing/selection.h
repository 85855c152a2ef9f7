#pragma once

#include "platform/word/model/charformat.h"
#include "platform/word/model/document.h"
#include "platform/word/model/trackedrange.h"

#include <functional>
#include <optional>

namespace word {

class LineMetrics;

enum class MoveMode { Move, Extend };

// A cursor and selection over a document's story: an anchor and an active
// end that follow edits. It moves by character, word, line, paragraph, cell
// and story, extends, enters and leaves tables, types and deletes text, and
// applies formats; formatting set at a bare cursor applies to what is typed
// next there. Counts are signed: positive moves right or down.
class Selection
{
public:
    explicit Selection(Document &doc);

    Document &document() const { return *m_doc; }
    int anchor() const;
    int position() const;
    int start() const { return m_range.start(); }
    int end() const { return m_range.end(); }
    bool isEmpty() const { return start() == end(); }

    void setPosition(int pos, MoveMode mode = MoveMode::Move);
    void select(int anchor, int active);
    void collapse(bool toEnd = false);
    void setLineMetrics(const LineMetrics *metrics);

    // ---- Moving: each returns how many units it moved.
    int moveCharacters(int count, MoveMode mode = MoveMode::Move);
    int moveWords(int count, MoveMode mode = MoveMode::Move);
    int moveLines(int count, MoveMode mode = MoveMode::Move);
    int moveParagraphs(int count, MoveMode mode = MoveMode::Move);
    int moveCells(int count, MoveMode mode = MoveMode::Move);
    void moveToLineStart(MoveMode mode = MoveMode::Move);
    void moveToLineEnd(MoveMode mode = MoveMode::Move);
    void moveToStoryStart(MoveMode mode = MoveMode::Move);
    void moveToStoryEnd(MoveMode mode = MoveMode::Move);
    bool moveToRowStart(MoveMode mode = MoveMode::Move);
    bool moveToRowEnd(MoveMode mode = MoveMode::Move);
    // Puts the cursor at the start of a cell (structure indices).
    bool moveToCell(int table, int row, int column);

    // ---- Tables
    bool isInTable() const;
    struct CellBlock
    {
        int table = -1;
        int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
    };
    // The block of cells the selection covers (one cell for a cursor in a
    // cell), when both ends are in the same table.
    std::optional<CellBlock> cellBlock() const;
    bool setOutsideBorders(const Border &border);
    // Inserts a table at the selection and puts the cursor in its first cell.
    bool insertTable(int rows, int columns, int totalWidth = 8640);

    // ---- Editing
    QString text() const;
    void insertText(const QString &text);
    void insertParagraph() { insertText(QStringLiteral("\r")); }
    bool insertBreak(char16_t mark, const SectionFormat &section = {});
    void deleteSelection();
    void deleteCharacter(bool forward = true);

    // ---- Formatting
    // The format at the selection's start, or what typing at the cursor gives.
    CharFormat charFormat() const;
    void applyCharFormat(const std::function<void(CharFormat &)> &change);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setFontSize(double points);
    void setFontName(const QString &name);
    void setColor(const QColor &color);
    void setHighlight(const QColor &color); // invalid colour: none
    void setAlignment(Alignment alignment);
    Alignment alignment() const;

    // ---- Fields and bookmarks
    // Inserts a form field at the selection (replacing it) with a bookmark of
    // its name; the cursor goes after it. Returns the field id or -1.
    int insertFormField(const FormField &options, const QString &result = {});
    bool selectBookmark(const QString &name);
    bool addBookmark(const QString &name);
    bool find(const QString &what, const FindOptions &options = {});

private:
    int normalize(int pos, int direction) const;
    void setActive(int pos, MoveMode mode);
    void clearGoal() { m_hasGoal = false; }
    int wordRight(int pos) const;
    int wordLeft(int pos) const;
    int lineDown(int pos, double x) const;
    int lineUp(int pos, double x) const;
    int paragraphBelow(int p) const;
    int paragraphAbove(int p) const;
    std::pair<int, int> lineAround(int pos) const;
    double goalX(int pos);

    Document *m_doc;
    TrackedRange m_range;
    bool m_activeAtEnd = true;
    std::optional<CharFormat> m_pending;
    const LineMetrics *m_metrics;
    double m_goal = 0;
    bool m_hasGoal = false;
};

} // namespace word
