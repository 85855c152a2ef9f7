#include "desktop/companions/exodon/tests/exodontest.h"

#include "platform/automation/serverlibrary.h"
#include "testsupport/core/pythonreader.h"

#include <QDir>
#include <QJsonDocument>
#include <QTreeWidget>

namespace exodon::testing {

void ExodonTest::SetUp()
{
    ByIdTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_temporaryFolder.emplace("TMPDIR", folder().path());
    automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libauxlink.so"));
}

void ExodonTest::insertTemplate(qint32 id, const QString &title, const automation::Variant &content)
{
    execute(QStringLiteral("Insert Into Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, Parent, "
                           "Content) Values (?, ?, 1, 1, 1, 1, 1, 1, ?)"),
            {id, title, content});
}

void ExodonTest::insertField(qint32 document, qint32 id, qint32 definition, const QString &prompt, const QString &value)
{
    execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, "
                           "MasterRecordId, PartyId, Prompt, Comment, Bookmark, Value, Parent) "
                           "Values (?, ?, ?, ?, ?, 0, 0, ?, '', ?, ?, 0)"),
            {id, document, definition, false, false, prompt, prompt, value});
}

void ExodonTest::select(TFormExport &window, const QStringList &titles)
{
    QTreeWidget *list = window.templateList();
    list->clearSelection();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (titles.contains(list->topLevelItem(i)->text(0)))
            list->topLevelItem(i)->setSelected(true);
}

QJsonObject readWithOlefile(const QString &path)
{
    const testsupport::PythonRun run = testsupport::PythonReader::run(QStringLiteral(R"(
import io, json, struct, sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
out = {"entries": [], "storages": {"": ole.root.clsid}, "streams": {}, "embedded": {}}
for entry in ole.listdir(streams=True, storages=True):
    path = "/".join(entry)
    out["entries"].append(path)
    if ole.get_type(entry) == olefile.STGTY_STORAGE:
        out["storages"][path] = ole.getclsid(entry)
        continue
    data = ole.openstream(entry).read()
    out["streams"][path] = data.hex()
    if entry[-1] == "Content" and len(data) >= 12:
        signature, aspect, size = struct.unpack("<III", data[:12])
        inner = olefile.OleFileIO(io.BytesIO(data[12:12 + size]))
        out["embedded"][path] = {"signature": signature, "aspect": aspect, "size": size,
                                 "rest": len(data) - 12 - size, "clsid": inner.root.clsid,
                                 "contents": inner.openstream("CONTENTS").read().hex()}
print(json.dumps(out))
)"),
                                                                      {path});
    if (!run.ok())
        return {{QStringLiteral("error"), run.errors}};
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

} // namespace exodon::testing
