#pragma once

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"

#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/automation/variantprinter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessel::testing {

// One event as a host received it: "<name>(<arguments>)".
inline QString eventText(const automation::EventDescription &event, std::span<const automation::Variant> args)
{
    QStringList values;
    for (const automation::Variant &v : args)
        values << v.toString();
    return event.name + u'(' + values.join(u',') + u')';
}

// The controls as a program hosts them: Quarry, Hearth and Tessel
// registered from the build's programs' folder and created by class id, a
// host window of the test's own shown offscreen, a real SQLite data source
// with the suite's schema and seed rows, message boxes answered and
// dialogs driven by the test. Only the loaded libraries are called (see
// services/README.md on two copies of a service in one test).
class TesselTest : public service::testing::ServiceTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
        service::testing::ServiceTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *file : {"libquarry.so", "libhearth.so", "libtessel.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(file));
        m_window = std::make_unique<QWidget>();
        m_window->setObjectName(QStringLiteral("host"));
        m_window->resize(480, 240);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override
    {
        m_sites.clear();
        m_window.reset();
        service::testing::ServiceTest::TearDown();
    }

    QWidget *window() const { return m_window.get(); }
    // Deletes the host's window, as a program closing it does.
    void closeWindow()
    {
        m_sites.clear();
        m_window.reset();
    }

    // A control placed on the window, below the ones placed before it,
    // newly placed or loaded from the bag.
    ControlSite &host(const QUuid &classId, const PropertyBag *bag = nullptr)
    {
        const int x = 8;
        const int y = 8 + 28 * int(m_sites.size() % 4);
        m_sites.push_back(std::make_unique<ControlSite>(classId, window()));
        ControlSite &site = *m_sites.back();
        if (bag)
            site.hosted().load(*bag);
        else
            site.hosted().initNew();
        site.widget()->move(x, y);
        site.widget()->show();
        return site;
    }
    void recordEvents(ControlSite &site, const QUuid &eventInterfaceId)
    {
        site.onEvent(eventInterfaceId,
                     [this](const automation::EventDescription &event, std::span<const automation::Variant> args) {
                         m_events << eventText(event, args);
                     });
    }
    QStringList takeEvents() { return std::exchange(m_events, {}); }

    // A picture of a widget into the build folder's screenshots.
    static void screenshot(QWidget *widget, const QString &name)
    {
        const QString folder = automation::LibraryLoader::programsFolder() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(widget->grab().save(folder + u'/' + name + QStringLiteral(".png")));
    }

    // Rows of the contact tables, made directly.
    void insertParty(qint32 id, qint32 type, const QString &name, qint32 subType = 0)
    {
        const auto stamp = automation::Variant::fromDateTime(QDateTime(QDate(2021, 3, 4), QTime(9, 30)));
        execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, LastUpdated, "
                               "LastUpdatedBy) Values (?, ?, ?, 1, ?, 0, ?, 0)"),
                {id, type, name, stamp, stamp});
        if (type == 1)
            execute(QStringLiteral("Insert Into Organisation (Id, Type, TradingName, CreditTerms, StartDate, "
                                   "NoEmployees) Values (?, ?, '', 0, ?, 0)"),
                    {id, subType, stamp});
        else
            execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, Nationality, DOB, "
                                   "Title, JobTitle, MaritalStatus) Values (?, ?, '', '', 0, 0, ?, 0, 0, 0)"),
                    {id, subType, stamp});
    }
    void insertRelationship(qint32 first, qint32 second, qint32 relationship)
    {
        execute(QStringLiteral("Insert Into PartyRelationShip (PartyId1, PartyId2, Relationship) Values (?, ?, ?)"),
                {first, second, relationship});
    }
    qint64 rows(const QString &table, const QString &where)
    {
        return scalar(QStringLiteral("Select count(*) From ") + table + QStringLiteral(" Where ") + where)->toInt32();
    }

    template <typename W>
    W *part(ControlSite &site, const char *name) const
    {
        W *found = site.widget()->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    frametest::ScriptedMessageBox m_boxes;
    frametest::ScriptedDialogs m_dialogs;

private:
    std::unique_ptr<QWidget> m_window;
    std::vector<std::unique_ptr<ControlSite>> m_sites;
    QStringList m_events;
};

} // namespace tessel::testing
