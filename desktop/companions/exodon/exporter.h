#pragma once

#include "desktop/companions/storage/docfile.h"
#include "platform/automation/object.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>

// The template export file: the chosen templates with their fields, the
// field definitions those use, their cross-reference and glossary ids and
// their word-processor documents, in one compound file (".qlx").
namespace exodon {

// The class of the export file's root and of each template's storage.
inline const QUuid ExportClass{QStringLiteral("{4CB64C61-386B-11D3-B5AF-00C0DFE69018}")};
// Storages and streams are all made afresh, replacing one of the same name.
inline constexpr quint32 CreateMode = docfile::STGM_CREATE | docfile::STGM_READWRITE | docfile::STGM_SHARE_EXCLUSIVE;
// A template storage's name holds at most this many characters of its title.
inline constexpr qsizetype MaxStorageName = 20;
// The header of an embedded object in the Content stream.
inline constexpr quint32 EmbeddedSignature = 0x434F4442;
inline constexpr quint32 ContentAspect = 1;

// The class of the ".doc" document as the registry names it (the class's
// "CLSID" key), else that of the word processor's document.
QUuid documentClassId();

struct SelectedTemplate
{
    qint32 id = 0;
    QString title;
};

// Writes the export file from the loaded template list and field
// definition list, moving each template's document through the transfer
// object (QELMAids) and a working file of its own.
class Exporter
{
public:
    Exporter(automation::Object templates, automation::Object definitions, automation::Object aids);

    // Creates the file and writes the templates into it in the given order;
    // every step goes into log. Returns the root storage, committed and
    // still open (held exclusively until released), or none when the file
    // could not be made (log then says why).
    std::unique_ptr<docfile::TDocFileStorage> write(const QString &fileName, const QString &author,
                                                    const QList<SelectedTemplate> &selected, QStringList &log);

private:
    bool writeTemplate(docfile::TDocFileStorage &root, const SelectedTemplate &selected, QStringList &log);
    void writeFields(docfile::TDocFileStorage &storage, const automation::Object &templ, QStringList &log);
    void writeLinks(docfile::TDocFileStorage &storage, const automation::Object &list, const QString &storageName,
                    const QString &prefix, const QString &what, QStringList &log);
    // The template's document as an embedded object, or the reason it
    // cannot be made.
    bool embeddedContent(const automation::Object &templ, QByteArray &bytes, QString &reason);

    automation::Object m_templates;
    automation::Object m_definitions;
    automation::Object m_aids;
};

// Text lines as the export file's streams hold them: each ended by CR LF.
QString lines(const QStringList &values);

} // namespace exodon
