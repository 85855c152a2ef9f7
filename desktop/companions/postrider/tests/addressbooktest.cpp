// The address book over the contact service's parties, and the attachment
// list of the main window.
#include "desktop/companions/postrider/tests/postridertest.h"

#include "testsupport/core/tempdir.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace postrider::testing {
namespace {

using AddressBook = PostriderTest;

// Each row of a list as "name|first path".
QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows;
}

void doubleClick(QTreeWidget *list, int row)
{
    // As a user double-clicks: a click, then the second press.
    const QPoint centre = list->visualItemRect(list->topLevelItem(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

class AddressBookWithContacts : public AddressBook
{
protected:
    void SetUp() override
    {
        AddressBook::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        storeSettings(QStringLiteral("Zoe"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"), 25);
        insertContact(1, QStringLiteral("Ann Lee"), {u"ann@example.org"_qs, u"ann.home@example.net"_qs});
        insertContact(2, QStringLiteral("Bob Without Paths"), {});
        insertContact(3, QStringLiteral("Carl Deleted"), {u"carl@example.org"_qs}, 3);
        insertContact(4, QStringLiteral("Dörte Ünal"), {u"doerte@example.org"_qs});
    }
};

TEST_P(AddressBookWithContacts, ListsThePartiesNotDeletedWithTheirFirstPath)
{
    const auto window = start();
    const TAddressForm &book = *window->addressForm();
    EXPECT_EQ(book.windowTitle(), u"Quick Address Book");
    EXPECT_EQ(book.lvwAvailable->headerItem()->text(0), u"Name");
    EXPECT_EQ(book.lvwAvailable->headerItem()->text(1), u"@Mail Address");
    // A party without paths gives an empty row.
    EXPECT_EQ(rowsOf(book.lvwAvailable),
              QStringList({u"Ann Lee|ann@example.org"_qs, u"|"_qs, u"Dörte Ünal|doerte@example.org"_qs}));
    EXPECT_EQ(book.lvwSelected->topLevelItemCount(), 0);
}

TEST_P(AddressBookWithContacts, AcceptJoinsTheFirstPathsAndCancelEmptiesTheField)
{
    const auto window = start();
    window->show();
    TAddressForm &book = *window->addressForm();
    window->edtCC->setText(QStringLiteral("typed@example.org"));

    dialogs.next([&](QDialog &dialog) {
        ASSERT_EQ(&dialog, &book);
        doubleClick(book.lvwAvailable, 2);
        doubleClick(book.lvwAvailable, 0);
        EXPECT_EQ(rowsOf(book.lvwAvailable), QStringList{u"|"_qs});
        EXPECT_EQ(rowsOf(book.lvwSelected),
                  QStringList({u"Dörte Ünal|doerte@example.org"_qs, u"Ann Lee|ann@example.org"_qs}));
        saveScreenshot(&book, QStringLiteral("postrider-addressbook"));
        QTest::mouseClick(book.btnAccept, Qt::LeftButton);
    });
    QTest::mouseClick(window->btnTo, Qt::LeftButton);
    EXPECT_EQ(window->edtTo->text(), u"doerte@example.org;ann@example.org");

    // Shown again, the book is filled afresh; Cancel empties the field.
    dialogs.next([&](QDialog &) {
        EXPECT_EQ(rowsOf(book.lvwAvailable).size(), 3);
        EXPECT_EQ(book.lvwSelected->topLevelItemCount(), 0);
        doubleClick(book.lvwAvailable, 0);
        QTest::mouseClick(book.btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(window->btnCC, Qt::LeftButton);
    EXPECT_EQ(window->edtCC->text(), QString());
    EXPECT_EQ(window->edtTo->text(), u"doerte@example.org;ann@example.org");

    // Accept with nothing selected also empties the field.
    dialogs.next([&](QDialog &) { QTest::mouseClick(book.btnAccept, Qt::LeftButton); });
    QTest::mouseClick(window->btnTo, Qt::LeftButton);
    EXPECT_EQ(window->edtTo->text(), QString());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dialogs.captions(), QStringList(3, u"Quick Address Book"_qs));
}

SERVICE_ON_SQLITE(AddressBookWithContacts);

using Attachments = PostriderTest;

TEST_P(Attachments, OneRowPerFileAndTheListOnlyWhileItHoldsOne)
{
    storeSettings(QStringLiteral("Zoe"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"), 25);
    testsupport::TempDir folder;
    const QString first = folder.filePath(QStringLiteral("report.pdf"));
    const QString second = folder.filePath(QStringLiteral("résumé.txt"));
    for (const QString &path : {first, second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto window = start();
    window->show();
    EXPECT_TRUE(window->lvwFiles->isHidden());

    // Cancel attaches nothing.
    window->actAttach->trigger();
    EXPECT_TRUE(window->lvwFiles->isHidden());
    ASSERT_EQ(answers.files().size(), 1);
    EXPECT_EQ(answers.files().first().kind, frame::FileDialogKind::Open);
    EXPECT_TRUE(answers.files().first().fileMustExist);

    for (const QString &path : {first, second, first})
        answers.answerNextFile(path);
    window->actAttach->trigger();
    EXPECT_TRUE(window->lvwFiles->isVisible());
    window->actAttach->trigger();
    window->actAttach->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{u" That file is already attached!"_qs});
    ASSERT_EQ(window->lvwFiles->count(), 2);
    EXPECT_EQ(window->lvwFiles->item(0)->text(), u"report.pdf");
    EXPECT_EQ(window->lvwFiles->item(1)->text(), u"résumé.txt");
    EXPECT_EQ(window->attachmentPaths(), QStringList({first, second}));
    saveScreenshot(window.get(), QStringLiteral("postrider-attachments"));

    // Delete needs a row selected.
    window->lvwFiles->clearSelection();
    window->actDelete->trigger();
    EXPECT_EQ(window->lvwFiles->count(), 2);
    window->lvwFiles->setCurrentRow(0);
    window->actDelete->trigger();
    EXPECT_EQ(window->attachmentPaths(), QStringList{second});
    EXPECT_TRUE(window->lvwFiles->isVisible());
    window->lvwFiles->setCurrentRow(0);
    window->actDelete->trigger();
    EXPECT_TRUE(window->attachmentPaths().isEmpty());
    EXPECT_TRUE(window->lvwFiles->isHidden());
    EXPECT_EQ(boxes.count(), 1);
}

SERVICE_ON_SQLITE(Attachments);

} // namespace
} // namespace postrider::testing
