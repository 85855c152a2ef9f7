#include "database/datasource/databasepassword.h"

#include "platform/registry/registry.h"

namespace database {

const QString databasePasswordKey = QStringLiteral("Software\\TarvelV2\\Database");
const QString databasePasswordValue = QStringLiteral("Password");

QString databasePassword()
{
    try {
        const auto value = registry::Registry::standard().readValue(registry::Hive::LocalMachine, databasePasswordKey,
                                                                    databasePasswordValue);
        if (value && value->type() == registry::ValueType::String && !value->toString().isEmpty())
            return value->toString();
    } catch (const registry::Error &) {
        // The services read the setting without a message: a settings file
        // that cannot be read leaves the built-in password.
    }
    return QStringLiteral("k4t7w22");
}

} // namespace database
