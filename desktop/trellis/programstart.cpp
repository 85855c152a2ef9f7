#include "desktop/trellis/programstart.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/trellis/tfrmsplash.h"
#include "desktop/wordhelpers/wordinstallation.h"

#include <QApplication>
#include <QLabel>

namespace trellis {

using frame::MessageBoxes;
using wordhelpers::WordInstallation;

bool ProgramStart::start(const QStringList &words)
{
    std::unique_ptr<TfrmSplash> splash;
    frame::ErrorHandler::guardOrRaise(QStringLiteral("frmSplash:= TfrmSplash.Create(Application) failed"),
                                      [&] { splash = std::make_unique<TfrmSplash>(); });
    const auto status = [&](const QString &text) {
        splash->lblStatus()->setText(text);
        splash->repaint();
        m_statusLines << text;
    };
    splash->show();
    m_statusLines << splash->lblStatus()->text();
    m_buildLine = splash->lblBuild()->text();
    m_versionLine = splash->lblVersion()->text();
    splash->repaint();

    m_line = CommandLine::parse(words);
    if (m_line.looksUpWordVersion()) {
        QString serverPath;
        WordInstallation::WordServerPath(serverPath);
        m_versionName = WordInstallation::versionName();
        if (m_versionName == WordInstallation::VersionUnknown) {
            MessageBoxes::warning(WordMissing, splash.get());
            return false;
        }
        m_versionLine = QStringLiteral("Found: ") + m_versionName;
        splash->lblVersion()->setText(m_versionLine);
    }
    status(TfrmSplash::Loading);

    // A first word that is no verb is the same as none: the navigator
    // writes only verbs, so nobody else has a window to see.
    if (m_line.mainWindow() == CommandLine::MainWindow::None) {
        MessageBoxes::information(CannotRunAlone, splash.get());
        return false;
    }
    QApplication::setApplicationDisplayName(ApplicationTitle);

    if (m_line.identifierMissing()) {
        frame::MessageRequest request;
        request.icon = frame::MessageIcon::None;
        request.text = NoIdentifier;
        MessageBoxes::show(request, splash.get());
        return false;
    }
    if (m_line.mainWindow() == CommandLine::MainWindow::TemplateBuilder) {
        // The builder reads its template id itself, and says so when there is none.
        m_lists = std::make_unique<ProgramLists>();
        m_lists->LoadTemplateLists(m_line);
        m_template = std::make_unique<TTemplateForm>(m_line, *m_lists);
        m_recordId = m_template->recordId();
        return true;
    }
    QString idError;
    if (!m_line.convertIds(m_recordId, m_partyId, idError)) {
        MessageBoxes::error(idError, splash.get());
        return false;
    }
    if (m_line.loadsAppraisalList()) {
        m_lists = std::make_unique<ProgramLists>();
        m_lists->LoadTemplateLists(m_line);
    }
    m_employee = std::make_unique<TMainForm>(m_line, m_lists.get(), m_versionName);
    if (!m_employee->create(m_recordId, m_partyId)) {
        m_employee.reset();
        return false;
    }
    return true;
}

} // namespace trellis
