#pragma once

#include "desktop/trellis/programlists.h"
#include "platform/automation/object.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace trellis {

class TGrpOrderForm;
class TQuestionForm;

// The competency group window: the questions attached to one group of the
// template and the questions it could attach, each question text offered
// once. A group holds at most five questions. Every change goes straight
// through the data service.
class TGroupForm : public QDialog
{
    Q_OBJECT
public:
    static constexpr qint32 MaxQuestions = 5;
    static inline const QString FiveAttached = QStringLiteral("You already have 5 Questions attached.");

    explicit TGroupForm(ProgramLists &lists, QWidget *parent = nullptr);

    static QString captionFor(const QString &title) { return QStringLiteral("Competency Group: [") + title + u']'; }

    // The group of the template's lines with that line id, modally.
    int showFor(const automation::Object &templateLines, qint32 groupLine, qint32 recordId);

    void RefreshAttachedQuestions();
    void RefreshAvailableQuestions();
    // "&Attach", "&Remove", "&Delete", "&New", "&Edit" and "Set &Order".
    void attachQuestion();
    void removeQuestion();
    void deleteQuestion();
    void newQuestion();
    void editQuestion();
    void setOrder();

    qint32 groupLine() const { return m_groupLine; }
    const automation::Object &questions() const { return m_questions; }
    QTreeWidget *availableQuestions() const { return m_available; }
    QTreeWidget *attachedQuestions() const { return m_attached; }
    TQuestionForm *questionDialog() const { return m_questionDialog; }
    TGrpOrderForm *orderDialog() const { return m_orderDialog; }
    QPushButton *button(const QString &caption) const;

private:
    void refreshBoth();
    // The hidden line id of a list's selected row; 0 when none is selected.
    static qint32 selectedLine(const QTreeWidget *list);
    QString questionTitle(const automation::Object &line) const;

    ProgramLists &m_lists;
    qint32 m_groupLine = 0;
    qint32 m_recordId = 0;
    QString m_title;
    automation::Object m_questions;
    QSet<qint32> m_attachedSources;
    QTreeWidget *m_available;
    QTreeWidget *m_attached;
    QList<QPushButton *> m_buttons;
    TQuestionForm *m_questionDialog;
    TGrpOrderForm *m_orderDialog;
};

} // namespace trellis
