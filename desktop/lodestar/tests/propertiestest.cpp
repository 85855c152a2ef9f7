// The properties dialog of documents and templates, new templates from the
// blank document, and the import of documents and templates.
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/tests/maintenancefixture.h"
#include "desktop/lodestar/tfrmproperties.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lodestar;
using automation::Variant;

namespace {

const QByteArray Rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard Lease\\par}";

class PropertiesTest : public lodestartest::MaintenanceFixture
{
protected:
    void SetUp() override
    {
        MaintenanceFixture::SetUp();
        if (IsSkipped())
            return;
        NavigatorState::DeveloperMode = false;
        connection()
            ->Execute(quoted("UPDATE {Document} SET {Version} = 150, {Created} = ?, {LastUpdated} = ? WHERE {Id} = 2"),
                      {Variant::fromDate(created), Variant::fromDate(modified)});
    }
    // The documents of the template "Welcome Letter" listed.
    void listDocuments()
    {
        clickFolder("Documents");
        pressNode("Welcome Letter");
    }
    // The properties of the listed document with that title, in a dialog
    // the step drives.
    void documentProperties(std::function<void(TfrmProperties &)> step,
                            const QString &title = QStringLiteral("Welcome Letter to Ann Lee"))
    {
        QTreeWidget *list = window->lsvDocuments();
        const auto found = list->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        list->setCurrentItem(found.first());
        dialogs.next([step](QDialog &d) { step(static_cast<TfrmProperties &>(d)); });
        trigger("pmnuListProperties");
    }
    QString file(const char *name, const QByteArray &content)
    {
        QFile f(files.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }
    static QString shortDate(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

    const QDate created{2024, 2, 1};
    const QDate modified{2024, 3, 4};
    testsupport::TempDir files;
};

TEST_P(PropertiesTest, AnOrdinaryUserChangesTheStatusButNotTheNameAndSavingResetsTheVersion)
{
    open();
    listDocuments();
    documentProperties([&](TfrmProperties &p) {
        EXPECT_EQ(p.windowTitle(), "Properties");
        EXPECT_EQ(p.edtName()->text(), "Welcome Letter to Ann Lee");
        EXPECT_TRUE(p.edtName()->isReadOnly());
        EXPECT_FALSE(p.edtName()->hasFrame());
        EXPECT_EQ(p.edtDocumentType()->text(), "Document");
        EXPECT_EQ(p.edtLocationFolderName()->text(), "Welcome Letter to Ann Lee");
        EXPECT_EQ(p.edtCreated()->text(), shortDate(created));
        EXPECT_EQ(p.edtModified()->text(), shortDate(modified));
        EXPECT_EQ(p.edtVersionNumber()->text(), QLocale().toString(1.5));
        EXPECT_FALSE(p.chkDeleted()->isChecked());
        EXPECT_FALSE(p.chkComplete()->isChecked());
        EXPECT_FALSE(p.sdtIndex()->isVisible());
        EXPECT_EQ(p.cmdCancel()->text(), "Cancel");
        lodestartest::saveScreenshot(&p, QStringLiteral("lodestar-properties"));
        QTest::keyClicks(p.edtName(), "X");
        QTest::mouseClick(p.chkComplete(), Qt::LeftButton);
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(value("SELECT {Status} FROM {Document} WHERE {Id} = 2").toInt32(), 2);
    EXPECT_EQ(value("SELECT {Version} FROM {Document} WHERE {Id} = 2").toInt32(), 100);
    EXPECT_EQ(value("SELECT {Title} FROM {Document} WHERE {Id} = 2").toString(), "Welcome Letter to Ann Lee");
    EXPECT_EQ(value("SELECT {LastUpdated} FROM {Document} WHERE {Id} = 2").toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(lines(2), (QStringList{"Completed", ""})) << "the list filled again";

    // Deleted wins over Complete, which it disables; the document then
    // leaves the list.
    documentProperties([&](TfrmProperties &p) {
        EXPECT_EQ(p.edtVersionNumber()->text(), "1");
        EXPECT_TRUE(p.chkComplete()->isChecked());
        QTest::mouseClick(p.chkDeleted(), Qt::LeftButton);
        EXPECT_FALSE(p.chkComplete()->isEnabled());
        EXPECT_EQ(p.status(), 3);
        QTest::mouseClick(p.chkDeleted(), Qt::LeftButton);
        EXPECT_TRUE(p.chkComplete()->isEnabled());
        EXPECT_EQ(p.status(), 2);
        QTest::mouseClick(p.chkDeleted(), Qt::LeftButton);
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(value("SELECT {Status} FROM {Document} WHERE {Id} = 2").toInt32(), 3);
    EXPECT_EQ(lines(), QStringList{" Create New Welcome Letter"});

    // Listed again under Show Deleted, it is found and restored to In
    // Progress.
    trigger("mnuViewShowDeleted");
    documentProperties([&](TfrmProperties &p) {
        EXPECT_TRUE(p.chkDeleted()->isChecked());
        EXPECT_FALSE(p.chkComplete()->isChecked());
        QTest::mouseClick(p.chkDeleted(), Qt::LeftButton);
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(value("SELECT {Status} FROM {Document} WHERE {Id} = 2").toInt32(), 1);
}

TEST_P(PropertiesTest, TheMaintenanceUserRenamesAndCancelChangesNothing)
{
    NavigatorState::DeveloperMode = true;
    open();
    listDocuments();
    documentProperties([&](TfrmProperties &p) {
        EXPECT_FALSE(p.edtName()->isReadOnly());
        EXPECT_TRUE(p.edtName()->hasFrame());
        EXPECT_EQ(p.cmdCancel()->text(), "&Cancel");
        QTest::keyClicks(p.edtName(), " (copy)");
        QTest::mouseClick(p.chkDeleted(), Qt::LeftButton);
        QTest::mouseClick(p.cmdCancel(), Qt::LeftButton);
    });
    EXPECT_EQ(value("SELECT {Title} FROM {Document} WHERE {Id} = 2").toString(), "Welcome Letter to Ann Lee");
    EXPECT_EQ(value("SELECT {Status} FROM {Document} WHERE {Id} = 2").toInt32(), 1);
    EXPECT_EQ(value("SELECT {Version} FROM {Document} WHERE {Id} = 2").toInt32(), 150);

    documentProperties([&](TfrmProperties &p) {
        QTest::keyClicks(p.edtName(), " (signed)");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(value("SELECT {Title} FROM {Document} WHERE {Id} = 2").toString(), "Welcome Letter to Ann Lee (signed)");
    EXPECT_TRUE(lines().contains("Welcome Letter to Ann Lee (signed)"));
}

TEST_P(PropertiesTest, ANewTemplateIsACopyOfTheBlankDocumentAndNoneIsMadeWithoutIt)
{
    NavigatorState::DeveloperMode = true;
    // The navigator runs in the data folder, where the set-up writes it.
    QFile blank(QStringLiteral("Blank.doc"));
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    blank.write(Rtf);
    blank.close();
    open();
    clickFolder("Documents");
    const qint32 before = count("{Document} WHERE {Type} = 1");
    pressTree("Letters");
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProperties &>(d);
        EXPECT_TRUE(p.edtName()->text().isEmpty());
        EXPECT_TRUE(p.edtDocumentType()->text().isEmpty());
        QTest::keyClicks(p.edtName(), "Memo");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuTreeCreateTemplate");
    ASSERT_EQ(count("{Document} WHERE {Type} = 1"), before + 1);
    const QString memo = "{Document} WHERE {Title} = 'Memo'";
    EXPECT_EQ(value("SELECT {Parent} FROM " + memo).toInt32(), 2);
    EXPECT_EQ(value("SELECT {Status} FROM " + memo).toInt32(), 1);
    EXPECT_EQ(value("SELECT {Version} FROM " + memo).toInt32(), 100);
    EXPECT_EQ(value("SELECT {Created} FROM " + memo).toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(value("SELECT {Content} FROM " + memo).toBytes(), Rtf);
    ASSERT_NE(node("Letters"), nullptr);
    QStringList children;
    for (int i = 0; i < node("Letters")->childCount(); ++i)
        children << node("Letters")->child(i)->text(0);
    EXPECT_TRUE(children.contains("Memo")) << "the tree built again: " << children.join(", ").toStdString();
    EXPECT_EQ(children.size(), 2);

    // Without the blank document the box names it and nothing is added.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Blank.doc")));
    env.boxes.clear();
    pressTree("Letters");
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProperties &>(d);
        QTest::keyClicks(p.edtName(), "Notice");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(p.isVisible());
    });
    trigger("pmnuTreeCreateTemplate");
    ASSERT_EQ(env.boxes.count(), 1);
    EXPECT_TRUE(env.boxes.texts().first().contains("Blank.doc")) << env.boxes.texts().first().toStdString();
    EXPECT_EQ(count("{Document} WHERE {Type} = 1"), before + 1);
}

TEST_P(PropertiesTest, TemplatePropertiesShowAndKeepTheTemplateItself)
{
    NavigatorState::DeveloperMode = true;
    open();
    clickFolder("Documents");
    pressTree("Welcome Letter");
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProperties &>(d);
        EXPECT_EQ(p.edtName()->text(), "Welcome Letter");
        EXPECT_EQ(p.edtDocumentType()->text(), "Template");
        p.edtName()->selectAll();
        QTest::keyClicks(p.edtName(), "Welcome Note");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuTreeProperties");
    EXPECT_EQ(value("SELECT {Title} FROM {Document} WHERE {Id} = 1").toString(), "Welcome Note");
    EXPECT_EQ(value("SELECT {Version} FROM {Document} WHERE {Id} = 1").toInt32(), 100);
    EXPECT_EQ(count("{Document} WHERE {Type} = 1 AND {Parent} = 2"), 1) << "no template added";
    EXPECT_NE(node("Welcome Note"), nullptr);
}

TEST_P(PropertiesTest, AnImportedDocumentIsTitledWithItsPathAndOnlyRichTextIsStored)
{
    open();
    listDocuments();
    const qint32 before = count("{Document} WHERE {Type} = 0");

    // Cancel ends; a file the word engine cannot read is named and refused.
    trigger("mnuFileImportDocument");
    ASSERT_EQ(answers.files().size(), 1);
    EXPECT_TRUE(answers.files().first().filter.isEmpty());
    const QString text = file("notes.doc", "plain words\n");
    answers.answerNextFile(text);
    trigger("mnuFileImportDocument");
    ASSERT_EQ(env.boxes.count(), 1);
    EXPECT_EQ(env.boxes.shown().first().icon, frame::MessageIcon::Warning);
    EXPECT_TRUE(env.boxes.texts().first().contains(text)) << env.boxes.texts().first().toStdString();
    EXPECT_EQ(count("{Document} WHERE {Type} = 0"), before);

    const QString lease = file("Lease.doc", Rtf);
    answers.answerNextFile(lease);
    trigger("pmnuTreeUserImportDocument");
    ASSERT_EQ(count("{Document} WHERE {Type} = 0"), before + 1);
    const QString row = QStringLiteral("{Document} WHERE {Type} = 0 AND {Parent} = 1 AND {Title} = '%1'").arg(lease);
    EXPECT_EQ(value("SELECT {Status} FROM " + row).toInt32(), 1);
    EXPECT_EQ(value("SELECT {Version} FROM " + row).toInt32(), 100);
    EXPECT_EQ(value("SELECT {Content} FROM " + row).toBytes(), Rtf);
    EXPECT_EQ(value("SELECT {Created} FROM " + row).toDateTime().date(), QDate::currentDate());
    const int at = int(lines().indexOf(lease));
    ASSERT_GE(at, 0) << lines().join(" | ").toStdString();
    EXPECT_EQ(lines(2).at(at), "In Progress");
}

TEST_P(PropertiesTest, ImportTemplateStartsIntakeForADocumentFolderOnly)
{
    open();
    clickFolder("Documents");
    const struct
    {
        const char *node; // none: nothing selected
        const char *box;
    } cases[] = {
        {nullptr, "You must select a folder in which to import you template into."},
        {"Welcome Letter", "You must select a folder in which to import your template into."},
    };
    for (const auto &c : cases) {
        env.boxes.clear();
        if (c.node)
            pressNode(QString::fromLatin1(c.node));
        trigger("tbImport");
        EXPECT_EQ(env.boxes.texts(), QStringList{QString::fromLatin1(c.box)});
        EXPECT_EQ(env.boxes.shown().first().icon, frame::MessageIcon::Warning);
    }
    EXPECT_TRUE(env.launches.texts().isEmpty());
    env.boxes.clear();
    pressNode("Letters");
    trigger("mnuFileImportTemplate");
    EXPECT_EQ(env.boxes.count(), 0);
    EXPECT_EQ(env.launches.texts(), QStringList{"Intake.exe 2"});
    EXPECT_EQ(NavigatorState::ImportFolderKey, "FOID=00000002");
}

TARVEL_INSTANTIATE_ENGINES(PropertiesTest);

} // namespace
