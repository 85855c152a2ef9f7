#pragma once

#include "platform/automation/object.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class QPushButton;
class QTreeWidget;

namespace vellum {

class TfrmMain;
class TfrmJump;
class TfrmCrossRefsUtility;

// The item's references: a list filled from the viewer's list object each
// time it shows; Open, a double-click or Enter opens the chosen one in the
// reference viewer.
class TfrmCrossRefs : public QDialog
{
    Q_OBJECT
public:
    TfrmCrossRefs(TfrmMain &main, QWidget *parent = nullptr);

    void fill();
    void openSelected();
    TfrmJump *jump() const;

    QTreeWidget *lvwRefList() const { return m_list; }
    QPushButton *btnOpen() const { return m_open; }
    QPushButton *btnClose() const { return m_close; }

    // Where the entry's hidden values are kept.
    static constexpr int DocumentRole = Qt::UserRole;
    static constexpr int BookmarkRole = Qt::UserRole + 1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmMain &m_main;
    QPointer<TfrmJump> m_jump;
    QTreeWidget *m_list;
    QPushButton *m_open;
    QPushButton *m_close;
};

// The viewer's cross-reference commands: the reference list ("References")
// and, in development mode, reference management. Each window is made on
// first use and kept.
class CrossRefCommands : public QObject
{
    Q_OBJECT
public:
    explicit CrossRefCommands(TfrmMain &main);

    void showReferences();
    void manage();

    TfrmCrossRefs *references() const { return m_references; }
    TfrmCrossRefsUtility *utility() const;

private:
    TfrmMain &m_main;
    QPointer<TfrmCrossRefs> m_references;
    QPointer<TfrmCrossRefsUtility> m_utility;
};

} // namespace vellum
