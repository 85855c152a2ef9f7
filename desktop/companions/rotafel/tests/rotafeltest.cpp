#include "desktop/companions/rotafel/tests/rotafeltest.h"

#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"

#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTest>

namespace rotafel::testing {

using automation::Variant;

NavigatorWindow::NavigatorWindow() : m_window(std::make_unique<QWidget>())
{
    m_window->setWindowTitle(frame::NavigatorCaption);
    auto *receiver = new frame::WindowReceiver(m_window.get(), QStringLiteral("ThisForm"));
    QObject::connect(receiver, &frame::WindowReceiver::messageReceived,
                     [this](quint32 message, quint64, qint64) { messages << message; });
}

NavigatorWindow::~NavigatorWindow() = default;

void RotafelTest::SetUp()
{
    if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
        qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
    ServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const char *file : {"libquarry.so", "libhearth.so", "libtessel.so", "libwordserver.so"})
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                          + QString::fromLatin1(file));
    m_printEnv.emplace("TARVEL_PRINT_PDF_DIR", m_print.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    navigator = std::make_unique<NavigatorWindow>();
}

void RotafelTest::TearDown()
{
    navigator.reset();
    QLocale::setDefault(QLocale::c());
    ServiceTest::TearDown();
}

void RotafelTest::insertTask(const TaskRow &row)
{
    execute(QStringLiteral("Insert Into Task (Id, PartyId, Type, Status, Priority, Document, Title, UseDate, Start, "
                           "Due, Completed, Comment) Values (?, 0, 0, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            {row.id, row.status, row.priority, row.title, row.useDate, Variant::fromDateTime(row.start),
             Variant::fromDateTime(row.due), Variant::fromDateTime(row.start),
             row.comment ? Variant(*row.comment) : Variant::null()});
}

std::optional<TaskRow> RotafelTest::storedTask(qint32 id)
{
    const auto rs = connection()->Execute(
        QStringLiteral("Select Title, Start, Due, Status, Priority, UseDate, Comment From Task Where Id = ?"), {id});
    if (rs->Eof())
        return std::nullopt;
    TaskRow row;
    row.id = id;
    row.title = rs->Fields(0).Value().toString();
    row.start = rs->Fields(1).Value().toDateTime();
    row.due = rs->Fields(2).Value().toDateTime();
    row.status = rs->Fields(3).Value().toInt32();
    row.priority = rs->Fields(4).Value().toInt32();
    row.useDate = rs->Fields(5).Value().toBool();
    const Variant comment = rs->Fields(6).Value();
    if (!comment.isNull())
        row.comment = comment.toString();
    return row;
}

qint64 RotafelTest::taskRows()
{
    return scalar(QStringLiteral("Select count(*) From Task"))->toInt32();
}

void RotafelTest::insertThreeTasks()
{
    const QDate day(2027, 1, 2);
    insertTask({1, "Call the bank", QDateTime(day, QTime(9, 0)), QDateTime(day.addDays(3), QTime(9, 0)), 1, 1, true,
                "Ask for the manager"});
    insertTask({2, "Renew the lease", QDateTime(day.addDays(1), QTime(10, 0)),
                QDateTime(QDate(2027, 1, 31), QTime(17, 0)), 4, 2, true, "Call the landlord first.\r\nThen the bank."});
    insertTask({3, "Order paper", QDateTime(day.addDays(2), QTime(11, 0)), QDateTime(day.addDays(9), QTime(11, 0)), 3,
                4, false, std::nullopt});
}

std::unique_ptr<TfrmMain> RotafelTest::start(const QStringList &arguments)
{
    auto window = std::make_unique<TfrmMain>(arguments);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

QStringList RotafelTest::printedFiles() const
{
    return QDir(m_print.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace rotafel::testing
