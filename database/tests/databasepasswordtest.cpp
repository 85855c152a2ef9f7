#include "database/datasource/databasepassword.h"

#include "testsupport/registry/tempregistry.h"

#include <QFile>

#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using registry::Hive;

TEST(DatabasePasswordTest, BuiltInWhenTheSettingIsAbsent)
{
    testsupport::TempRegistry reg;
    EXPECT_EQ(database::databasePassword(), "k4t7w22");
    // Reading writes nothing: the settings file stays absent.
    EXPECT_FALSE(QFile::exists(reg.path()));
}

TEST(DatabasePasswordTest, TheSettingWins)
{
    testsupport::TempRegistry reg;
    reg.registry().writeValue(Hive::LocalMachine, "Software\\TarvelV2\\Database", "Password", "s3cret");
    EXPECT_EQ(database::databasePassword(), "s3cret");
}

TEST(DatabasePasswordTest, UnusableSettingsGiveTheBuiltInPasswordQuietly)
{
    testsupport::TempRegistry reg;
    reg.registry().writeValue(Hive::LocalMachine, "Software\\TarvelV2\\Database", "Password", registry::Value::dword(7));
    EXPECT_EQ(database::databasePassword(), "k4t7w22");

    QFile f(reg.path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("this is not a registry file\n[[[\n");
    f.close();
    EXPECT_EQ(database::databasePassword(), "k4t7w22");
}

} // namespace
