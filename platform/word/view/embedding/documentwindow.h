#pragma once

#include <QMainWindow>

namespace word {

class DocumentView;
class EditSession;

// The window of its own in which a container's document opens (the open
// verb): the same document and selection as the container's, editable, with
// the word processor's menus for what the view's keys do, printing and the
// preview. Closing it returns the document to its container.
class DocumentWindow : public QMainWindow
{
    Q_OBJECT
public:
    DocumentWindow(EditSession *session, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    DocumentView *view() const { return m_view; }

signals:
    // The user chose "Update": the container takes the document as it is now.
    void updateRequested();
    // The window closed: the document is back in its container only.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();

    EditSession *m_session;
    DocumentView *m_view;
};

} // namespace word
