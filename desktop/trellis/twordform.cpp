#include "desktop/trellis/twordform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace trellis {

using word::DocumentContainer;

TWordForm::TWordForm(QWidget *parent)
    : QDialog(parent), m_container(new DocumentContainer(this)), m_menu(new QMenuBar(this))
{
    setObjectName(QStringLiteral("WordForm"));
    setWindowTitle(Caption);
    m_container->setObjectName(QStringLiteral("OleContainer1"));
    m_open = m_menu->addAction(QStringLiteral("&Open in Microsoft Word"));
    m_return = m_menu->addAction(QStringLiteral("Return To Appraisal"));
    m_close = m_menu->addAction(QStringLiteral("&Close"));
    m_close->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_container);
    connect(m_open, &QAction::triggered, this, frame::ErrorHandler::handled([this] { openInWord(); }));
    connect(m_return, &QAction::triggered, this, [this] { reject(); });
    connect(m_close, &QAction::triggered, this, frame::ErrorHandler::handled([this] { closeDocument(); }));
    resize(640, 560);
}

bool TWordForm::editFile(const QString &fileName, bool complete)
{
    m_file = fileName;
    m_complete = complete;
    m_container->destroyObject();
    if (!m_container->createObjectFromFile(fileName))
        return false;
    m_container->updateObject();
    m_openInWord = true;
    frame::ModalDialogs::exec(*this);
    return true;
}

void TWordForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (std::exchange(m_openInWord, false))
        frame::ErrorHandler::runHandled([this] { openInWord(); });
}

void TWordForm::openInWord()
{
    m_open->setEnabled(false);
    m_return->setEnabled(false);
    m_close->setEnabled(true);
    if (!m_container->doVerb(DocumentContainer::Verb::Open))
        throw std::runtime_error(m_container->errorString().toStdString());
}

void TWordForm::closeDocument()
{
    if (!m_complete && m_container->hasObject()) {
        if (!m_container->updateObject() || !m_container->saveAsDocument(m_file))
            throw std::runtime_error(m_container->errorString().toStdString());
    }
    m_container->closeObject();
    setMenuClosed();
    accept();
}

void TWordForm::setMenuClosed()
{
    m_open->setEnabled(true);
    m_return->setEnabled(true);
    m_close->setEnabled(false);
}

void TWordForm::done(int result)
{
    // However the window goes, the word processor's window goes with it.
    if (m_container->hasObject())
        m_container->closeObject();
    setMenuClosed();
    QDialog::done(result);
}

} // namespace trellis
