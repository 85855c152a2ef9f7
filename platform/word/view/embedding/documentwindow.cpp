#include "platform/word/view/embedding/documentwindow.h"

#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/printing/documentpreview.h"
#include "platform/word/view/printing/documentprinter.h"
#include "platform/word/view/widgets/documentview.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>

namespace word {

DocumentWindow::DocumentWindow(EditSession *session, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_session(session), m_view(new DocumentView(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_view->setSession(session);
    m_view->setEditable(true);
    setCentralWidget(m_view);
    buildMenus();
    resize(900, 1000);
    m_view->setFocus();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Update"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &DocumentWindow::updateRequested);
    file->addAction(tr("&Print..."), QKeySequence::Print, this, [this] {
        QString error;
        if (!DocumentPrinter::printWithDialog(m_session->document(), this, &error) && !error.isEmpty())
            QMessageBox::critical(this, windowTitle(), error);
    });
    file->addAction(tr("Print Pre&view"), this, [this] { DocumentPreview::open(m_session->document(), this); });
    file->addSeparator();
    file->addAction(tr("&Close and Return"), this, &QWidget::close);

    // The same commands as the view's keys.
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("Cu&t"), QKeySequence::Cut, m_view, &DocumentView::cut);
    edit->addAction(tr("&Copy"), QKeySequence::Copy, m_view, &DocumentView::copy);
    edit->addAction(tr("&Paste"), QKeySequence::Paste, m_view, &DocumentView::paste);
    edit->addSeparator();
    edit->addAction(tr("Select &All"), QKeySequence::SelectAll, m_session, &EditSession::selectAll);
    QMenu *format = menuBar()->addMenu(tr("F&ormat"));
    format->addAction(tr("&Bold"), QKeySequence(Qt::CTRL | Qt::Key_B), m_session, &EditSession::toggleBold);
    format->addAction(tr("&Italic"), QKeySequence(Qt::CTRL | Qt::Key_I), m_session, &EditSession::toggleItalic);
    format->addAction(tr("&Underline"), QKeySequence(Qt::CTRL | Qt::Key_U), m_session, &EditSession::toggleUnderline);
    format->addSeparator();
    auto align = [this, format](const QString &text, Qt::Key key, Alignment a) {
        format->addAction(text, QKeySequence(Qt::CTRL | key), m_session, [this, a] { m_session->setAlignment(a); });
    };
    align(tr("Align &Left"), Qt::Key_L, Alignment::Left);
    align(tr("C&entre"), Qt::Key_E, Alignment::Center);
    align(tr("Align &Right"), Qt::Key_R, Alignment::Right);
    align(tr("&Justify"), Qt::Key_J, Alignment::Justify);
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace word
