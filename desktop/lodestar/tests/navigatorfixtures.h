#pragma once

// The fixtures of the navigator's catalogue and window cases.
#include "desktop/lodestar/catalogue.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tests/navigatordata.h"
#include "desktop/lodestar/tfrmmain.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lodestartest {

using namespace lodestar;

class CatalogueFixture : public NavigatorDataTest
{
protected:
    void SetUp() override
    {
        NavigatorDataTest::SetUp();
        if (IsSkipped())
            return;
        catalogue.createGlobal();
        ASSERT_TRUE(catalogue.loadProducts());
    }
    void TearDown() override
    {
        if (!IsSkipped())
            catalogue.destroyProducts();
        NavigatorDataTest::TearDown();
    }

    // The tree of a product's top-level folder as "text:kind" lines, a
    // child indented under its parent.
    QStringList tree(const QString &product, const QString &folder)
    {
        QStringList lines;
        const QList<TreeNode> nodes = catalogue.folderTree(product, folder);
        for (const TreeNode &n : nodes) {
            int depth = 0;
            for (int p = n.parent; p >= 0; p = nodes[p].parent)
                ++depth;
            lines << QString(depth * 2, u' ') + QStringLiteral("%1:%2").arg(n.text).arg(n.kind);
        }
        return lines;
    }

    static QString folderKey(int id) { return QStringLiteral("FOID=%1").arg(id, 8, 10, QChar(u'0')); }
    static QString productKey(int id) { return QStringLiteral("PRID=%1").arg(id, 8, 10, QChar(u'0')); }
    static QString templateKey(int id) { return QStringLiteral("TEID=%1").arg(id, 8, 10, QChar(u'0')); }

    Catalogue catalogue;
};

class WindowFixture : public NavigatorDataTest
{
protected:
    void SetUp() override
    {
        NavigatorState::DeveloperMode = false;
        NavigatorState::ShowDeleted = false;
        NavigatorDataTest::SetUp();
    }

    // The window as the start-up leaves it: made, shown, active.
    TfrmMain &open()
    {
        window = std::make_unique<TfrmMain>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    QListWidget *group() { return window->currentGroupList(); }
    QListWidgetItem *folderItem(const QString &text)
    {
        for (int i = 0; i < group()->count(); ++i) {
            if (group()->item(i)->text() == text)
                return group()->item(i);
        }
        ADD_FAILURE() << "no folder " << text.toStdString();
        return nullptr;
    }
    void clickFolder(const QString &text)
    {
        QListWidgetItem *item = folderItem(text);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(group()->viewport(), Qt::LeftButton, {}, group()->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }
    QTreeWidgetItem *node(const QString &text)
    {
        const auto found = window->trvFolderList()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) {
            ADD_FAILURE() << "no node " << text.toStdString();
            return nullptr;
        }
        return found.first();
    }
    QPoint at(QTreeWidgetItem *item) { return window->trvFolderList()->visualItemRect(item).center(); }
    void pressNode(const QString &text, Qt::MouseButton button = Qt::LeftButton)
    {
        QTreeWidgetItem *n = node(text);
        ASSERT_NE(n, nullptr);
        for (QTreeWidgetItem *p = n->parent(); p; p = p->parent())
            p->setExpanded(true);
        QCoreApplication::processEvents();
        QTest::mouseClick(window->trvFolderList()->viewport(), button, {}, at(n));
        // The panes laid out anew, as the event loop does before the next click.
        QCoreApplication::processEvents();
    }
    // The list's header texts (the visible columns) and its lines' cells.
    QStringList header()
    {
        QStringList texts;
        QTreeWidget *list = window->lsvDocuments();
        for (int c = 0; c < list->columnCount(); ++c) {
            if (!list->isColumnHidden(c))
                texts << list->headerItem()->text(c);
        }
        return texts;
    }
    QStringList lines(int column = 0)
    {
        QStringList texts;
        for (int i = 0; i < window->lsvDocuments()->topLevelItemCount(); ++i)
            texts << window->lsvDocuments()->topLevelItem(i)->text(column);
        return texts;
    }
    QString status() { return window->statusBar()->currentMessage(); }

    std::unique_ptr<TfrmMain> window;
};

} // namespace lodestartest
