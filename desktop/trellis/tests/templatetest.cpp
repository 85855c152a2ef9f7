// The template builder's window as the start makes it for "BuildTemplate":
// its caption and group lists from the sample data, the ends of its
// creation, the read-only template, OK only at a whole 100 and the change
// report when it goes.
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/trellis/programstart.h"
#include "desktop/trellis/tests/trellistest.h"
#include "desktop/trellis/ttemplateform.h"
#include "testsupport/core/tempruntimedir.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using frame::MessageIcon;
using trellis::ProgramStart;
using trellis::TTemplateForm;
using trellistest::TrellisTest;

QStringList words(const char *line)
{
    return QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
}

QStringList row(const QTreeWidget *list, int index)
{
    QStringList cells;
    const QTreeWidgetItem *item = list->topLevelItem(index);
    for (int c = 0; item && c < list->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

class TemplateTest : public TrellisTest
{
protected:
    testsupport::TempRuntimeDir m_runtime;
};

TEST_F(TemplateTest, TheTemplateShowsItsGroupsAndTheOthersItCouldAttach)
{
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
    TTemplateForm *form = start.templateForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    EXPECT_EQ(form->recordId(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Appraisal Template [Annual Review]"));
    // Title, weight, then the hidden text and line ids.
    ASSERT_EQ(form->attachedGroups()->topLevelItemCount(), 1);
    EXPECT_EQ(row(form->attachedGroups(), 0), (QStringList{"Working with others", "1", "1", "1"}));
    EXPECT_TRUE(form->attachedGroups()->isColumnHidden(2) && form->attachedGroups()->isColumnHidden(3));
    // The other template's group, with that template's title.
    ASSERT_EQ(form->availableGroups()->topLevelItemCount(), 1);
    EXPECT_EQ(row(form->availableGroups(), 0), (QStringList{"Working with others", "1", "4", "(End of Probation)"}));
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("Total weighting for this template: 1%"));
    for (const char *caption : {"&New", "&Remove", "&Attach", "&Weightings", "&Questions", "&Delete", "&Set Order"})
        EXPECT_TRUE(form->button(QString::fromLatin1(caption))->isEnabled()) << caption;
    EXPECT_EQ(form->button(QStringLiteral("&OK"))->toolTip(), QStringLiteral("Exit program"));
    form->show();
    ASSERT_TRUE(form->grab().save(QDir::current().filePath(QStringLiteral("trellis-template.png"))));

    // OK keeps the window until the weightings make 100.
    form->button(QStringLiteral("&OK"))->click();
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_boxes.shown()[0].text, TTemplateForm::NotAWhole);
    EXPECT_TRUE(form->isVisible());
    execute(QStringLiteral("UPDATE AppraisalDetail SET Weighting = 100 WHERE Id = 1"));
    start.lists()->appraisalList.call("Destroy");
    start.lists()->appraisalList.call("Create");
    start.lists()->appraisalList.let("ListType", 1);
    start.lists()->appraisalList.let("LoadAll", true);
    start.lists()->appraisalList.call("Load");
    TTemplateForm again(start.commandLine(), *start.lists());
    EXPECT_EQ(again.totalWeighting(), 100);
    again.show();
    again.button(QStringLiteral("&OK"))->click();
    EXPECT_EQ(m_boxes.shown().size(), 1);
    EXPECT_FALSE(again.isVisible());
}

TEST_F(TemplateTest, CreationEndsAndTheReadOnlyTemplate)
{
    struct Case
    {
        const char *line;
        MessageIcon icon;
        QString text;
        QString caption;
    };
    const Case cases[] = {
        {"BuildTemplate", MessageIcon::None, TTemplateForm::NoTemplateId, QString()},
        {"BuildTemplate 99 0", MessageIcon::Information, TTemplateForm::NoSuchTemplate,
         QStringLiteral("Appraisal Template [-EMPTY-]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        m_boxes.clear();
        ProgramStart start;
        ASSERT_TRUE(start.start(words(c.line)));
        ASSERT_EQ(m_boxes.shown().size(), 1);
        EXPECT_EQ(m_boxes.shown()[0].icon, c.icon);
        EXPECT_EQ(m_boxes.shown()[0].text, c.text);
        EXPECT_EQ(start.templateForm()->windowTitle(), c.caption);
        EXPECT_EQ(start.templateForm()->attachedGroups()->topLevelItemCount(), 0);
    }

    execute(QStringLiteral("UPDATE Appraisal SET ReadOnly = 1 WHERE Id = 2"));
    m_boxes.clear();
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 2 0")));
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    const TTemplateForm *form = start.templateForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Appraisal Template [End of Probation] READ ONLY "));
    EXPECT_EQ(form->attachedGroups()->topLevelItemCount(), 1);
    for (const char *caption : {"&New", "&Remove", "&Attach", "&Weightings", "&Questions", "&Delete", "&Set Order"})
        EXPECT_FALSE(form->button(QString::fromLatin1(caption))->isEnabled()) << caption;
    EXPECT_TRUE(form->button(QStringLiteral("&OK"))->isEnabled());
}

TEST_F(TemplateTest, TheWindowsEndTellsTheNavigator)
{
    QWidget navigator;
    navigator.setWindowTitle(frame::NavigatorCaption);
    auto *receiver = new frame::WindowReceiver(&navigator, QStringLiteral("TfrmMain"));
    ASSERT_TRUE(receiver->isRegistered());
    QList<quint32> received;
    receiver->setHandler([&](const shell::WindowMessage &m) {
        received << m.message;
        return qint64(0);
    });
    {
        ProgramStart start;
        ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
        EXPECT_TRUE(received.isEmpty());
    }
    EXPECT_EQ(received, QList<quint32>{frame::WM_APPRAISALS_CHANGED});
}

} // namespace
