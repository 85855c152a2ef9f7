#pragma once

#include "platform/automation/object.h"

#include <QDialog>

class QAction;
class QMenu;
class QMenuBar;

namespace word {
class DocumentContainer;
}

namespace vellum {

// The reference viewer: the referenced template, read into a temporary
// file of its own ("ZYN"), shown at the reference's bookmark. The template
// is only read: nothing shown here is ever written back. Made once and kept;
// its last temporary file goes with it.
class TfrmJump : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmJump(const automation::Object &aids, QWidget *parent = nullptr);
    ~TfrmJump() override;

    void setReference(qint32 templateId, const QString &bookmark);
    qint32 templateId() const { return m_templateId; }
    QString bookmark() const { return m_bookmark; }
    QString tempFileName() const { return m_tempFileName; }
    const automation::Object &wordBasic() const { return m_wordBasic; }

    word::DocumentContainer *olcJump() const { return m_container; }
    QAction *mniOpen() const { return m_open; }
    QAction *mniClose() const { return m_close; }
    QAction *mniExit() const { return m_exit; }
    QMenu *fileMenu() const { return m_fileMenu; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showReference();
    void goToBookmark();

    automation::Object m_aids;
    automation::Object m_wordBasic;
    automation::Object m_template;
    qint32 m_templateId = 0;
    QString m_bookmark;
    QString m_tempFileName;
    word::DocumentContainer *m_container;
    QMenuBar *m_menuBar;
    QMenu *m_fileMenu;
    QAction *m_open;
    QAction *m_close;
    QAction *m_exit;
};

} // namespace vellum
