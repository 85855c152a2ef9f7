#pragma once

#include "platform/registry/tree.h"

#include <QString>

#include <functional>
#include <memory>

namespace registry {

// The registry file on disk, shared by every program of the suite at once.
// Each read looks at the file afresh; each change is one cycle under the lock
// file beside it ("<file>.lock"): read, edit, write "<file>.tmp" in the same
// folder with mode 0600, and rename it over the file. A reader therefore
// sees the old or the new content, never a mixture, and needs no lock.
//
// When the file is a symbolic link (a user's dotfiles), "<file>" above is
// the link's final target: the link stays, and the target is written
// atomically beside itself. Folders the store makes are 0700 and its files
// 0600 whatever the umask. A registry file or lock file of another user, or
// one others may write, is refused (Error::Kind::Unsafe); a link or a
// stranger's file at the lock or temporary name is removed, never followed.
class RegistryFile
{
public:
    explicit RegistryFile(QString path);

    const QString &path() const { return m_path; }

    // The content now. A missing file is an empty registry; a file that
    // cannot be read or is corrupt throws Error.
    Tree read() const;
    // The same, shared and never to be changed. Programs look classes and
    // settings up many times while the file rarely changes, so the parsed
    // content is kept for the whole process, per file, and served again
    // while the file is the one it was read from: the same file (device and
    // inode, which every write of the store changes by its rename), size and
    // modification time. A file modified so shortly before it was read that
    // another write in the same clock tick could follow unseen has its bytes
    // compared instead, until it is older. Every call still opens the file
    // and checks its owner and mode, so a file made unsafe is refused at once.
    std::shared_ptr<const Tree> current() const;

    // One locked read-modify-write cycle. When edit throws or changes
    // nothing, nothing is written. A corrupt file is never overwritten: the
    // Error of reading it comes out before edit runs. A failed write leaves
    // the old file as it was.
    void update(const std::function<void(Tree &)> &edit) const;

private:
    std::shared_ptr<const Tree> currentOf(const QString &file) const;
    void write(const QString &target, const QByteArray &bytes) const;
    void checkPath() const;

    QString m_path;
};

} // namespace registry
