// What the navigator shows, free of widgets: the products, the folder tree
// of a top-level folder and the item list of every kind of node, read from
// the data services by class id on both engines; and the command-state and
// layout tables.
#include "desktop/lodestar/catalogue.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/lodestar/tests/navigatorfixtures.h"
#include "testsupport/core/qtprinters.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace lodestar;

namespace {

class CatalogueTest : public lodestartest::CatalogueFixture
{};

TEST_P(CatalogueTest, ProductsAndTheirTopLevelFoldersInTheListsOrder)
{
    QStringList products;
    for (const CatalogueEntry &p : catalogue.products())
        products << p.key + " " + p.title;
    EXPECT_EQ(products, (QStringList{"PRID=00000001 Sample Product", "PRID=00000002 R&D Pack"}));
    QStringList folders;
    for (const CatalogueEntry &f : catalogue.topFolders(productKey(1)))
        folders << f.title;
    EXPECT_EQ(folders, (QStringList{"Documents", "Contacts", "Appraisals", "Tasks", "Appraisal Templates",
                                    "Organisations", "Employees"}));
    EXPECT_EQ(catalogue.removeUnderScores("R&D Pack"), "R&&D Pack");
    EXPECT_EQ(catalogue.stringToKey(productKey(2)), 2);
}

TEST_P(CatalogueTest, TheItemListOfEveryKindOfNode)
{
    const QLocale locale;
    const auto shortDate = [&](int y, int m, int d) { return locale.toString(QDate(y, m, d), QLocale::ShortFormat); };
    const struct
    {
        int kind;
        QString key;
        int layout;
        QList<QStringList> lines; // texts, then the id as the last entry
        int lineKind;
    } cases[] = {
        {frame::kindEmployees, {}, 4, {{"Smith", "John", "", "3"}}, frame::kindEmployees},
        {frame::kindContacts, {}, 3, {{"Lee", "Ann", "2"}}, frame::kindContacts},
        {frame::kindOrganisations, {}, 5, {{"Sample Trading Ltd", "1"}}, frame::kindOrganisations},
        {frame::kindTasks,
         {},
         2,
         {{"Call Sample Trading about the renewal", "In Progress", "Normal", shortDate(2027, 1, 15),
           shortDate(2026, 12, 1), "101"},
          {"Book the meeting room", "Overdue", "High", shortDate(2026, 12, 9), shortDate(2026, 12, 2), "102"}},
         frame::kindTasks},
        {frame::kindAppraisalTemplates, {}, 7, {}, frame::kindAppraisalTemplates},
        {frame::kindAppraisals, {}, 6, {}, frame::kindAppraisals},
    };
    for (const auto &c : cases) {
        const ListContents contents = catalogue.itemList(c.kind, c.key, "Node", false);
        EXPECT_EQ(contents.layout, c.layout) << c.kind;
        EXPECT_FALSE(contents.showPicture);
        ASSERT_EQ(contents.lines.size(), (c.lines.isEmpty() ? 1 : c.lines.size()) + 1) << c.kind;
        for (qsizetype i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(contents.lines[i].texts + QStringList{contents.lines[i].id}, c.lines[i]) << c.kind;
            EXPECT_EQ(contents.lines[i].kind, c.lineKind);
        }
        EXPECT_EQ(contents.lines.last().kind, kindCreateNew);
        EXPECT_EQ(contents.lines.last().texts, QStringList{" Create New Node"});
        EXPECT_EQ(contents.lines.last().id, QString());
    }

    // An appraisal line and a template line: the person, the template, the
    // period and the status; an unset date is an empty cell.
    const ListContents appraisals = catalogue.itemList(frame::kindAppraisals, {}, "A", false);
    ASSERT_EQ(appraisals.lines.size(), 2);
    const QStringList appraisal = appraisals.lines[0].texts;
    ASSERT_EQ(appraisal.size(), 6);
    EXPECT_EQ(appraisal.mid(0, 4),
              (QStringList{"John Smith", "Annual Review 2026", shortDate(2026, 1, 1), shortDate(2026, 12, 31)}));
    EXPECT_EQ(appraisals.lines[0].id, "102");
    EXPECT_EQ(appraisals.lines[0].dates.value(2), QDate(2026, 1, 1));
    const ListContents templates = catalogue.itemList(frame::kindAppraisalTemplates, {}, "T", false);
    ASSERT_EQ(templates.lines.size(), 2);
    EXPECT_EQ(templates.lines[0].texts.value(0), "Annual Review");
    EXPECT_EQ(templates.lines[0].id, "101");
}

TEST_P(CatalogueTest, ATemplatesDocumentsWithAndWithoutTheDeletedOnes)
{
    const ListContents shown = catalogue.itemList(frame::kindTemplate, templateKey(1), "Welcome Letter", false);
    EXPECT_EQ(shown.layout, 1);
    QStringList titles;
    for (const ListLine &l : shown.lines)
        titles << l.texts.value(0) + "|" + l.texts.value(2) + "|" + l.id;
    EXPECT_EQ(titles,
              (QStringList{"Welcome Letter to Ann Lee|In Progress|DOID=00000002", " Create New Welcome Letter||"}));
    const ListContents all = catalogue.itemList(frame::kindTemplate, templateKey(1), "Welcome Letter", true);
    ASSERT_EQ(all.lines.size(), 3);
    EXPECT_EQ(all.lines[0].texts.value(0), "Old Letter");
    EXPECT_EQ(all.lines[0].texts.value(2), "Deleted");

    // An empty template: the "Create New" line alone.
    const ListContents empty = catalogue.itemList(frame::kindTemplate, templateKey(201), "Zeta", false);
    ASSERT_EQ(empty.lines.size(), 1);
    EXPECT_EQ(empty.lines[0].texts, QStringList{" Create New Zeta"});
}

TEST_P(CatalogueTest, ADocumentFolderListsItsTemplateChildrenOrShowsThePicture)
{
    const ListContents withTemplates = catalogue.itemList(frame::kindFolder, folderKey(2), "Letters", false, true,
                                                          {{"Welcome Letter", templateKey(1)}});
    EXPECT_FALSE(withTemplates.showPicture);
    EXPECT_EQ(withTemplates.layout, 0);
    ASSERT_EQ(withTemplates.lines.size(), 1) << "no Create New line";
    EXPECT_EQ(withTemplates.lines[0].kind, frame::kindTemplate);
    EXPECT_EQ(withTemplates.lines[0].id, templateKey(1));
    EXPECT_TRUE(catalogue.itemList(frame::kindFolder, folderKey(207), "Archive", false, true, {}).showPicture);
    EXPECT_TRUE(catalogue.itemList(frame::kindFolder, folderKey(208), "Old", false, false, {}).showPicture);
    EXPECT_EQ(catalogue.itemList(frame::kindDocument, {}, "x", false).error, "Documents should not be in Folders List");
    EXPECT_EQ(catalogue.itemList(42, {}, "x", false).error, "Case not accounted for");
}

TARVEL_INSTANTIATE_ENGINES(CatalogueTest);

TEST(CommandStateTest, ByTheSelectedTreeNode)
{
    const auto open = [] {
        CommandState s;
        s.open = s.importDocument = true;
        return s;
    }();
    const auto create = [] {
        CommandState s;
        s.create = true;
        return s;
    }();
    EXPECT_EQ(CommandsForNode(-1), CommandState{});
    EXPECT_EQ(CommandsForNode(frame::kindFolder), CommandState{});
    EXPECT_EQ(CommandsForNode(frame::kindTemplate), open);
    for (int kind : {5, 6, 7, 8, 9, 10})
        EXPECT_EQ(CommandsForNode(kind), create) << kind;
    for (int kind : {1, 3, 4, 11})
        EXPECT_TRUE(CommandsForNode(kind).unknownKind) << kind;
}

TEST(CommandStateTest, ByTheSelectedListLine)
{
    const auto state = [](std::initializer_list<bool CommandState::*> on) {
        CommandState s;
        for (auto flag : on)
            s.*flag = true;
        return s;
    };
    using S = CommandState;
    const struct
    {
        int kind;
        bool showDeleted;
        CommandState expected;
    } cases[] = {
        {-1, true, S{}},
        {2, true, state({&S::open})},
        {3, false, state({&S::open, &S::del, &S::rename, &S::properties})},
        {3, true, state({&S::open, &S::del, &S::rename, &S::properties, &S::restore})},
        {4, true, state({&S::create})},
        {5, true, state({&S::open, &S::del})},
        {6, false, state({&S::open, &S::del})},
        {7, true, state({&S::open, &S::del, &S::restore})},
        {8, true, state({&S::open, &S::del, &S::restore})},
        {9, false, state({&S::open, &S::del})},
        {10, true, state({&S::open, &S::del, &S::restore})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommandsForLine(c.kind, c.showDeleted), c.expected) << c.kind << " " << c.showDeleted;
    EXPECT_TRUE(CommandsForLine(0, false).unknownKind);
}

TEST(LayoutTest, TheNineLayouts)
{
    const QList<QStringList> layouts{
        {"Name"},
        {"Name", "Modified", "Status"},
        {"Subject", "Status", "Priority", "Due Date", "Start Date"},
        {"Last Name", "First Name"},
        {"Last Name", "First Name", "Job Title"},
        {"Organisation"},
        {"Employee", "Template", "From", "To", "Status", "Modified"},
        {"Name", "Status", "Modified"},
        {"Name"},
    };
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(LayoutColumns(i), layouts[i]) << i;
}

} // namespace
