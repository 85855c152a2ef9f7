#pragma once

#include "desktop/trellis/programlists.h"
#include "platform/automation/object.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace trellis {

// The question dialog of a competency group: the question's text and its
// five level texts. In new mode "&OK" adds the question to the group with
// five level lines (empty texts too); in edit mode it writes the level
// texts of the question shown, and the group window writes its text.
// "&Cancel" writes nothing.
class TQuestionForm : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { New, Edit };
    static constexpr int Levels = 5;
    static inline const QString Caption = QStringLiteral("Competency Question");
    static inline const QString NoQuestion = QStringLiteral("Please enter a question!");

    explicit TQuestionForm(ProgramLists &lists, QWidget *parent = nullptr);

    // "&New" of the group window: a question for the group's line, whose
    // questions are the list given, in the template of the record id.
    int showNew(const automation::Object &groupQuestions, qint32 groupLine, qint32 recordId);
    // "&Edit": the question line given, with the level lines under it.
    int showEdit(const automation::Object &questionLine, qint32 recordId);

    void accept() override;
    // Edit mode: the level texts into the level text pool's rows.
    void SaveQuestionLevels();

    Mode mode() const { return m_mode; }
    QString questionText() const;
    QLineEdit *questionBox() const { return m_question; }
    const QList<QLineEdit *> &levelBoxes() const { return m_levels; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    int activate();
    // A text row of the kind in its pool and a line for it under the parent.
    automation::Object addLine(const automation::Object &lines, int kind, const QString &text, qint32 parent,
                               qint32 ordering);
    void addQuestion();

    ProgramLists &m_lists;
    Mode m_mode = Mode::New;
    qint32 m_groupLine = 0;
    qint32 m_recordId = 0;
    automation::Object m_groupQuestions;
    automation::Object m_questionLine;
    QLineEdit *m_question;
    QList<QLineEdit *> m_levels;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace trellis
