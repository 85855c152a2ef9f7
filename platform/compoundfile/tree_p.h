#pragma once

#include "platform/compoundfile/compoundfile.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <map>
#include <memory>

namespace compoundfile::detail {

// The format's order of names: shorter first, then by name with each unit
// in upper case; names with the same key are one name.
QString orderKey(const QString &name);
struct KeyLess
{
    bool operator()(const QString &a, const QString &b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

// One element of the tree held in memory.
struct Node
{
    QString name;
    bool storage = false;
    QByteArray data; // a stream's bytes
    QUuid classId;   // a storage's class
    // By orderKey, so in the order enumeration gives.
    std::map<QString, std::shared_ptr<Node>, KeyLess> children;
    // Destroyed or replaced: objects still holding it are reverted.
    bool removed = false;

    std::shared_ptr<Node> child(const QString &name) const;
    // Marks the node and everything under it removed.
    void markRemoved();
};

// An open compound file: its tree, its lock, whether it changed.
struct File
{
    QString path; // empty for a file held in memory
    int lockFd = -1;
    bool writable = false;
    bool changed = false;
    bool closed = false;
    std::shared_ptr<Node> root;

    ~File();
    void close();
};

// What an object of the wrapper holds: an element, how it was opened and
// the storage it was opened from (not kept alive by it).
struct Handle
{
    std::shared_ptr<File> file;
    std::shared_ptr<Node> node;
    std::weak_ptr<Handle> parent;
    bool root = false;
    bool readable = true;
    bool writable = false;
    qint64 position = 0; // a stream's

    ~Handle();
    // Still usable: the file open, the element in the tree, every storage it
    // came through still held.
    bool alive() const;
};

struct ReadResult
{
    std::shared_ptr<Node> root;
    Outcome outcome;
};

// The whole tree of a compound file (libgsf's reader).
ReadResult readTree(const QString &path);
ReadResult readTreeFromBytes(const QByteArray &bytes);

// The tree written as a compound file to "<path>.tmp", flushed to disk and
// renamed over path. When it cannot be, the file at path is as it was.
Outcome writeTree(const QString &path, const Node &root);
// The tree as the bytes of a compound file.
bool writeTreeToBytes(const Node &root, QByteArray *bytes);

QByteArray classIdBytes(const QUuid &id);
QUuid classIdFromBytes(const unsigned char *bytes);

} // namespace compoundfile::detail
