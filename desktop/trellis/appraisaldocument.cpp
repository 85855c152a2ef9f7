#include "desktop/trellis/appraisaldocument.h"

#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/wordhelpers/wordinstallation.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

namespace trellis {

namespace {

using automation::named;
using automation::Object;
using automation::Variant;
using wordhelpers::WordInstallation;

// Whole numbers go to the word processor as 16-bit integers, as the
// programs written against it pass them.
Variant n16(int value)
{
    return Variant(qint16(value));
}

const QString Bullet = QString(QChar(0x95)); // the bullet of the ANSI code page
const char *const Labels[] = {"Employee Name:", "Job Title:",      "Department:",     "Appraisal Form Name:",
                              "Review Period:", "Reviewer Title:", "Salary Increase:"};
const char *const Headings[] = {"Future Goals:\r\r", "Strengths & Weaknesses:\r\r", "Training Requirements:\r\r",
                                "Employee Comments:\r\r", "Summary:\r\r"};

AppraisalDocument::CallRecord *g_recorder = nullptr;

// The WordBasic object as the builder calls it: each command straight on the
// word server, and kept too while a recorder is set.
struct WordBasic
{
    const Object &object;

    Variant call(const char *command, std::initializer_list<automation::Argument> args = {}) const
    {
        if (g_recorder)
            g_recorder->push_back({QString::fromLatin1(command), std::vector<automation::Argument>(args)});
        return object.call(QLatin1String(command), args);
    }
};

// The WordBasic commands of a table: TableInsertTable with its texts.
void insertTable(const WordBasic &wb, int columns, int rows)
{
    wb.call("TableInsertTable", {named(QStringLiteral("NumColumns"), QString::number(columns)),
                                 named(QStringLiteral("NumRows"), QString::number(rows)),
                                 named(QStringLiteral("InitialColWidth"), QStringLiteral("Auto")),
                                 named(QStringLiteral("Format"), QStringLiteral("0")),
                                 named(QStringLiteral("Apply"), QStringLiteral("167"))});
}

void columnWidth(const WordBasic &wb, const Variant &width)
{
    wb.call("TableColumnWidth",
            {named(QStringLiteral("RulerStyle"), QStringLiteral("1")), named(QStringLiteral("ColumnWidth"), width)});
}

// A heading line: its text and a paragraph, then the line gone back over
// and made bold, 12 point and centred (underlined where asked).
void headingLine(const WordBasic &wb, const QString &text, bool underline)
{
    wb.call("Insert", {text});
    wb.call("InsertPara");
    wb.call("LineUp", {n16(1)});
    wb.call("EndOfLine", {n16(1)});
    wb.call("Bold");
    wb.call("FontSize", {n16(12)});
    wb.call("CenterPara");
    if (underline)
        wb.call("Underline");
    wb.call("LineDown", {n16(1)});
}

// The object model's selection and what hangs off it, fetched as each call
// needs it: the word processor hands out objects of the selection as it
// stands.
struct Selection97
{
    Object application;

    Object selection() const { return Object(application.get("Selection")); }
    Object font() const { return Object(selection().get("Font")); }
    void font(const char *member, const Variant &value) const { font().let(QLatin1String(member), value); }
    void alignment(int value) const { Object(selection().get("ParagraphFormat")).let("Alignment", n16(value)); }
    void typeText(const QString &text) const { selection().call("TypeText", {text}); }
    void endKey() const { selection().call("EndKey", {named(QStringLiteral("Unit"), n16(6))}); }
    Object addTable(int rows, int columns) const
    {
        const Object tables(Object(application.get("ActiveDocument")).get("Tables"));
        const Object table(tables.call("Add", {named(QStringLiteral("Range"), selection().get("Range")),
                                               named(QStringLiteral("NumRows"), n16(rows)),
                                               named(QStringLiteral("NumColumns"), n16(columns))}));
        table.call("AutoFormat", {named(QStringLiteral("Format"), n16(0))});
        return table;
    }
    static Object cellRange(const Object &table, int row, int column)
    {
        return Object(Object(table.call("Cell", {n16(row), n16(column)})).get("Range"));
    }
    static void setWidth(const Object &table, int column, int width)
    {
        Object(Object(table.get("Columns")).get("Item", {n16(column)}))
            .call("SetWidth",
                  {named(QStringLiteral("ColumnWidth"), n16(width)), named(QStringLiteral("RulerStyle"), n16(0))});
    }
};

// Disables the window for the operation and enables it again however the
// operation ends; the window may go while the word processor works.
class DisabledWindow
{
public:
    explicit DisabledWindow(QWidget *window) : m_window(window)
    {
        if (m_window)
            m_window->setEnabled(false);
    }
    ~DisabledWindow()
    {
        if (m_window)
            m_window->setEnabled(true);
    }
    DisabledWindow(const DisabledWindow &) = delete;
    DisabledWindow &operator=(const DisabledWindow &) = delete;

private:
    QPointer<QWidget> m_window;
};

// The word processor of the path, or Nothing when it cannot be created.
Object createQuietly(const QString &progId)
{
    try {
        return Object::create(progId);
    } catch (...) {
        return Object();
    }
}

} // namespace

void AppraisalDocument::setCallRecord(CallRecord *record)
{
    g_recorder = record;
}

QString AppraisalDocument::OrganisationName()
{
    const QString company = frame::ReadRegistryValue(QStringLiteral("Company"));
    return company.isEmpty() ? Unknown : company;
}

QString AppraisalDocument::TotalsText(TAppraisal &model)
{
    const qint32 score = model.totalScore();
    const qint32 maximum = model.totalMaximum();
    // Nothing rated has no percentage to give; 0.00 stands for it.
    const double percentage = maximum == 0 ? 0.0 : score * (100.0 / maximum);
    return QString::number(score) + u'/' + QString::number(maximum) + QStringLiteral(" - ")
           + QString::asprintf("%2.2f", percentage) + u'%';
}

QStringList AppraisalDocument::DetailValues(const TAppraisal &model, const AppraisalDocumentInputs &inputs)
{
    return {inputs.fullName,
            inputs.jobTitle,
            inputs.department,
            model.title,
            inputs.periodFrom + QStringLiteral(" to ") + inputs.periodTo,
            inputs.appraiser,
            QString()};
}

void AppraisalDocument::WriteCompetencyTable(const Object &wordProcessor, TCompetencyItem &competency,
                                             const PronounInputs &pronouns, const QString &versionCode)
{
    const int questions = std::clamp(int(competency.questionCount), 0, TCompetencyItem::QuestionSlots);
    const auto question = [&competency](int n) -> TQuestionItem & { return competency.questions[std::size_t(n - 1)]; };
    try {
        if (versionCode == u"95") {
            const WordBasic wb{wordProcessor};
            wb.call("InsertPara");
            wb.call("Bold");
            wb.call("Italic");
            wb.call("Insert", {competency.title});
            wb.call("Bold");
            wb.call("Italic");
            wb.call("InsertPara");
            insertTable(wb, 2, 1);
            wb.call("Insert", {QStringLiteral(" Weighting: ") + QString::number(competency.weighting) + u'%'});
            wb.call("WordRight", {n16(1), n16(0)});
            columnWidth(wb, n16(210));
            wb.call("Italic");
            wb.call("Insert", {QStringLiteral(" Score: ") + competency.CompetencyScoreText()});
            wb.call("Italic");
            wb.call("RightPara");
            wb.call("LineDown");
            wb.call("InsertPara");
            insertTable(wb, 7, questions + 1);
            columnWidth(wb, n16(330));
            wb.call("WordRight", {n16(1), n16(0)});
            columnWidth(wb, n16(24));
            wb.call("Insert", {QStringLiteral("n/a")});
            for (int k = 1; k <= 5; ++k) {
                wb.call("WordRight", {n16(1), n16(0)});
                columnWidth(wb, n16(16));
                wb.call("Insert", {QString::number(k)});
                wb.call("CenterPara");
            }
            wb.call("LineDown", {n16(1)});
            for (int n = 1; n <= questions; ++n) {
                wb.call("StartOfRow");
                wb.call("Insert", {QString::number(n) + QStringLiteral(". ") + question(n).title});
                for (int step = 0; step <= question(n).rating(); ++step)
                    wb.call("WordRight", {n16(1), n16(0)});
                wb.call("Insert", {Bullet});
                wb.call("LineDown");
            }
            wb.call("LineUp", {n16(questions + 1)});
            wb.call("StartOfRow");
            wb.call("EndOfRow", {n16(1)});
            wb.call("LineDown", {n16(questions), n16(1)});
            wb.call("BorderOutside", {n16(1)});
            wb.call("LineDown", {n16(1)});
            wb.call("InsertPara");
            wb.call("Insert", {competency.BuildNarrative(pronouns)});
            wb.call("InsertPara");
        } else if (versionCode == u"97") {
            const Selection97 s{wordProcessor};
            wordProcessor.let("Visible", true);
            s.endKey();
            s.font("Bold", true);
            s.font("Italic", true);
            s.typeText(competency.title);
            s.font("Bold", false);
            s.endKey();
            s.addTable(1, 2);
            s.typeText(QStringLiteral("Weighting: ") + QString::number(competency.weighting) + u'%');
            s.font("Bold", false);
            s.font("Italic", false);
            s.selection().call("MoveRight",
                               {named(QStringLiteral("Unit"), n16(12)), named(QStringLiteral("Count"), n16(1))});
            s.font("Italic", true);
            s.selection().call("TypeText", {named(QStringLiteral("Text"),
                                                  QStringLiteral("Score: ") + competency.CompetencyScoreText())});
            s.font("Italic", false);
            s.selection().call("MoveLeft",
                               {named(QStringLiteral("Unit"), n16(2)), named(QStringLiteral("Count"), n16(2)),
                                named(QStringLiteral("Extend"), n16(1))});
            s.alignment(2);
            s.selection().call("MoveDown",
                               {named(QStringLiteral("Unit"), n16(5)), named(QStringLiteral("Count"), n16(4))});
            s.selection().call("TypeParagraph");
            s.endKey();
            const Object grid = s.addTable(questions + 1, 7);
            const int widths[] = {330, 24, 16, 16, 16, 16, 16};
            for (int column = 1; column <= 7; ++column)
                Selection97::setWidth(grid, column, widths[column - 1]);
            const auto centred = [&grid](int row, int column, const QString &text) {
                const Object range = Selection97::cellRange(grid, row, column);
                range.call("InsertAfter", {text});
                Object(range.get("ParagraphFormat")).let("Alignment", n16(1));
            };
            centred(1, 2, QStringLiteral("n/a"));
            for (int k = 1; k <= 5; ++k)
                centred(1, k + 2, QString::number(k));
            for (int n = 1; n <= questions; ++n) {
                Selection97::cellRange(grid, n + 1, 1)
                    .call("InsertAfter", {QString::number(n) + QStringLiteral(". ") + question(n).title});
                centred(n + 1, question(n).rating() + 2, Bullet);
            }
            const Object borders(grid.get("Borders"));
            for (int edge : {-1, -4, -3, -2})
                Object(borders.get("Item", {n16(edge)})).let("LineStyle", n16(1));
            s.endKey();
            s.font("Italic", false);
            s.typeText(u'\r' + competency.BuildNarrative(pronouns) + QStringLiteral("\r\r"));
            s.selection().call("TypeParagraph");
            s.endKey();
        }
    } catch (const automation::Error &) {
        // One competency the word processor could not write leaves a gap;
        // the rest of the document still comes.
    }
}

void AppraisalDocument::build95(const Object &wordBasic, TAppraisal &model, const AppraisalDocumentInputs &inputs)
{
    const WordBasic wb{wordBasic};
    wb.call("FileNew");
    headingLine(wb, inputs.organisation, true);
    headingLine(wb, QStringLiteral("Performance Appraisal"), false);
    wb.call("InsertPara");
    insertTable(wb, 2, 7);
    columnWidth(wb, QStringLiteral("2.2\""));
    const QStringList values = DetailValues(model, inputs);
    for (int row = 0; row < 7; ++row) {
        wb.call("Insert", {QString::fromLatin1(Labels[row])});
        wb.call("WordRight", {n16(1), n16(0)});
        wb.call("Insert", {values[row]});
        wb.call("LineDown", {n16(1)});
        wb.call("WordLeft", {n16(1), n16(0)});
    }
    wb.call("LineDown", {n16(1)});
    wb.call("InsertPara");
    wb.call("Bold");
    wb.call("FontSize", {n16(12)});
    wb.call("Insert", {QStringLiteral("Performance Competencies")});
    wb.call("Bold");
    wb.call("FontSize", {n16(10)});
    for (int i = 1; i <= model.count(); ++i) {
        if (BreakBefore(i))
            wb.call("InsertBreak", {named(QStringLiteral("Type"), n16(0))});
        WriteCompetencyTable(wordBasic, *model.item(i), inputs.pronouns, QStringLiteral("95"));
    }
    wb.call("Bold");
    wb.call("Insert", {QStringLiteral("Overall Competency Score: ")});
    wb.call("Bold");
    wb.call("Insert", {TotalsText(model)});
    wb.call("InsertBreak", {named(QStringLiteral("Type"), n16(0))});
    for (const char *heading : Headings) {
        wb.call("FontSize", {n16(12)});
        wb.call("Bold");
        wb.call("Insert", {QString::fromLatin1(heading)});
    }
    wb.call("FontSize", {n16(10)});
    for (int i = 0; i < 4; ++i)
        wb.call("Insert", {QStringLiteral("\r")});
    wb.call("Insert", {QStringLiteral("Employee Signature:  _______________________________       Date:\r\r")});
    wb.call("Insert", {QStringLiteral("Reviewer Signature:  _______________________________       Date:\r\r")});
    wb.call("FileSaveAs", {named(QStringLiteral("Name"), inputs.file)});
    wb.call("FileClose");
}

void AppraisalDocument::build97(const Object &application, TAppraisal &model, const AppraisalDocumentInputs &inputs)
{
    const Selection97 s{application};
    const Object documents(application.get("Documents"));
    documents.call("Add");
    for (int i = 0; i < 3; ++i)
        Object(Object(documents.call("Item", {n16(1)})).get("Paragraphs")).call("Add");
    s.selection().call("HomeKey", {named(QStringLiteral("Unit"), n16(6))});
    s.alignment(1);
    s.font("Size", n16(12));
    s.font("Bold", true);
    s.font("Underline", true);
    s.typeText(inputs.organisation + u'\r');
    s.font("Underline", false);
    s.typeText(QStringLiteral("Performance Appraisal\r\r"));
    s.font("Size", n16(10));
    s.font("Bold", false);
    s.alignment(0);
    const Object details = s.addTable(7, 2);
    Selection97::setWidth(details, 1, 110);
    const QStringList values = DetailValues(model, inputs);
    for (int row = 1; row <= 7; ++row) {
        Selection97::cellRange(details, row, 1).call("InsertAfter", {QString::fromLatin1(Labels[row - 1]) + u' '});
        Selection97::cellRange(details, row, 2).call("InsertAfter", {values[row - 1]});
    }
    s.endKey();
    s.font("Bold", true);
    s.font("Size", n16(12));
    s.typeText(QStringLiteral("Performance Competencies: \r\r"));
    s.font("Bold", false);
    s.font("Size", n16(10));
    for (int i = 1; i <= model.count(); ++i) {
        if (BreakBefore(i))
            s.selection().call("InsertBreak", {named(QStringLiteral("Type"), n16(7))});
        WriteCompetencyTable(application, *model.item(i), inputs.pronouns, QStringLiteral("97"));
    }
    s.font("Bold", true);
    s.typeText(QStringLiteral("\rOverall Competencies Score: ") + TotalsText(model));
    s.font("Bold", false);
    s.selection().call("InsertBreak", {named(QStringLiteral("Type"), n16(7))});
    s.font("Size", n16(12));
    s.font("Bold", true);
    for (const char *heading : Headings)
        s.typeText(QString::fromLatin1(heading));
    s.font("Size", n16(10));
    s.font("Bold", false);
    for (int i = 0; i < 4; ++i)
        s.typeText(QStringLiteral("\r"));
    const QString blanks(40, u' ');
    s.typeText(QStringLiteral("Employee Signature:") + blanks + QStringLiteral("Date:\r\r"));
    s.typeText(QStringLiteral("Reviewer Signature:") + blanks + QStringLiteral("Date:\r\r"));
    Object(documents.call("Item", {n16(1)})).call("SaveAs", {inputs.file});
    application.call("Quit");
}

bool AppraisalDocument::CreatePreviewDocument(TAppraisal &model, const AppraisalDocumentInputs &inputs,
                                              const QString &versionName, QWidget *window)
{
    const DisabledWindow disabled(window);
    if (versionName == WordInstallation::Word95) {
        const Object wb = createQuietly(QStringLiteral("Word.Basic"));
        if (wb.isNothing())
            return false;
        build95(wb, model, inputs);
        return true;
    }
    if (versionName == WordInstallation::Word97) {
        const Object application = createQuietly(QStringLiteral("Word.Application"));
        if (application.isNothing())
            return false;
        build97(application, model, inputs);
        return true;
    }
    return false;
}

bool AppraisalDocument::PrintAppraisal(TAppraisal &model, const AppraisalDocumentInputs &inputs,
                                       const QString &versionName, QWidget *window)
{
    CreatePreviewDocument(model, inputs, versionName, window);
    const DisabledWindow disabled(window);
    const QString code = versionName.right(2);
    if (code == u"95") {
        const Object wb = createQuietly(QStringLiteral("Word.Basic"));
        if (wb.isNothing())
            return false;
        wb.call("FileOpen", {named(QStringLiteral("Name"), inputs.file)});
        wb.call("FilePrint");
        wb.call("FileClose");
    } else if (code == u"97") {
        const Object application = createQuietly(QStringLiteral("Word.Application"));
        if (application.isNothing())
            return false;
        const Object documents(application.get("Documents"));
        documents.call("Add", {inputs.file});
        Object(documents.call("Item", {n16(1)})).call("FilePrint");
        Object(documents.call("Item", {n16(1)})).call("SaveAs", {inputs.file});
        application.call("Quit");
    } else {
        return false;
    }
    frame::MessageBoxes::information(PrintedMessage, window);
    return true;
}

} // namespace trellis
