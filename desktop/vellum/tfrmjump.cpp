#include "desktop/vellum/tfrmjump.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/wordhelpers/tempdocfile.h"
#include "desktop/wordhelpers/wordinstallation.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace vellum {

using automation::named;
using automation::Object;
using frame::ErrorHandler;

TfrmJump::TfrmJump(const Object &aids, QWidget *parent) : QDialog(parent), m_aids(aids)
{
    setObjectName(QStringLiteral("frmJump"));
    resize(640, 480);
    m_menuBar = new QMenuBar(this);
    m_fileMenu = m_menuBar->addMenu(QStringLiteral("20300"));
    m_fileMenu->setObjectName(QStringLiteral("mnuFile"));
    m_open = m_fileMenu->addAction(QStringLiteral("&Open"));
    m_open->setObjectName(QStringLiteral("mniOpen"));
    m_close = m_fileMenu->addAction(QStringLiteral("&Close"));
    m_close->setObjectName(QStringLiteral("mniClose"));
    m_fileMenu->addSeparator();
    m_exit = m_fileMenu->addAction(QStringLiteral("E&xit"));
    m_exit->setObjectName(QStringLiteral("mniExit"));
    m_container = new word::DocumentContainer(this);
    m_container->setObjectName(QStringLiteral("olcJump"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_container);
    frame::TranslateMenu(m_fileMenu);
    m_fileMenu->setTitle(frame::TranslateText(m_fileMenu->title()));

    connect(m_open, &QAction::triggered, this,
            ErrorHandler::handled([this] { m_container->doVerb(word::DocumentContainer::Verb::Show); }));
    connect(m_close, &QAction::triggered, this, ErrorHandler::handled([this] {
                m_container->closeObject();
                m_open->setEnabled(true);
            }));
    connect(m_exit, &QAction::triggered, this, ErrorHandler::handled([this] {
                m_container->closeObject();
                done(QDialog::Accepted);
            }));
}

TfrmJump::~TfrmJump()
{
    m_container->destroyObject();
    if (!m_tempFileName.isEmpty())
        QFile::remove(m_tempFileName);
}

void TfrmJump::setReference(qint32 templateId, const QString &bookmark)
{
    m_templateId = templateId;
    m_bookmark = bookmark;
}

void TfrmJump::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ErrorHandler::runHandled([this] { showReference(); });
}

void TfrmJump::showReference()
{
    QCoreApplication::processEvents();
    if (m_wordBasic.isNothing())
        ErrorHandler::guardOrRaise(
            QStringLiteral("Unable to initialise Microsoft Word..."),
            [this] { m_wordBasic = Object::create(QStringLiteral("Word.Basic")); }, ErrorHandler::Join::CarriageReturn,
            this);
    // What an earlier reference showed goes: a reference to no template
    // shows an empty viewer.
    m_container->destroyObject();
    m_template = Object::create(quarry::clsid::clsTemplate);
    if (m_templateId != 0) {
        m_template.call("CreateStandAlone", {m_templateId});
        m_tempFileName = wordhelpers::TempDocFile::TempDocFileName(QStringLiteral("ZYN"));
        if (m_aids.call("DocFromVariant", {m_template.get("Content"), m_tempFileName}).toBool())
            m_container->createObjectFromFile(m_tempFileName);
    }
    m_container->doVerb(word::DocumentContainer::Verb::Show);
    QCoreApplication::processEvents();
    goToBookmark();
    m_open->setEnabled(false);
    m_close->setEnabled(true);
}

void TfrmJump::goToBookmark()
{
    // A bookmark the template lacks (EditGoTo fails, GoTo stays put) leaves
    // the cursor where opening put it, without a box.
    try {
        const Object document(m_container->automationObject());
        if (wordhelpers::WordInstallation::versionName() == wordhelpers::WordInstallation::Word95) {
            Object(document.get("WordBasic")).call("EditGoTo", {named(QStringLiteral("Destination"), m_bookmark)});
        } else {
            const Object selection(Object(document.get("Application")).get("selection"));
            selection.call("GoTo", {named(QStringLiteral("What"), -1), named(QStringLiteral("Name"), m_bookmark)});
        }
    } catch (const std::exception &e) {
        qInfo("vellum: the reference's bookmark \"%s\" was not reached: %s", qPrintable(m_bookmark), e.what());
    }
}

} // namespace vellum
