// Reports as a user builds them in the window: a template, its fields and
// their order, saved into the report file (read back by python3-olefile),
// opened again, previewed and exported to a sheet (read back by
// python3-openpyxl).
#include "desktop/companions/tabulon/tests/tabulontest.h"

#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "platform/spreadsheet/sheet.h"
#include "testsupport/core/pythonreader.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tabulon::testing {
namespace {

const QString reportClass = QStringLiteral("20CCD061-32CE-11D3-B5AD-00C0DFE69018");

QStringList texts(QTreeWidget *list, int column = 0)
{
    QStringList all;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        all << list->topLevelItem(i)->text(column);
    return all;
}

class ReportTest : public TabulonTest
{
protected:
    void SetUp() override
    {
        TabulonTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QString why;
        for (const char *module : {"olefile", "openpyxl"})
            if (!testsupport::PythonReader::hasModule(QLatin1String(module), &why))
                TARVEL_MISSING(why.toStdString());
    }
};

TEST_P(ReportTest, SavedOpenedPreviewedAndExported)
{
    insertSample();
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    {
        const auto window = start();
        EXPECT_EQ(texts(window->templateList()),
                  QStringList({"Leave Request", "Order Enquiry", "Supply Contract", "Welcome Letter"}));
        // No title shows cut short.
        for (int c = 0; c < 2; ++c) {
            QTreeWidget *list = window->templateList();
            const int shown = list->columnWidth(c);
            list->resizeColumnToContents(c);
            EXPECT_EQ(shown, list->columnWidth(c)) << "column " << c << " fits its texts";
        }
        EXPECT_FALSE(window->saveAction()->isEnabled());
        newReport(*window, QStringLiteral("Leave Q3"));
        EXPECT_TRUE(window->saveAction()->isEnabled());

        // A new report before Save: its six first streams.
        QJsonObject file = readWithOlefile(reportFile());
        ASSERT_FALSE(file.contains(u"error"_qs)) << file.value(u"error"_qs).toString().toStdString();
        EXPECT_EQ(file.value(u"storages"_qs).toObject().value(u"Leave Q3"_qs).toString(), reportClass);
        QJsonObject streams = file.value(u"streams"_qs).toObject();
        EXPECT_EQ(streams.value(u"Leave Q3/DateCreated"_qs).toString(), today);
        EXPECT_EQ(streams.value(u"Leave Q3/DateModified"_qs).toString(), today);
        for (const char *name : {"TemplateID", "SelectedFields", "OrderedFields"})
            EXPECT_EQ(streams.value(u"Leave Q3/"_qs + QLatin1String(name)).toString(), u"0") << name;
        EXPECT_EQ(streams.value(u"Leave Q3/ReportTitle"_qs).toString(), u"none");

        chooseTemplate(*window, QStringLiteral("Leave Request"));
        window->pages()->setCurrentIndex(TMainForm::FieldsPage);
        ASSERT_EQ(window->pages()->currentIndex(), TMainForm::FieldsPage) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(texts(window->fieldList()), QStringList({"Employee", "FromDate", "ToDate"}));
        doubleClick(window->fieldList(), QStringLiteral("Employee"));
        doubleClick(window->fieldList(), QStringLiteral("ToDate"));
        EXPECT_EQ(texts(window->fieldList(), 1), QStringList({"Yes", "", "Yes"}));
        window->pages()->setCurrentIndex(TMainForm::OrderPage);
        EXPECT_EQ(texts(window->orderList()), QStringList({"Employee", "ToDate"}));
        window->orderList()->setCurrentItem(window->orderList()->topLevelItem(1));
        EXPECT_FALSE(window->button(QStringLiteral("Move &Down"))->isEnabled());
        window->button(QStringLiteral("Move &Up"))->click();
        EXPECT_EQ(texts(window->orderList()), QStringList({"ToDate", "Employee"}));
        EXPECT_EQ(window->orderList()->currentItem(), window->orderList()->topLevelItem(0));

        window->pages()->setCurrentIndex(TMainForm::PreviewPage);
        window->titleEdit()->setText(QStringLiteral("  Leave in Q3"));
        EXPECT_EQ(texts(window->preview(), 1), QStringList{"14 August"});
        EXPECT_EQ(texts(window->preview(), 2), QStringList{"John Smith"});
        EXPECT_EQ(window->preview()->columnWidth(0), 32);
        EXPECT_EQ(window->titleEdit()->width(), window->titleGroup()->width() - 25);
        saveScreenshot(window.get(), QStringLiteral("tabulon-preview"));
        window->saveAction()->trigger();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();

        file = readWithOlefile(reportFile());
        streams = file.value(u"streams"_qs).toObject();
        EXPECT_EQ(streams.value(u"Leave Q3/TemplateID"_qs).toString(), u"3");
        EXPECT_EQ(streams.value(u"Leave Q3/ReportTitle"_qs).toString(), u"  Leave in Q3");
        EXPECT_EQ(streams.value(u"Leave Q3/SelectedFields"_qs).toString(), u"Employee\r\nToDate\r\n");
        EXPECT_EQ(streams.value(u"Leave Q3/OrderedFields"_qs).toString(), u"ToDate#3\r\nEmployee#1\r\n");
        EXPECT_EQ(streams.value(u"Leave Q3/DateModified"_qs).toString(), today);

        window->close();
    }

    // A new run opens it again as it was saved.
    const auto window = start();
    openReport(*window, QStringLiteral("Leave Q3"));
    ASSERT_EQ(dialogs.captions().value(0), u"Open Report");
    EXPECT_TRUE(window->saveAction()->isEnabled());
    EXPECT_EQ(window->templateList()->currentItem()->text(0), u"Leave Request");
    EXPECT_EQ(texts(window->fieldList(), 1), QStringList({"Yes", "", "Yes"}));
    EXPECT_EQ(texts(window->orderList()), QStringList({"ToDate", "Employee"}));
    EXPECT_EQ(window->titleEdit()->text(), u"  Leave in Q3");
    window->pages()->setCurrentIndex(TMainForm::PreviewPage);
    ASSERT_EQ(window->pages()->currentIndex(), TMainForm::PreviewPage) << boxes.texts().join(u'|').toStdString();

    window->button(QStringLiteral("&Export"))->click();
    ASSERT_TRUE(window->sheet());
    const QString sheet = window->sheet()->Application().lastFile();
    ASSERT_TRUE(QFile::exists(sheet)) << sheet.toStdString();
    const testsupport::PythonRun run = testsupport::PythonReader::run(QStringLiteral(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = [c.value, c.data_type, bool(c.font.b), float(c.font.sz or 0)]
print(json.dumps(cells))
)"),
                                                                      {sheet});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    const QJsonObject cells = QJsonDocument::fromJson(run.output.toUtf8()).object();
    EXPECT_EQ(cells.value(u"A1"_qs).toArray(), QJsonArray({"  Leave in Q3", "s", true, 12.0}));
    EXPECT_EQ(cells.value(u"A3"_qs).toArray().at(0).toString(), u"ToDate");
    EXPECT_TRUE(cells.value(u"B3"_qs).toArray().at(2).toBool());
    EXPECT_EQ(cells.value(u"A5"_qs).toArray().at(0).toString(), u"14 August");
    EXPECT_EQ(cells.value(u"B5"_qs).toArray().at(0).toString(), u"John Smith");
    EXPECT_EQ(cells.size(), 5) << run.output.toStdString();
    QFile::remove(sheet);
}

TEST_P(ReportTest, PagesRefuseWhatTheyCannotShow)
{
    insertSample();
    // A template without documents (one without fields is not listed with
    // its fields at all).
    execute(QStringLiteral("Insert Into Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, Parent) "
                           "Values (31, 'Unused', 1, 1, 1, 1, 1, 1)"));
    execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, "
                           "MasterRecordId, PartyId, Prompt, Comment, Bookmark, Value, Parent) "
                           "Values (1, 31, 1, 0, 0, 0, 0, 'Cost #1', '', 'Cost', '', 0)"));
    const auto window = start();
    struct Case
    {
        const char *what;
        QString title; // empty: no row chosen
        int to;
        int lands;
        QString message;
    };
    for (const Case &c : {
             Case{"no row", QString(), TMainForm::FieldsPage, TMainForm::TemplatesPage, "Please Select A Template."},
             Case{"no documents", "Unused", TMainForm::FieldsPage, TMainForm::FieldsPage,
                  "This Template Has No Documents To Report On."},
             Case{"no fields chosen", "Unused", TMainForm::PreviewPage, TMainForm::FieldsPage,
                  " Please select some fields."},
         }) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        window->pages()->setCurrentIndex(TMainForm::TemplatesPage);
        boxes.clear();
        window->templateList()->clearSelection();
        if (!c.title.isEmpty())
            chooseTemplate(*window, c.title);
        window->pages()->setCurrentIndex(c.to);
        EXPECT_EQ(window->pages()->currentIndex(), c.lands);
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
    }
    // A name holding "#" reads back whole.
    chooseTemplate(*window, QStringLiteral("Unused"));
    window->pages()->setCurrentIndex(TMainForm::FieldsPage);
    doubleClick(window->fieldList(), QStringLiteral("Cost #1"));
    window->pages()->setCurrentIndex(TMainForm::OrderPage);
    newReport(*window, QStringLiteral("Costs"));
    window->saveAction()->trigger();
    openReport(*window, QStringLiteral("Costs"));
    ASSERT_EQ(window->orderList()->topLevelItemCount(), 1);
    EXPECT_EQ(window->orderList()->topLevelItem(0)->text(0), u"Cost #1");
    EXPECT_EQ(window->orderList()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
}

TEST_P(ReportTest, ReportNamesTheFileCanHold)
{
    const auto window = start();
    answers.answerNextInput(QStringLiteral("Twenty-one characters"));
    answers.answerNextInput(QStringLiteral("a/b"));
    answers.answerNextInput(QStringLiteral("Exactly twenty chars"));
    window->newAction()->trigger();
    EXPECT_EQ(answers.inputs().size(), 3);
    EXPECT_EQ(answers.inputs().value(0).caption, u"New Report");
    EXPECT_EQ(answers.inputs().value(0).prompt, u"Report Name?");
    EXPECT_EQ(boxes.texts(),
              QStringList({"That name is too long. Max 20 letters.", "A report name cannot hold \\ / : or !"}));
    EXPECT_EQ(window->reportName(), u"Exactly twenty chars");
    boxes.clear();
    newReport(*window, QStringLiteral("EXACTLY twenty CHARS"));
    EXPECT_EQ(boxes.texts(), QStringList{"A report already exists with that name!"});

    // A report never saved is not opened; deleting the open one closes it.
    openReport(*window, QStringLiteral("Exactly twenty chars"));
    EXPECT_FALSE(window->saveAction()->isEnabled());
    newReport(*window, QStringLiteral("Second"));
    boxes.answerNext(frame::MessageButton::Yes);
    dialogs.next([](QDialog &dialog) {
        auto &form = static_cast<TOpenForm &>(dialog);
        EXPECT_EQ(texts(form.list()), QStringList({"Second", "Exactly twenty chars"}));
        form.list()->setCurrentItem(form.list()->topLevelItem(0));
        form.deleteButton()->click();
        EXPECT_EQ(texts(form.list()), QStringList({"Exactly twenty chars"}));
        dialog.reject();
    });
    window->openAction()->trigger();
    EXPECT_FALSE(window->saveAction()->isEnabled());
    EXPECT_TRUE(window->reportName().isEmpty());
}

TEST_P(ReportTest, AReportFileThatDoesNotOpenIsLeftAsItIs)
{
    QFile damaged(reportFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a compound file");
    damaged.close();
    const auto window = start();
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().first().contains(reportFile())) << boxes.texts().first().toStdString();
    for (QAction *action : {window->newAction(), window->openAction(), window->saveAction()})
        EXPECT_FALSE(action->isEnabled());
    window->close();
    QFile again(reportFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("not a compound file"));
}

TEST_P(ReportTest, TheNoticeShowsOnActivationUntilTicked)
{
    QFile::remove(folder().path() + QStringLiteral("/ShowRep.txt"));
    dialogs.next([](QDialog &dialog) { dialog.reject(); });
    dialogs.next([](QDialog &dialog) {
        static_cast<frame::TInfoForm &>(dialog).CheckBox1()->setChecked(true);
        dialog.accept();
    });
    const auto window = start();
    QTest::qWait(100);
    EXPECT_EQ(dialogs.count(), 1);
    // Activated again by the user: shown again, ticked this time.
    QEvent activate(QEvent::WindowActivate);
    QTest::qWait(600);
    QCoreApplication::sendEvent(window.get(), &activate);
    QTest::qWait(100);
    EXPECT_EQ(dialogs.count(), 2);
    QFile marker(folder().path() + QStringLiteral("/ShowRep.txt"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("YES\r\n"));
    QTest::qWait(600);
    QCoreApplication::sendEvent(window.get(), &activate);
    QTest::qWait(100);
    EXPECT_EQ(dialogs.count(), 2);
}

TEST_P(ReportTest, OpenAndExportEdgeCases)
{
    insertSample();
    // A second field of one name on the leave request.
    execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, "
                           "MasterRecordId, PartyId, Prompt, Comment, Bookmark, Value, Parent) "
                           "Values (4, 3, 5, 0, 0, 0, 0, 'Employee', '', 'Employee2', '', 0)"));
    {
        // Reports written beforehand: one on a template that is gone.
        std::unique_ptr<docfile::TDocFileStorage> root = openReportFile(reportFile(), nullptr);
        ASSERT_TRUE(root);
        for (const auto &[name, id] : {std::pair{QStringLiteral("Gone"), 99}, {QStringLiteral("Twice"), 3}}) {
            std::unique_ptr<docfile::TDocFileStorage> report = createReport(*root, name);
            ASSERT_TRUE(report);
            Report content;
            content.templateId = id;
            content.selectedFields = QStringList{QStringLiteral("Employee")};
            content.orderedFields = {{QStringLiteral("Employee"), 1}};
            QString error;
            ASSERT_TRUE(saveReport(*root, *report, content, &error)) << error.toStdString();
        }
    }
    const auto window = start();
    openReport(*window, QStringLiteral("Gone"));
    EXPECT_EQ(boxes.texts(), QStringList{"This Template Has No Fields To Report On."});
    EXPECT_FALSE(window->saveAction()->isEnabled());
    EXPECT_EQ(window->fieldList()->topLevelItemCount(), 0);

    // Of two rows of one name only the first is marked.
    openReport(*window, QStringLiteral("Twice"));
    EXPECT_EQ(texts(window->fieldList()), QStringList({"Employee", "FromDate", "ToDate", "Employee"}));
    EXPECT_EQ(texts(window->fieldList(), 1), QStringList({"Yes", "", "", ""}));

    // Select All alone leaves the order as it was: only a double-click
    // makes the Field Order page fill again.
    window->pages()->setCurrentIndex(TMainForm::FieldsPage);
    window->button(QStringLiteral("Select &All"))->click();
    EXPECT_EQ(texts(window->fieldList(), 1), QStringList({"Yes", "Yes", "Yes", "Yes"}));
    window->pages()->setCurrentIndex(TMainForm::OrderPage);
    EXPECT_EQ(texts(window->orderList()), QStringList{"Employee"});
    window->pages()->setCurrentIndex(TMainForm::FieldsPage);
    window->button(QStringLiteral("&Un-Select All"))->click();
    doubleClick(window->fieldList(), QStringLiteral("FromDate"));
    window->pages()->setCurrentIndex(TMainForm::OrderPage);
    EXPECT_EQ(texts(window->orderList()), QStringList{"FromDate"});

    // An empty title is an empty first cell.
    boxes.clear();
    window->titleEdit()->clear();
    window->pages()->setCurrentIndex(TMainForm::PreviewPage);
    window->button(QStringLiteral("&Export"))->click();
    ASSERT_TRUE(window->sheet());
    EXPECT_EQ(window->sheet()->Application().Cells(1, 1).Value(), QString());
    EXPECT_EQ(window->sheet()->Application().Cells(3, 1).Value(), u"FromDate");
    EXPECT_EQ(window->sheet()->Application().Cells(5, 1).Value(), u"1 August");
    QFile::remove(window->sheet()->Application().lastFile());

    // The template's properties.
    window->pages()->setCurrentIndex(TMainForm::TemplatesPage);
    dialogs.next([](QDialog &dialog) {
        auto &form = static_cast<TFormProperties &>(dialog);
        EXPECT_EQ(form.windowTitle(), u"Template Properties");
        EXPECT_EQ(form.title()->text(), u"Leave Request");
        EXPECT_EQ(form.fields()->text(), u"4");
        EXPECT_EQ(form.documents()->text(), u"1");
        saveScreenshot(&dialog, QStringLiteral("tabulon-properties"));
        dialog.accept();
    });
    window->button(QStringLiteral("&Properties"))->click();
    EXPECT_EQ(dialogs.captions().last(), u"Template Properties");

    frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Sample Trading"));
    dialogs.next([](QDialog &dialog) {
        auto &about = static_cast<frame::TAboutForm &>(dialog);
        EXPECT_EQ(about.lblProductTitle()->text(), u"Report Builder");
        EXPECT_EQ(about.lblProductVersion()->text(), u"1.0");
        dialog.accept();
    });
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == u"&About...")
            action->trigger();
    EXPECT_EQ(dialogs.captions().last(), u"About Tarvel Report Builder");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

SERVICE_ON_EVERY_ENGINE(ReportTest);

} // namespace
} // namespace tabulon::testing
