#pragma once

// The reading machine behind RtfReader, shared by its parts: rtfreader.cpp
// (tokens, groups, text, the whole pass), rtfdestinations.cpp (groups that
// open a destination, fields, fonts, colours, form fields), rtftables.cpp
// (paragraph, cell and row marks, row and border words) and
// rtfbodywords.cpp (the words of the story). Not part of the library's
// interface.

#include "platform/word/log/wordlog.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/codepage.h"
#include "platform/word/rtf/rtfkeywords.h"
#include "platform/word/rtf/rtfreader.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace word {

namespace rtf {

constexpr int MaxTwips = 1000000;
constexpr int MaxNameLength = 32;

inline int clampTwips(int v)
{
    return std::clamp(v, -MaxTwips, MaxTwips);
}
inline bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends a control word as it was read (backslash, name, parameter) to
// kept text, up to a bound so that hostile input cannot grow it without end.
void appendWord(QByteArray &kept, QByteArrayView name, bool hasParam, int param, qsizetype limit = -1);

// A control word as read: what the keyword table says of it, its name and
// its parameter.
struct ControlWord
{
    Keyword kw;
    QByteArrayView name;
    bool hasParam = false;
    int param = 0;

    // A switch word without a parameter, or with one other than 0, turns on.
    bool on() const { return !hasParam || param != 0; }
    std::optional<int> optParam() const { return hasParam ? std::optional<int>(param) : std::nullopt; }
};

} // namespace rtf

// One pass over the bytes with an explicit stack of group states. Hidden:
// its calls stay inside the library and can be inlined.
class Q_DECL_HIDDEN RtfParser
{
public:
    RtfParser(const QByteArray &data, const RtfReader::Limits &limits, QString &error, QStringList &warnings)
        : m_data(data), d(data.constData()), n(data.size()), m_limits(limits), m_error(error), m_warnings(warnings)
    {}

    std::unique_ptr<Document> run();

private:
    using ControlWord = rtf::ControlWord;

    enum class Dest : quint8 { Body, FontTable, ColorTable, Field, FormField, Collect, Upr };
    enum class Role : quint8 {
        None,
        FieldGroup,
        FieldInst,
        FontTable,
        ColorTable,
        BookmarkStart,
        BookmarkEnd,
        FfText,
        UprSelf,
        Count
    };
    enum class FfText : quint8 { None, Name, DefText, HelpText, StatText, Format, EntryMacro, ExitMacro, ListEntry };
    enum class BorderTarget : quint8 { None, CellTop, CellLeft, CellBottom, CellRight, Row, Para, Char, Page };

    struct RowState
    {
        RowFormat row;
        CellFormat pending;
    };

    struct State
    {
        Dest dest = Dest::Body;
        Dest uprParent = Dest::Body;
        Role role = Role::None;
        FfText ffText = FfText::None;
        BorderTarget border = BorderTarget::None;
        bool instruction = false;
        bool fresh = true;
        int uc = 1;
        CharFormat cf;
        quint32 cfIndex = 0;
        bool cfValid = true;
        ParaFormat pf;
        bool intbl = false;
        int itap = 0;
        SectionFormat sf;
        std::shared_ptr<RowState> row;
        int collector = -1;
        qsizetype groupOpen = 0;
    };

    struct FieldCtx
    {
        int id = 0;
        bool beginEmitted = false;
        bool hasInstruction = false;
    };

    struct Level
    {
        bool openCell = false;
        bool rowHasCells = false;
    };

    struct OpenBookmark
    {
        QString name;
        int start = 0;
        quint64 opened = 0; // when it was opened: the order of those never ended
    };

    // The handler tables: a control word's id (or, for words the reader
    // keeps without interpreting, its kind) indexes its handler directly.
    using WordHandler = void (*)(RtfParser &, const ControlWord &);
    struct BodyEntry
    {
        WordHandler handle = nullptr;
        bool bodyOnly = false; // a document word: nothing inside a destination or an instruction
    };
    static constexpr size_t KindCount = size_t(KeywordKind::InlineDestination) + 1;
    struct BodyWordTable
    {
        std::array<BodyEntry, size_t(Kw::Count)> handled{};
        std::array<WordHandler, KindCount> byKind{};
    };
    // Opens the destination the word names in the group it starts.
    using DestinationHandler = void (*)(RtfParser &, State &);
    using DestinationTable = std::array<DestinationHandler, size_t(Kw::Count)>;
    // Takes what a group of that role collected when it closes.
    using RoleCloser = void (*)(RtfParser &, State &, const QString &collected);
    using RoleTable = std::array<RoleCloser, size_t(Role::Count)>;

    struct BodyWords; // the handlers of the story's words (rtfbodywords.cpp)
    static const BodyWordTable &bodyWords();
    static const DestinationTable &destinations();
    static const RoleTable &roleClosers();

    static constexpr int BodyTarget = -1;
    static constexpr int NoTarget = -2;

    State &top() { return m_states.back(); }
    const State &top() const { return m_states.back(); }

    // rtfreader.cpp: tokens, groups and text
    void pushGroup();
    void popGroup();
    qsizetype scanGroupEnd(qsizetype from, bool *truncated);
    bool parseControl();
    void handleWord(QByteArrayView name, bool hasParam, int param);
    void handleSymbol(char c);
    void hexByte(State &s);
    void handleText(const char *p, qsizetype len);
    int currentTarget() const;
    int currentCodePage() const;
    int documentCodePage() const;
    int codePageOfFont(int number) const;
    void appendBytes(QByteArrayView bytes);
    void appendUnicode(char16_t c);
    void flushText();
    void deliver(const QString &text, int target);
    void deliverToCollector(const QString &text, int target);
    quint32 cfIndex(State &s);
    void finish();
    void finishStory();
    void finishBookmarks();
    bool inBody() const { return top().dest == Dest::Body && !top().instruction && top().collector < 0; }
    void startBody() { m_bodyStarted = true; }
    int stateDepth() const { return std::max(top().itap, top().intbl ? 1 : 0); }
    void warn(const QString &warning);

    // rtfdestinations.cpp: destinations, fields, fonts, colours, form fields
    bool startDestination(const ControlWord &w);
    void keepGroup(KeywordKind kind, QByteArrayView name);
    void keepInline(OpaqueKind kind, const QByteArray &rtf, QByteArrayView name);
    void discardGroup();
    int newCollector();
    void closeBookmarkStart(const QString &collected);
    void closeBookmarkEnd(const QString &collected);
    void closeFormFieldText(FfText which, const QString &collected);
    void closeInstruction(const State &st, const QString &collected);
    FormField *currentFormField();
    void ensureFieldBegin();
    void finishField(State &st);
    void fontWord(const ControlWord &w);
    void colorWord(const ControlWord &w);
    void formFieldWord(const ControlWord &w);
    void collectIntoFont();
    void finishFont();
    void finishColor();

    // rtftables.cpp: story marks, tables, borders
    void appendStory(char16_t c, quint32 fmt, quint32 aux);
    void insertStory(int pos, char16_t c, quint32 fmt, quint32 aux);
    quint32 paraIndex(int depth);
    void endParagraph(char16_t mark, int depth);
    void endRow(int depth);
    void sectionBreak();
    void closeLevelsTo(int depth);
    void closeOpenCell(int level);
    void inlineMark(char16_t c);
    RowState &rowState();
    CellFormat &pendingCell() { return rowState().pending; }
    void cellx(int param);
    void borderWord(const ControlWord &w);
    Border *currentBorder(const ControlWord &w);

    // rtfbodywords.cpp: the words of the story
    void bodyWord(const ControlWord &w);
    void charChanged();
    void unicodeWord(int param);

    const QByteArray &m_data;
    const char *d;
    const qsizetype n;
    qsizetype pos = 0;
    RtfReader::Limits m_limits;
    QString &m_error;
    QStringList &m_warnings;
    bool m_failed = false;

    std::unique_ptr<Document> m_doc;
    std::vector<State> m_states;
    CodePageDecoder m_decoder;
    QByteArray m_pending;
    int m_pendingTarget = NoTarget;
    int m_pendingCodePage = 1252;
    std::vector<QString> m_collectors;
    int m_skip = 0;
    bool m_star = false;
    bool m_bodyStarted = false;
    bool m_rootClosed = false;
    bool m_closingAtEnd = false;
    int m_paraStart = 0;
    std::vector<Level> m_levels;
    std::vector<FieldCtx> m_fieldStack;
    QHash<QString, OpenBookmark> m_openBookmarks; // by case-folded name
    quint64 m_bookmarksOpened = 0;
    QHash<QString, size_t> m_bookmarkIndex; // into the document's bookmarks
    QByteArray m_prologue;

    bool m_fontActive = false;
    Font m_font;
    int m_fontCollector = -1;
    std::map<int, int> m_fontCodePages;
    ColorEntry m_color;
    bool m_colorSeen = false;
    SectionFormat m_rootSection;
    ParaFormat m_rootPara;
    std::shared_ptr<RowState> m_lastRow;
};

} // namespace word
