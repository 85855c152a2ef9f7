#pragma once

#include "desktop/addrex/frmmain.h"

#include "controls/tessel/hosting/controlsite.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/shell/launchrecorder.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/core/tempruntimedir.h"

#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace addrex::testing {

using automation::Variant;

// The contact editor as the navigator starts it: Quarry, Hearth and Tessel
// registered from the build's programs' folder, a real SQLite data source
// with the suite's schema, the lists the window shows and a few parties, a
// window captioned as the navigator that records the change reports, the
// program starts recorded, every box answered.
class AddrexTest : public service::testing::ServiceTest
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
        m_navigator = std::make_unique<QWidget>();
        m_navigator->setWindowTitle(frame::NavigatorCaption);
        auto *receiver = new frame::WindowReceiver(m_navigator.get(), QStringLiteral("TfrmMain"));
        QObject::connect(receiver, &frame::WindowReceiver::messageReceived,
                         [this](quint32 message, quint64, qint64) { m_reports << message; });
        seedLists();
        insertParty(1, 1, "Sample Trading Ltd");
        insertParty(4, 1, "Sales Department");
        insertParty(2, 2, "Ann Lee");
        insertParty(3, 3, "John Smith");
        insertParty(5, 3, "Mary Jones");
    }

    void TearDown() override
    {
        m_editor.reset();
        m_navigator.reset();
        service::testing::ServiceTest::TearDown();
    }

    void seedLists()
    {
        // Gender's two entries are seed rows.
        const std::tuple<qint32, qint32, const char *> entries[] = {
            {1034, 1, "Clerk"},   {1034, 2, "Engineer"}, {1003, 1, "British"}, {1003, 2, "French"},
            {1024, 1, "Weekly"},  {1024, 2, "Monthly"},  {1013, 1, "Full"},    {1013, 2, "Provisional"},
            {1004, 1, "30 Days"}, {1004, 2, "60 Days"},
        };
        for (const auto &[group, id, title] : entries)
            insertType(id, group, QString::fromLatin1(title));
    }

    void insertParty(qint32 id, qint32 type, const char *name, qint32 status = 1)
    {
        const auto stamp = Variant::fromDateTime(QDateTime(QDate(2021, 3, 4), QTime(9, 30)));
        execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, LastUpdated, "
                               "LastUpdatedBy) Values (?, ?, ?, ?, ?, 0, ?, 0)"),
                {id, type, QString::fromLatin1(name), status, stamp, stamp});
        if (type == 1)
            execute(QStringLiteral("Insert Into Organisation (Id, Type, TradingName, CreditTerms, RegNumber, "
                                   "VatNumber, StartDate, NoEmployees) Values (?, 0, '', 0, '', '', ?, 0)"),
                    {id, stamp});
        else
            execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, Nationality, DOB, "
                                   "Title, JobTitle, MaritalStatus, InsuranceNumber) Values (?, 0, '', '', 0, 0, "
                                   "?, 0, 0, 0, '')"),
                    {id, Variant::date(0)});
    }
    void insertEmployment(qint32 id, qint32 party, QDate start, QDate end, qint64 salary, qint32 holidays)
    {
        execute(QStringLiteral("Insert Into Employment (Id, PartyId, Status, StartDate, EndDate, Salary, PayFrequency, "
                               "Grade, Holidays, DrivingLicence, AppraisalFrequency, AppraisalDate) Values (?, ?, 0, "
                               "?, ?, ?, 2, 0, ?, 1, 0, ?)"),
                {id, party, Variant::fromDate(start), end.isValid() ? Variant::fromDate(end) : Variant::date(0),
                 Variant::currency(salary * 10000), holidays, Variant::fromDate(start)});
    }
    void insertRelationship(qint32 first, qint32 second, qint32 relationship)
    {
        execute(QStringLiteral("Insert Into PartyRelationShip (PartyId1, PartyId2, Relationship) Values (?, ?, ?)"),
                {first, second, relationship});
    }
    Variant value(const QString &sql, const QList<Variant> &params = {})
    {
        const auto v = scalar(sql, params);
        return v ? *v : Variant();
    }
    qint32 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("Select count(*) From ") + table + QStringLiteral(" Where ") + where).toInt32();
    }

    // Starts the editor with that command line; shown when it goes on.
    FrmMain *start(const QString &commandLine)
    {
        m_editor = std::make_unique<FrmMain>();
        if (m_editor->start(commandLine)) {
            m_editor->show();
            m_editor->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_editor.get()));
        }
        return m_editor.get();
    }
    FrmMain *editor() const { return m_editor.get(); }

    template <typename W = QWidget>
    W *field(const char *name) const
    {
        W *w = m_editor->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types into a box and leaves it, as a user does with Tab.
    void typeAndLeave(QWidget *box, const QString &text);
    // Chooses the entry of that text in a drop-down, as a user does.
    void choose(const char *site, const QString &text);
    // The text a drop-down shows.
    QString shown(const char *site) const;
    void screenshot(const QString &name);

    frametest::ScriptedMessageBox m_boxes;
    frametest::ScriptedDialogs m_dialogs;
    shell::LaunchRecorder m_launches;
    QList<quint32> m_reports;

private:
    testsupport::TempRuntimeDir m_runtime;
    std::unique_ptr<QWidget> m_navigator;
    std::unique_ptr<FrmMain> m_editor;
};

} // namespace addrex::testing
