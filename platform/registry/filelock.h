#pragma once

#include <QString>

#include <chrono>

namespace registry {

// An exclusive lock on a lock file, held for the object's life. The lock is
// an open-file-description lock (fcntl F_OFD_SETLK): it belongs to the open
// file, so two threads of one program exclude each other as two programs
// do, and closing some other descriptor of the file does not drop it. The
// holder writes its pid into the lock file, because the system reports no
// pid for such a lock.
class FileLock
{
public:
    // How long a write waits for another program's lock: a program stopped
    // while holding it must not freeze every later settings write.
    static constexpr std::chrono::milliseconds defaultWaitLimit{5000};
    // Sets the limit for the whole process (tests shorten it); returns the
    // limit it replaces.
    static std::chrono::milliseconds setWaitLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds waitLimit();

    // Opens the lock file (created with mode 0600 when missing; a link or a
    // special file planted at the name is removed first) and waits for the
    // lock. Throws Error naming ownerPath, the file the lock guards:
    // Kind::Unsafe for a lock file of another user or one others may write,
    // Kind::Io when it cannot be opened or the wait limit passes (the error
    // names the holder's pid where it is known).
    FileLock(const QString &lockPath, const QString &ownerPath);
    ~FileLock();

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace registry
