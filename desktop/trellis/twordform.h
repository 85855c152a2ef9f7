#pragma once

#include <QDialog>

class QAction;
class QMenuBar;

namespace word {
class DocumentContainer;
}

namespace trellis {

// "Microsoft Word View of Appraisal": the appraisal document in a
// container of its own, opened for editing in the word processor's own
// window. "&Close" takes the edits back into the temporary appraisal
// document (unless the appraisal is complete) and closes the window.
class TWordForm : public QDialog
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Microsoft Word View of Appraisal");

    explicit TWordForm(QWidget *parent = nullptr);

    // The document of the file in the container, opened in the word
    // processor when the window shows; modal. Answers whether the document
    // could be loaded.
    bool editFile(const QString &fileName, bool complete);

    word::DocumentContainer *container() const { return m_container; }
    QAction *openAction() const { return m_open; }
    QAction *returnAction() const { return m_return; }
    QAction *closeAction() const { return m_close; }

    // The menu commands.
    void openInWord();
    void closeDocument();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void setMenuClosed();

    word::DocumentContainer *m_container;
    QMenuBar *m_menu;
    QAction *m_open;
    QAction *m_return;
    QAction *m_close;
    QString m_file;
    bool m_openInWord = false;
    bool m_complete = false;
};

} // namespace trellis
