#include "desktop/companions/postrider/tests/postridertest.h"

#include "desktop/frame/settings/settingsstore.h"

#include <QPixmap>

namespace postrider::testing {

void PostriderTest::storeSettings(const QString &name, const QString &reply, const QString &host, int port, int encoding)
{
    frame::WriteRegistryValue(QStringLiteral("MailName"), name);
    frame::WriteRegistryValue(QStringLiteral("ReplyName"), reply);
    frame::WriteRegistryValue(QStringLiteral("MailServer"), host);
    frame::WriteRegistryValue(QStringLiteral("MailPort"), QString::number(port));
    frame::WriteRegistryValue(QStringLiteral("EncodingType"), QString::number(encoding));
}

void PostriderTest::insertContact(qint32 id, const QString &name, const QStringList &paths, qint32 status)
{
    const auto stamp = automation::Variant::fromDateTime(QDateTime(QDate(2021, 3, 4), QTime(9, 30)));
    execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, LastUpdated, "
                           "LastUpdatedBy) Values (?, 2, ?, ?, ?, 0, ?, 0)"),
            {id, name, status, stamp, stamp});
    execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, Nationality, DOB, Title, "
                           "JobTitle, MaritalStatus) Values (?, 0, '', ?, 0, 0, ?, 0, 0, 0)"),
            {id, name, stamp});
    static qint32 nextPath = 1;
    // Paths come in the order of their type, as the path list loads them.
    for (qsizetype i = 0; i < paths.size(); ++i)
        execute(QStringLiteral("Insert Into CommPath (Id, PartyId, Type, Title) Values (?, ?, ?, ?)"),
                {nextPath++, id, qint32(i + 1), paths[i]});
}

} // namespace postrider::testing
