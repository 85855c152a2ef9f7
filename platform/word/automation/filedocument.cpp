#include "platform/word/automation/filedocument.h"

#include "platform/word/automation/worderror.h"

#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/rtf/showndocuments.h"

#include <QFile>
#include <QFileInfo>

namespace wordauto {

FileDocument::FileDocument() : FileDocument(std::make_unique<word::Document>()) {}

FileDocument::FileDocument(std::unique_ptr<word::Document> doc)
    : m_doc(std::move(doc)), m_selection(std::make_unique<word::Selection>(*m_doc))
{}

std::unique_ptr<FileDocument> FileDocument::read(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw WordError::fileNotFound(path);
    if (info.isDir())
        throw WordError::cannotOpen(path, QStringLiteral("it is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WordError::cannotOpen(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return std::make_unique<FileDocument>();
    // A file a view in this program shows as it was read is copied from
    // memory.
    if (std::unique_ptr<word::Document> shown = word::ShownDocuments::copyOf(bytes))
        return std::make_unique<FileDocument>(std::move(shown));
    word::RtfReader reader;
    std::unique_ptr<word::Document> doc = reader.read(bytes);
    if (!doc)
        throw WordError::cannotOpen(path, reader.errorString());
    return std::make_unique<FileDocument>(std::move(doc));
}

void FileDocument::write(const word::Document &doc, const QString &path)
{
    if (path.isEmpty())
        throw WordError::cannotSave(path, QStringLiteral("no file name"));
    QString error;
    if (!word::RtfWriter::writeFile(doc, path, &error))
        throw WordError::cannotSave(path, error);
}

} // namespace wordauto
