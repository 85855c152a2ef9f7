// Fuzz entry point for the compound-file reader.
//
// Every input must open or be refused without a crash or a hang. When it
// opens, every element enumerates once, every stream reads whole with the
// size it reports, and every storage opens: what enumeration lists is there.
// Written anew, it reads back the same.
// A failed check aborts, which the fuzzer reports.

#include "platform/compoundfile/compoundfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace compoundfile;

[[noreturn]] void failWith(const char *what, const QString &detail)
{
    std::fprintf(stderr, "compound file fuzz check failed: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

constexpr quint32 ReadMode = STGM_READ | STGM_SHARE_EXCLUSIVE;

void walk(Storage &storage, int depth, QStringList *seen)
{
    QList<Element> elements;
    if (!storage.elements(&elements).ok())
        failWith("listing", storage.name());
    for (const Element &e : std::as_const(elements)) {
        seen->append(QString::number(depth) + u' ' + e.name);
        if (!isValidElementName(e.name))
            failWith("a name the format cannot hold", e.name);
        if (e.type == STGTY_STREAM) {
            Stream stream;
            if (!storage.openStream(e.name, ReadMode, &stream).ok())
                failWith("a listed stream does not open", e.name);
            qint64 size = 0;
            if (!stream.size(&size).ok() || size < 0)
                failWith("a stream without a size", e.name);
            QByteArray bytes(qsizetype(size), Qt::Uninitialized);
            qint64 done = 0;
            if (!stream.read(bytes.data(), size, &done).ok() || done != size)
                failWith("a stream reads other than its size", e.name);
            seen->append(QString::fromLatin1(QByteArray::number(qHash(bytes))));
        } else {
            Storage inner;
            if (!storage.openStorage(e.name, ReadMode, &inner).ok())
                failWith("a listed storage does not open", e.name);
            if (depth < 64)
                walk(inner, depth + 1, seen);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Storage root;
    if (!openBytes(bytes, &root).ok())
        return 0;
    QStringList first;
    walk(root, 0, &first);
    // What was read writes anew and reads back the same.
    QByteArray written;
    if (!root.bytes(&written).ok())
        failWith("what was read does not write", QString());
    Storage again;
    if (!openBytes(written, &again).ok())
        failWith("what was written does not read", QString());
    QStringList second;
    walk(again, 0, &second);
    if (first != second)
        failWith("written anew it reads differently", first.join(u',') + QStringLiteral(" / ") + second.join(u','));
    return 0;
}
