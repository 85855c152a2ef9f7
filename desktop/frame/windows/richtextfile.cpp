#include "desktop/frame/windows/richtextfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <stdexcept>

#include "platform/word/export/textdocumentexport.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"

namespace frame {

namespace {

std::runtime_error failure(const QString &message)
{
    return std::runtime_error(message.toStdString());
}

} // namespace

void LoadRichTextFile(const QString &fileName, QTextDocument *document)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw failure(QCoreApplication::translate("frame::LoadRichTextFile", "Cannot open file \"%1\". %2")
                          .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()), file.errorString()));
    }
    const QByteArray rtf = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw failure(QCoreApplication::translate("frame::LoadRichTextFile", "Cannot read file \"%1\". %2")
                          .arg(fileName, file.errorString()));
    word::RtfReader reader;
    const std::unique_ptr<word::Document> read = reader.read(rtf);
    if (!read)
        throw failure(
            QCoreApplication::translate("frame::LoadRichTextFile", "The file \"%1\" is not a readable RTF file: %2")
                .arg(fileName, reader.errorString()));
    word::TextDocumentExport::fill(*read, *document);
}

} // namespace frame
