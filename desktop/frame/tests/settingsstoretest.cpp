#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/registry/registry.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace frame;
using registry::Hive;

namespace {

const QString openingFailed = QStringLiteral("Opening of key has failed. Serious error.");
const QString creationFailed = QStringLiteral("Creation of key has failed. Serious error.");
const QString key = QStringLiteral("Software\\TarvelV2");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SettingsStoreTest : public ::testing::Test
{
protected:
    testsupport::TempRegistry temp;
    frametest::ScriptedMessageBox boxes;

    registry::Registry store() const { return temp.registry(); }
};

TEST_F(SettingsStoreTest, AnEmptyNameNeitherReadsNorWritesNorShowsAnything)
{
    WriteRegistryValue(QString(), QStringLiteral("value"));
    EXPECT_EQ(ReadRegistryValue(QString()), QString());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(temp.path()));
}

TEST_F(SettingsStoreTest, WritingWithTheKeyAbsentCreatesItAndTheValue)
{
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(store().keyExists(Hive::LocalMachine, key));
    EXPECT_EQ(store().readValue(Hive::LocalMachine, key, QStringLiteral("Company")),
              registry::Value(QStringLiteral("Acme Ltd")));
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("company")), QStringLiteral("Acme Ltd"));
}

TEST_F(SettingsStoreTest, AValueNeverWrittenReadsEmptyWithoutAMessage)
{
    store().createKey(Hive::LocalMachine, key);
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("Username")), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SettingsStoreTest, ReadingWithTheKeyAbsentShowsTheOpeningErrorOncePerRead)
{
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("Username")), QString());
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("Username")), QString());
    ASSERT_EQ(boxes.texts(), (QStringList{openingFailed, openingFailed}));
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.shown()[0].buttons, QList<MessageButton>{MessageButton::Ok});
}

TEST_F(SettingsStoreTest, WritingEmptyTextStoresAnEmptyStringValue)
{
    WriteRegistryValue(QStringLiteral("ReplyName"), QString());
    EXPECT_EQ(store().valueNames(Hive::LocalMachine, key), QStringList{"ReplyName"});
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("ReplyName")), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SettingsStoreTest, ValuesOfAnyTextRoundTrip)
{
    const QString awkward = QStringLiteral("line one\nline \"two\" = [x] \\ \u00e9\u4e2d\t");
    WriteRegistryValue(QStringLiteral("MailName"), awkward);
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("MailName")), awkward);
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeIsRaisedToTheCaller)
{
    store().writeValue(Hive::LocalMachine, key, QStringLiteral("MailPort"), registry::Value::dword(25));
    try {
        ReadRegistryValue(QStringLiteral("MailPort"));
        FAIL() << "no error raised";
    } catch (const registry::Error &e) {
        EXPECT_EQ(e.kind(), registry::Error::Kind::WrongType);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SettingsStoreTest, AFailingWriteShowsTheMatchingBoxAndWritesNothing)
{
    // A folder where the store writes its new file makes every write fail.
    ASSERT_TRUE(QDir().mkpath(temp.path() + QStringLiteral(".tmp")));
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(boxes.texts(), QStringList{creationFailed});
    EXPECT_FALSE(QFileInfo::exists(temp.path()));

    // With the key there, the write itself fails: the opening box, and the
    // old content stays as it was.
    QDir().rmdir(temp.path() + QStringLiteral(".tmp"));
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Old Ltd"));
    const QByteArray before = contentOf(temp.path());
    ASSERT_TRUE(QDir().mkpath(temp.path() + QStringLiteral(".tmp")));
    boxes.clear();
    WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("New Ltd"));
    EXPECT_EQ(boxes.texts(), QStringList{openingFailed});
    EXPECT_EQ(contentOf(temp.path()), before);
}

TEST_F(SettingsStoreTest, AnUnreadableStoreReadsEmptyWithTheOpeningBox)
{
    QFile file(temp.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a registry file\n[[[\n");
    file.close();
    const QByteArray before = contentOf(temp.path());
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("Username")), QString());
    EXPECT_EQ(boxes.texts(), QStringList{openingFailed});
    boxes.clear();
    WriteRegistryValue(QStringLiteral("Username"), QStringLiteral("ann"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(contentOf(temp.path()), before) << "a corrupt store is never overwritten";
}
