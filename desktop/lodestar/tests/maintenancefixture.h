#pragma once

// The fixture of the maintenance, properties and import cases: the window
// over the test catalogue with the product types, the control library and
// the document transfer library registered, dialogs driven by script.
#include "database/schema/schema.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/lodestar/tests/navigatorfixtures.h"
#include "platform/ado/ado.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBox>

namespace lodestartest {

class MaintenanceFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        for (const char *library : {"libtessel.so", "libauxlink.so"})
            automation::registerServerLibrary(env.programs.filePath(QString::fromLatin1(library)));
        NavigatorState::DeveloperMode = true;
    }
    std::vector<Row> rows() const override
    {
        std::vector<Row> all = testRows();
        for (const auto &[id, title] : {std::pair{1, "Handbook"}, std::pair{2, "Reference"}})
            all.push_back({"Type", {"Id", "Grp", "Title", "Code"}, {id, 1010, title, ""}});
        return all;
    }

    // SQL whose names are written as {Name}, quoted for the engine.
    QString quoted(const QString &sql) const
    {
        static const QRegularExpression name(QStringLiteral("\\{(\\w+)\\}"));
        QString result;
        qsizetype at = 0;
        for (auto it = name.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            result += sql.mid(at, m.capturedStart() - at) + database::Schema::identifier(m.captured(1), engine());
            at = m.capturedEnd();
        }
        return result + sql.mid(at);
    }
    // A value read straight from the database.
    automation::Variant value(const QString &sql)
    {
        const auto rs = connection()->Execute(quoted(sql), {});
        return rs->Eof() ? automation::Variant() : rs->Fields(0).Value();
    }
    qint32 count(const QString &sql) { return value(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt32(); }

    // The captions of the product bar's groups.
    QStringList groups()
    {
        QStringList captions;
        for (int i = 0; i < window->lsbProducts()->count(); ++i)
            captions << window->lsbProducts()->itemText(i);
        return captions;
    }
    QStringList groupFolders()
    {
        QStringList texts;
        for (int i = 0; i < group()->count(); ++i)
            texts << group()->item(i)->text();
        return texts;
    }
    QStringList topNodes()
    {
        QStringList texts;
        for (int i = 0; i < window->trvFolderList()->topLevelItemCount(); ++i)
            texts << window->trvFolderList()->topLevelItem(i)->text(0);
        return texts;
    }

    // A press with the right button on the product bar (on the item, or
    // below the items), and the popup it brings.
    void pressBar(QListWidgetItem *item)
    {
        QWidget *viewport = group()->viewport();
        const QPoint pos = item ? group()->visualItemRect(item).center()
                                : QPoint(viewport->width() - 2, viewport->height() - 2);
        QTest::mousePress(viewport, Qt::RightButton, {}, pos);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &menu);
        window->pmnuProducts()->hide();
    }
    // A right press on a tree node (none: below the nodes) and the popup.
    void pressTree(const QString &text)
    {
        QTreeWidget *tree = window->trvFolderList();
        QPoint pos(tree->viewport()->width() - 2, tree->viewport()->height() - 2);
        if (!text.isEmpty()) {
            QTreeWidgetItem *n = node(text);
            ASSERT_NE(n, nullptr);
            for (QTreeWidgetItem *p = n->parent(); p; p = p->parent())
                p->setExpanded(true);
            QCoreApplication::processEvents();
            pos = at(n);
        }
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, pos);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(tree->viewport(), &menu);
        window->pmnuTreeView()->hide();
        window->pmnuTreeViewUser()->hide();
    }
    void trigger(const char *action) { window->action(QString::fromLatin1(action))->trigger(); }

    frametest::ScriptedDialogs dialogs;
    frametest::ScriptedAnswers answers;
};

} // namespace lodestartest
