#pragma once

#include <QString>

#include <exception>
#include <string>

namespace registry {

// Every failure of the settings store: a file that cannot be read or written,
// a corrupt file, a value read as the wrong type, a write through a key opened
// read-only, a name the store cannot hold. Messages name the file and, for a
// corrupt file, the line; they never quote a value's data, which may be a
// secret.
class Error : public std::exception
{
public:
    enum class Kind {
        Corrupt,      // the file does not follow the format
        Io,           // reading, locking or writing the file failed
        WrongType,    // a value exists but not with the type asked for
        AccessDenied, // a write through a key opened read-only
        InvalidName,  // a key name the store cannot hold, or a hive root to delete
        Unsafe,       // the file or its lock belongs to another user or others may write it
    };

    Error(Kind kind, QString message, QString filePath = QString(), int line = 0);

    static Error corrupt(const QString &filePath, int line, const QString &reason);
    // "<what> \"<filePath>\" (<detail>): <system's reason>"; no detail, no
    // brackets.
    static Error io(const QString &filePath, const QString &what, int errnoValue, const QString &detail = QString());
    // "The registry file \"<filePath>\" is refused: \"<offender>\" <reason>";
    // offender is the file itself or its lock file.
    static Error unsafe(const QString &filePath, const QString &offender, const QString &reason);

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const QString &filePath() const { return m_filePath; }
    int line() const { return m_line; } // 0 when no line applies

    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    QString m_message;
    QString m_filePath;
    int m_line;
    std::string m_what;
};

} // namespace registry
