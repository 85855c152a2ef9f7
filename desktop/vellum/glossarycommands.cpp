#include "desktop/vellum/glossarycommands.h"

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/errors/reportederror.h"
#include "desktop/vellum/tfrmglossary.h"
#include "desktop/vellum/tfrmglossaryutility.h"
#include "desktop/vellum/tfrmmain.h"
#include "desktop/vellum/tfrmprogressbar.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include <QAction>
#include <QScopeGuard>

#include <optional>

namespace vellum {

using automation::named;
using automation::Object;
using frame::ErrorHandler;

GlossaryCommands::GlossaryCommands(TfrmMain &main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("glossaryCommands"));
    const auto on = [this](const char *name, auto f) {
        connect(m_main.action(QLatin1String(name)), &QAction::triggered, this, ErrorHandler::handled(f));
    };
    on("btnGlossarySearch", [this] { lookUp(); });
    on("btnOnOffGlossary", [this] { toggleHighlight(); });
    on("btnGlsry", [this] { manage(); });
    m_main.action(QStringLiteral("btnGlossarySearch"))->setToolTip(QStringLiteral("View Glossary Term"));
    m_main.action(QStringLiteral("btnOnOffGlossary"))->setToolTip(QStringLiteral("Hide/Show Glossary Words"));
    m_main.action(QStringLiteral("btnGlsry"))->setToolTip(QStringLiteral("Glossary Control Menu"));
}

TfrmGlossary *GlossaryCommands::viewer() const
{
    return m_viewer;
}

TfrmGlossaryUtility *GlossaryCommands::utility() const
{
    return m_utility;
}

void GlossaryCommands::lookUp()
{
    const Object document(m_main.olcDocument()->automationObject());
    const Object wordBasic(Object(document.get("Application")).get("WordBasic"));
    QString text = wordBasic.call("Selection").toString();
    if (text.endsWith(u' '))
        text.chop(1);
    if (text.isEmpty())
        return;
    if (!m_viewer)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_viewer = new TfrmGlossary(&m_main); },
            ErrorHandler::Join::CarriageReturn, &m_main);
    const Object &entries = m_main.docGlossaryList();
    m_viewer->setEntries(entries, m_main.aids());
    m_viewer->clearTerms();
    const qint32 count = entries.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i)
        m_viewer->addTerm(Object(entries.get("ItemWithIndex", {qint16(i)})).get("Title").toString());
    m_viewer->lookUp(text);
    frame::ModalDialogs::exec(*m_viewer);
}

void GlossaryCommands::toggleHighlight()
{
    std::optional<frame::BusyScope> busy(std::in_place, &m_main);
    QAction *toggle = m_main.action(QStringLiteral("btnOnOffGlossary"));
    const bool remove = toggle->isChecked();
    try {
        highlight(remove ? 0 : 4);
    } catch (...) {
        // The progress window went with the failure; the busy state goes
        // before the box shows.
        const std::exception_ptr error = std::current_exception();
        busy.reset();
        ErrorHandler::reportStep(error, HighlightFailed, ErrorHandler::Join::CarriageReturn, &m_main);
        throw frame::ReportedError(ErrorHandler::messageOf(error));
    }
    toggle->setText(remove ? QStringLiteral("Highlighting On") : QStringLiteral("Highlighting Off"));
}

void GlossaryCommands::highlight(int mode)
{
    const Object &entries = m_main.docGlossaryList();
    const qint32 count = entries.get("Count").toInt32();
    TfrmProgressBar *progress = m_main.progressWindow();
    progress->start(mode == 4 ? QStringLiteral("Highlighting Glossary Terms..")
                              : QStringLiteral("Unhighlighting Glossary Terms.."),
                    count);
    const auto hide = qScopeGuard([progress] { progress->hide(); });
    const Object wordBasic = Object::create(QStringLiteral("Word.Basic"));
    wordBasic.call("FileOpen", {m_main.tempFileName()});
    for (qint32 i = 1; i <= count; ++i) {
        const QString title = Object(entries.get("ItemWithIndex", {qint16(i)})).get("Title").toString();
        // An entry without a title is passed over, but counted.
        if (!title.isEmpty()) {
            wordBasic.call("EditFind", {named(QStringLiteral("Find"), title), named(QStringLiteral("Wrap"), 1),
                                        named(QStringLiteral("Direction"), 0), named(QStringLiteral("MatchCase"), 0),
                                        named(QStringLiteral("WholeWord"), 0), named(QStringLiteral("PatternMatch"), 0),
                                        named(QStringLiteral("SoundsLike"), 0), named(QStringLiteral("Format"), 0),
                                        named(QStringLiteral("FindAllWordForms"), 0)});
            wordBasic.call("ToolsOptionsRevisions", {mode});
            wordBasic.call("HighLightColor", {mode});
        }
        progress->stepIt();
    }
    wordBasic.call("FileSave");
    wordBasic.call("FileClose");
    m_main.reload();
}

void GlossaryCommands::manage()
{
    if (!m_utility)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"),
            [this] { m_utility = new TfrmGlossaryUtility(m_main.aids(), &m_main); }, ErrorHandler::Join::CarriageReturn,
            &m_main);
    m_utility->setItemId(m_main.itemId());
    frame::ModalDialogs::exec(*m_utility);
}

} // namespace vellum
