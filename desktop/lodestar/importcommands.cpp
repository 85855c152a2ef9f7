#include "desktop/lodestar/importcommands.h"

#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tfrmmain.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QToolBox>
#include <QTreeWidget>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;
using frame::MessageBoxes;

ImportCommands::ImportCommands(TfrmMain &window) : QObject(&window), m_window(window)
{
    for (const char *name : {"mnuFileImportDocument", "pmnuTreeUserImportDocument"})
        connect(window.action(QString::fromLatin1(name)), &QAction::triggered, this,
                ErrorHandler::handled([this] { importDocument(); }));
    for (const char *name : {"mnuFileImportTemplate", "pmnuTreeUserImportTemplate", "tbImport"})
        connect(window.action(QString::fromLatin1(name)), &QAction::triggered, this,
                ErrorHandler::handled([this] { importTemplate(); }));
}

void ImportCommands::importDocument()
{
    QTreeWidgetItem *node = m_window.trvFolderList()->currentItem();
    if (!node || TfrmMain::kindOf(node) != frame::kindTemplate || !node->parent())
        return;
    const QString templateKey = node->data(0, TfrmMain::KeyRole).toString();
    const QString folderKey = node->parent()->data(0, TfrmMain::KeyRole).toString();
    const std::optional<QString> chosen = frame::StandardDialogs::openFile({}, &m_window);
    if (!chosen)
        return;

    Object document;
    Object aids;
    ErrorHandler::guardOrRaise(QStringLiteral("Folder upadte or add failed. Re-enter properties"), [&] {
        document = Object::create(QStringLiteral("Quarry.clsDocument"));
        document.call("Create");
        aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    });
    Variant content;
    ErrorHandler::guardOrRaise(QCoreApplication::translate("lodestar::ImportCommands",
                                                           "The document has not been imported."),
                               [&] { content = aids.call("DocToVariant", {*chosen}); });
    // Only what the word engine reads is stored: anything else would make a
    // document that no program of the suite can open.
    word::RtfReader reader;
    if (!reader.read(content.toBytes())) {
        MessageBoxes::warning(
            QCoreApplication::translate("lodestar::ImportCommands",
                                        "%1 is not a word-processor document in rich text format (%2), so it has not "
                                        "been imported.")
                .arg(QDir::toNativeSeparators(*chosen), reader.errorString()),
            &m_window);
        return;
    }
    const Variant today = Variant::fromDate(QDate::currentDate());
    Catalogue &catalogue = m_window.catalogue();
    document.let("Created", today);
    document.let("Content", content);
    document.let("Title", *chosen);
    document.let("Parent", catalogue.stringToKey(templateKey));
    document.let("DocumentType", qint32(0));
    document.let("Status", qint32(1));
    document.let("Version", qint32(100));
    document.let("LastUpdated", today);

    const QWidget *group = m_window.lsbProducts()->currentWidget();
    const Object folder = catalogue.folder(group ? group->property("key").toString() : QString(), folderKey);
    const Object templ(Object(folder.get("TemplateList")).call("ItemWithKey", {templateKey}));
    Object(templ.get("DocumentList")).call("Add", {Variant(document)});
    m_window.FillItemList(m_window.trvFolderList()->currentItem());
}

void ImportCommands::importTemplate()
{
    QTreeWidgetItem *node = m_window.trvFolderList()->currentItem();
    if (!node) {
        MessageBoxes::warning(QStringLiteral("You must select a folder in which to import you template into."),
                              &m_window);
        return;
    }
    if (TfrmMain::kindOf(node) != frame::kindFolder) {
        MessageBoxes::warning(QStringLiteral("You must select a folder in which to import your template into."),
                              &m_window);
        return;
    }
    const QString key = m_window.KeyHolders().value(m_window.absoluteIndex(node));
    // The templates-changed report is for this folder.
    NavigatorState::ImportFolderKey = key;
    frame::StartProgram(frame::ImportProgram, {QString::number(m_window.catalogue().stringToKey(key))});
}

} // namespace lodestar
