#include "platform/compoundfile/tree_p.h"

#include <QFile>
#include <QLoggingCategory>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcCompoundFile, "tarvel.compoundfile", QtWarningMsg)

namespace compoundfile::detail {

namespace {

// Unreferences a GObject when it goes.
template <typename T>
struct Ref
{
    T *object = nullptr;
    explicit Ref(T *o) : object(o) {}
    ~Ref()
    {
        if (object)
            g_object_unref(object);
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
};

void initialiseGsf()
{
    static const bool done = [] {
        gsf_init();
        return true;
    }();
    (void)done;
}

// A stream's bytes read whole; false when the file gives fewer than it
// claims.
bool readData(GsfInput *input, QByteArray &data)
{
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || size > gsf_off_t(std::numeric_limits<qsizetype>::max() / 2))
        return false;
    data.resize(qsizetype(size));
    gsf_off_t done = 0;
    while (done < size) {
        const gsf_off_t chunk = std::min<gsf_off_t>(size - done, 1 << 20);
        if (!gsf_input_read(input, size_t(chunk), reinterpret_cast<guint8 *>(data.data()) + done))
            return false;
        done += chunk;
    }
    return true;
}

bool readChildren(GsfInfile *infile, Node &into, int depth)
{
    // The format allows no cycles, but a damaged file may claim one.
    if (depth > 256)
        return false;
    const int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
        const char *utf8 = gsf_infile_name_by_index(infile, i);
        Ref<GsfInput> child(gsf_infile_child_by_index(infile, i));
        if (!child.object)
            return false;
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString();
        // An entry without a name, or a second entry of one name, cannot be
        // reached by name: it is left out rather than shadowing the first.
        if (!isValidElementName(name) || into.child(name))
            continue;
        auto node = std::make_shared<Node>();
        node->name = name;
        GsfInfile *childFile = GSF_IS_INFILE(child.object) ? GSF_INFILE(child.object) : nullptr;
        node->storage = childFile && gsf_infile_num_children(childFile) >= 0;
        if (node->storage) {
            guint8 id[16];
            if (GSF_IS_INFILE_MSOLE(child.object) && gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.object), id))
                node->classId = classIdFromBytes(id);
            if (!readChildren(childFile, *node, depth + 1))
                return false;
        } else if (!readData(child.object, node->data)) {
            return false;
        }
        into.children.emplace(orderKey(name), std::move(node));
    }
    return true;
}

ReadResult readFrom(GsfInput *input, const QString &what)
{
    ReadResult result;
    GError *error = nullptr;
    Ref<GsfInfile> ole(gsf_infile_msole_new(input, &error));
    if (!ole.object) {
        qCInfo(lcCompoundFile, "%s: %s", qPrintable(what), error ? error->message : "no compound file");
        g_clear_error(&error);
        result.outcome = {Status::NotCompoundFile, what, 0};
        return result;
    }
    auto root = std::make_shared<Node>();
    root->storage = true;
    guint8 id[16];
    if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(ole.object), id))
        root->classId = classIdFromBytes(id);
    if (!readChildren(ole.object, *root, 0)) {
        result.outcome = {Status::NotCompoundFile, what, 0};
        return result;
    }
    result.root = std::move(root);
    return result;
}

bool writeChildren(GsfOutfile *outfile, const Node &node)
{
    // Last first: libgsf keeps a storage's children in a sorted list it
    // walks from the front, so each child in the format's order descending
    // goes in at the front at once.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
        const std::shared_ptr<Node> &child = it->second;
        Ref<GsfOutput> out(gsf_outfile_new_child(outfile, child->name.toUtf8().constData(), child->storage));
        if (!out.object)
            return false;
        bool ok = true;
        if (child->storage) {
            if (!child->classId.isNull()) {
                const QByteArray id = classIdBytes(child->classId);
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(out.object),
                                               reinterpret_cast<const guint8 *>(id.constData()));
            }
            ok = writeChildren(GSF_OUTFILE(out.object), *child);
        } else if (!child->data.isEmpty()) {
            ok = gsf_output_write(out.object, size_t(child->data.size()),
                                  reinterpret_cast<const guint8 *>(child->data.constData()));
        }
        if (!gsf_output_close(out.object) || !ok)
            return false;
    }
    return true;
}

Outcome writeFailed(const QString &path, int error)
{
    return {Status::WriteFailed, path, error};
}

// The tree as a compound file into the sink, which it closes.
bool writeToSink(GsfOutput *sink, const Node &root)
{
    bool ok = false;
    Ref<GsfOutfile> ole(gsf_outfile_msole_new(sink));
    if (ole.object) {
        if (!root.classId.isNull()) {
            const QByteArray id = classIdBytes(root.classId);
            gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(ole.object),
                                           reinterpret_cast<const guint8 *>(id.constData()));
        }
        ok = writeChildren(ole.object, root);
        ok = gsf_output_close(GSF_OUTPUT(ole.object)) && ok;
    }
    // Closing the compound file closes its sink too.
    if (!gsf_output_is_closed(sink))
        ok = gsf_output_close(sink) && ok;
    return ok && !gsf_output_error(sink);
}

} // namespace

std::shared_ptr<Node> Node::child(const QString &name) const
{
    const auto at = children.find(orderKey(name));
    return at == children.end() ? nullptr : at->second;
}

void Node::markRemoved()
{
    removed = true;
    for (const auto &[key, c] : children)
        c->markRemoved();
}

File::~File()
{
    close();
}

void File::close()
{
    closed = true;
    if (lockFd >= 0) {
        ::close(lockFd);
        lockFd = -1;
    }
}

ReadResult readTree(const QString &path)
{
    initialiseGsf();
    GError *error = nullptr;
    Ref<GsfInput> input(gsf_input_stdio_new(QFile::encodeName(path).constData(), &error));
    if (!input.object) {
        const int code = errno;
        g_clear_error(&error);
        ReadResult result;
        if (!QFile::exists(path))
            result.outcome = {Status::NotFound, path, code};
        else
            result.outcome = {code == EACCES ? Status::AccessDenied : Status::NotCompoundFile, path, code};
        return result;
    }
    return readFrom(input.object, path);
}

ReadResult readTreeFromBytes(const QByteArray &bytes)
{
    initialiseGsf();
    Ref<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8 *>(bytes.constData()), gsf_off_t(bytes.size()), FALSE));
    return readFrom(input.object, QString());
}

Outcome writeTree(const QString &path, const Node &root)
{
    initialiseGsf();
    const QString temporary = path + QStringLiteral(".tmp");
    const QByteArray tmpName = QFile::encodeName(temporary);
    const QByteArray finalName = QFile::encodeName(path);

    // A file left by an earlier failed write goes, and a link planted there
    // with it; a folder standing there does not, and the open fails on it.
    ::unlink(tmpName.constData());
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return writeFailed(path, errno);
    // The new file keeps the old one's permissions.
    struct stat old
    {};
    if (::stat(finalName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    FILE *stream = ::fdopen(fd, "wb");
    if (!stream) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmpName.constData());
        return writeFailed(path, error);
    }
    bool ok = false;
    {
        Ref<GsfOutput> sink(gsf_output_stdio_new_FILE(tmpName.constData(), stream, TRUE));
        ok = sink.object && writeToSink(sink.object, root);
    }
    int error = ok ? 0 : (errno ? errno : EIO);
    if (std::fflush(stream) != 0 && !error)
        error = errno;
    if (std::ferror(stream) && !error)
        error = EIO;
    if (!error && ::fsync(::fileno(stream)) != 0)
        error = errno;
    if (std::fclose(stream) != 0 && !error)
        error = errno;
    if (!error && ::rename(tmpName.constData(), finalName.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(tmpName.constData());
        return writeFailed(path, error);
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0)));
    const int dir = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool writeTreeToBytes(const Node &root, QByteArray *bytes)
{
    initialiseGsf();
    Ref<GsfOutput> sink(gsf_output_memory_new());
    if (!writeToSink(sink.object, root))
        return false;
    const gsf_off_t size = gsf_output_size(sink.object);
    *bytes = QByteArray(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.object))),
                        qsizetype(size));
    return true;
}

QString orderKey(const QString &name)
{
    // Unit by unit, so that the key keeps the name's length.
    QString key = name;
    for (QChar &c : key)
        c = c.toUpper();
    return key;
}

QByteArray classIdBytes(const QUuid &id)
{
    // The format's byte order: the first three fields little-endian.
    QByteArray bytes(16, '\0');
    auto *b = reinterpret_cast<unsigned char *>(bytes.data());
    for (int i = 0; i < 4; ++i)
        b[i] = (id.data1 >> (8 * i)) & 0xff;
    b[4] = id.data2 & 0xff;
    b[5] = id.data2 >> 8;
    b[6] = id.data3 & 0xff;
    b[7] = id.data3 >> 8;
    std::memcpy(b + 8, id.data4, 8);
    return bytes;
}

QUuid classIdFromBytes(const unsigned char *b)
{
    const uint d1 = uint(b[0]) | uint(b[1]) << 8 | uint(b[2]) << 16 | uint(b[3]) << 24;
    const ushort d2 = ushort(b[4] | b[5] << 8);
    const ushort d3 = ushort(b[6] | b[7] << 8);
    return QUuid(d1, d2, d3, b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

} // namespace compoundfile::detail
