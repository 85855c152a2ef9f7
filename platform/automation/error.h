#pragma once

#include <QString>

#include <exception>
#include <string>

namespace automation {

// The error record a failed call carries to its caller: a number, the source
// that raised it and a description, as the automation platform reports them.
class Error : public std::exception
{
public:
    // Numbers the suite's callers rely on (the platform's own values).
    enum Number : qint32 {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        ObjectVariableNotSet = 91,
        InvalidUseOfNull = 94,
        ObjectRequired = 424,
        CannotCreateObject = 429,
        MemberNotFound = 438,
        NamedArgumentNotFound = 448,
        ArgumentNotOptional = 449,
        WrongArgumentCount = 450,
        ClassNotRegistered = static_cast<qint32>(0x80040154), // REGDB_E_CLASSNOTREG
        ClassNotAvailable = static_cast<qint32>(0x80040111),  // CLASS_E_CLASSNOTAVAILABLE
        NoInterface = static_cast<qint32>(0x80004002),        // E_NOINTERFACE
        WrongThread = static_cast<qint32>(0x8001010E),        // RPC_E_WRONG_THREAD
        ModuleNotFound = static_cast<qint32>(0x8007007E),     // the library cannot be loaded
        EntryPointNotFound = static_cast<qint32>(0x8007007F), // the library lacks an entry point
        Unexpected = static_cast<qint32>(0x8000FFFF),
        Failed = static_cast<qint32>(0x80004005), // E_FAIL, also the ODBC provider's error
    };

    Error(qint32 number, QString source, QString description);

    qint32 number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }

    const char *what() const noexcept override { return m_what.c_str(); }

    // The same record with another source.
    Error withSource(const QString &source) const;

    static Error typeMismatch(const QString &source = QString());
    static Error overflow(const QString &source = QString());
    static Error invalidUseOfNull(const QString &source = QString());
    static Error objectRequired(const QString &source = QString());
    static Error objectVariableNotSet(const QString &source = QString());
    static Error memberNotFound(const QString &source = QString());
    static Error wrongArgumentCount(const QString &source = QString());
    static Error argumentNotOptional(const QString &source = QString());
    static Error namedArgumentNotFound(const QString &source = QString());
    // A call on an object from a thread other than the one that made it.
    static Error wrongThread(const QString &source = QString());

    // The record of the exception being handled (call it inside a catch
    // block): an Error as it is, any other exception as a failure with its
    // message, anything else as an unexpected failure.
    static Error fromCurrentException(const QString &source = QString());

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};

} // namespace automation
