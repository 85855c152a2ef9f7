#include "desktop/companions/tabulon/tests/tabulontest.h"

#include "platform/shell/desktopopener.h"
#include "testsupport/core/pythonreader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tabulon::testing {

void TabulonTest::SetUp()
{
    ByIdTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    shell::DesktopOpener::setCommand({QStringLiteral("/bin/true")});
    // The notice has been seen: the cases about it remove the marker.
    QFile marker(folder().path() + QStringLiteral("/ShowRep.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("YES\r\n");
}

void TabulonTest::TearDown()
{
    shell::DesktopOpener::setCommand({});
    QLocale::setDefault(QLocale::system());
    ByIdTest::TearDown();
}

std::unique_ptr<TMainForm> TabulonTest::start()
{
    auto window = std::make_unique<TMainForm>(folder().path());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

QString TabulonTest::reportFile() const
{
    return folder().path() + QStringLiteral("/TABULON.VRD");
}

QTreeWidgetItem *TabulonTest::row(QTreeWidget *list, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    ADD_FAILURE() << "no row " << text.toStdString();
    return nullptr;
}

void TabulonTest::doubleClick(QTreeWidget *list, const QString &text)
{
    QTreeWidgetItem *item = row(list, text);
    if (!item)
        return;
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void TabulonTest::chooseTemplate(TMainForm &window, const QString &title)
{
    window.pages()->setCurrentIndex(TMainForm::TemplatesPage);
    QTreeWidgetItem *item = row(window.templateList(), title);
    if (!item)
        return;
    const QPoint at = window.templateList()->visualItemRect(item).center();
    QTest::mouseClick(window.templateList()->viewport(), Qt::LeftButton, {}, at);
}

void TabulonTest::newReport(TMainForm &window, const QString &name)
{
    answers.answerNextInput(name);
    window.newAction()->trigger();
}

void TabulonTest::openReport(TMainForm &window, const QString &name)
{
    dialogs.next([name](QDialog &dialog) {
        auto &form = static_cast<TOpenForm &>(dialog);
        for (int i = 0; i < form.list()->topLevelItemCount(); ++i)
            if (form.list()->topLevelItem(i)->text(0) == name)
                form.list()->setCurrentItem(form.list()->topLevelItem(i));
        form.openButton()->click();
    });
    window.openAction()->trigger();
}

QJsonObject readWithOlefile(const QString &path)
{
    const testsupport::PythonRun run = testsupport::PythonReader::run(QStringLiteral(R"(
import json, sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
out = {"storages": {"": ole.root.clsid}, "streams": {}}
for entry in ole.listdir(streams=True, storages=True):
    path = "/".join(entry)
    if ole.get_type(entry) == olefile.STGTY_STORAGE:
        out["storages"][path] = ole.getclsid(entry)
    else:
        out["streams"][path] = ole.openstream(entry).read().decode("cp1252")
print(json.dumps(out))
)"),
                                                                      {path});
    if (!run.ok())
        return {{QStringLiteral("error"), run.errors}};
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

} // namespace tabulon::testing
