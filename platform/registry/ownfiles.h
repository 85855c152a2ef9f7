#pragma once

#include <QString>

#include <sys/stat.h>

namespace registry {

// The rules for the files the store keeps (the registry file, its lock and
// its temporary file) and the folders it makes. ownerPath is the registry
// file as it was named, for the errors; `what` begins an Io error's message
// ("Cannot write the registry file").

// Settings may hold secrets, and class registration names libraries that
// are loaded: a file another user owns or may write is not trusted. Throws
// Error::Kind::Unsafe naming file, after closing openFd (the descriptor info
// came from) when one is given.
void refuseUnlessOwn(const struct stat &info, const QString &file, const QString &ownerPath, int openFd = -1);

// Removes what was planted at name (a link, a named pipe, a stranger's file)
// by unlinking the name itself, never what a link points at. info is what
// lstat found there.
void clearName(const QString &name, const struct stat &info, const QString &ownerPath, const QString &what);

// The file path leads to after every symbolic link on it, through chains;
// path itself when it is no link. A link whose target is missing gives that
// target, so that the first write creates it. Relative targets are taken
// from the link's folder.
QString resolveLinks(const QString &path, const QString &ownerPath, const QString &what);

// Creates folder and its missing parents, each made 0700 whatever the umask;
// folders that exist are left as they are.
void makeFolders(const QString &folder, const QString &ownerPath, const QString &what);

} // namespace registry
