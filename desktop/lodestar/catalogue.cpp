#include "desktop/lodestar/catalogue.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/codetables.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"

#include <QHash>
#include <QLocale>
#include <optional>
#include <vector>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

const QString ProgGlobal = QStringLiteral("Quarry.gQELM");
const QString ProgProductList = QStringLiteral("Quarry.clsProductList");
const QString ProgTemplate = QStringLiteral("Quarry.clsTemplate");
const QString ProgTaskList = QStringLiteral("Quarry.clsTaskList");
const QString ProgAppraisalList = QStringLiteral("Quarry.clsAppraisalList");
const QString ProgPartyList = QStringLiteral("Hearth.clsPartyList");

// The master-list group of job titles (envZYNJobTitle).
constexpr qint32 JobTitleGroup = 1034;

qint32 count(const Object &list)
{
    return list.get("Count").toInt32();
}

Object itemAt(const Object &list, qint32 position)
{
    // A 16-bit position: a contact list takes a 32-bit number for an id.
    return Object(list.get("ItemWithIndex", {qint16(position)}));
}

QString text(const Object &item, const char *name)
{
    return item.get(name).toString();
}

// Reads members of objects of one class by name, each name looked up once
// for its dispatch id: a list of 10,000 lines calls them 10,000 times.
class Members
{
public:
    explicit Members(std::initializer_list<const char *> names) : m_names(names), m_ids(m_names.size()) {}

    automation::Variant get(const Object &object, int member, std::initializer_list<automation::Argument> args = {})
    {
        std::optional<automation::DispId> &id = m_ids[size_t(member)];
        if (!id)
            id = object->idOfName(QLatin1String(m_names[size_t(member)]));
        if (!id)
            return object.get(m_names[size_t(member)], args); // fails as a call by name does
        return object->invoke(*id, automation::CallKinds(automation::MemberKind::Get) | automation::MemberKind::Method,
                              std::span<const automation::Argument>(args.begin(), args.size()));
    }
    // The item at a 16-bit position of a list (Item or ItemWithIndex).
    Object at(const Object &list, int member, qint32 position) { return Object(get(list, member, {qint16(position)})); }

private:
    std::vector<const char *> m_names;
    std::vector<std::optional<automation::DispId>> m_ids;
};

} // namespace

QDate DateOf(const Variant &value);

namespace {

// A date cell: its text and the date it sorts by.
void addDate(ListLine &line, const Variant &value)
{
    line.texts << ShortDate(value);
    while (line.dates.size() < line.texts.size() - 1)
        line.dates << QDate();
    line.dates << DateOf(value);
}

void addCreateNew(ListContents &contents, const QString &nodeText)
{
    ListLine line;
    line.kind = kindCreateNew;
    line.texts << QStringLiteral(" Create New ") + nodeText;
    contents.lines << line;
}

} // namespace

QDate DateOf(const Variant &value)
{
    const bool date = value.type() == Variant::Type::Date || (value.isNumeric() && !value.isEmpty());
    if (!date || value.toDate() == 0)
        return QDate();
    return value.toDateTime().date();
}

QString ShortDate(const Variant &value)
{
    const QDate date = DateOf(value);
    if (!date.isValid())
        return QString();
    // The locale's short format, looked up once per list of lines rather than
    // for each of their dates.
    thread_local QLocale locale;
    thread_local QString format = locale.dateFormat(QLocale::ShortFormat);
    if (locale != QLocale()) {
        locale = QLocale();
        format = locale.dateFormat(QLocale::ShortFormat);
    }
    return locale.toString(date, format);
}

CommandState CommandsForNode(int kind)
{
    CommandState s;
    switch (kind) {
    case -1:
    case frame::kindFolder:
        break;
    case frame::kindTemplate:
        s.open = s.importDocument = true;
        break;
    case frame::kindTasks:
    case frame::kindAppraisals:
    case frame::kindOrganisations:
    case frame::kindContacts:
    case frame::kindEmployees:
    case frame::kindAppraisalTemplates:
        s.create = true;
        break;
    default:
        s.unknownKind = true;
    }
    return s;
}

CommandState CommandsForLine(int kind, bool showDeleted)
{
    CommandState s;
    switch (kind) {
    case -1:
        break;
    case frame::kindTemplate:
        s.open = true;
        break;
    case frame::kindDocument:
        s.open = s.del = s.rename = s.properties = true;
        s.restore = showDeleted;
        break;
    case kindCreateNew:
        s.create = true;
        break;
    case frame::kindTasks:
        s.open = s.del = true;
        break;
    case frame::kindAppraisals:
    case frame::kindOrganisations:
    case frame::kindContacts:
    case frame::kindEmployees:
    case frame::kindAppraisalTemplates:
        s.open = s.del = true;
        s.restore = showDeleted;
        break;
    default:
        s.unknownKind = true;
    }
    return s;
}

QStringList LayoutColumns(int layout)
{
    switch (layout) {
    case 0:
        return {"Name"};
    case 1:
        return {"Name", "Modified", "Status"};
    case 2:
        return {"Subject", "Status", "Priority", "Due Date", "Start Date"};
    case 3:
        return {"Last Name", "First Name"};
    case 4:
        return {"Last Name", "First Name", "Job Title"};
    case 5:
        return {"Organisation"};
    case 6:
        return {"Employee", "Template", "From", "To", "Status", "Modified"};
    case 7:
        return {"Name", "Status", "Modified"};
    default:
        return {"Name"};
    }
}

Catalogue::~Catalogue() = default;

void Catalogue::createGlobal()
{
    m_global = Object::create(ProgGlobal);
}

bool Catalogue::loadProducts()
{
    Object list;
    try {
        list = Object::create(ProgProductList);
        list.call("Create");
        list.call("Load");
    } catch (...) {
        if (!list.isNothing()) {
            try {
                list.call("Destroy");
            } catch (...) {
                // The load's own failure is the one reported.
            }
        }
        throw;
    }
    m_products = list;
    return count(m_products) >= 1;
}

void Catalogue::destroyProducts()
{
    if (m_products.isNothing())
        return;
    const Object list = m_products;
    m_products = Object();
    list.call("Destroy");
}

QString Catalogue::removeUnderScores(const QString &text) const
{
    return m_global.call("RemoveUnderScores", {text}).toString();
}

qint32 Catalogue::stringToKey(const QString &key) const
{
    return m_global.call("StringToKey", {key}).toInt32();
}

QList<CatalogueEntry> Catalogue::products() const
{
    QList<CatalogueEntry> entries;
    if (m_products.isNothing())
        return entries;
    const qint32 n = count(m_products);
    for (qint32 i = 1; i <= n; ++i) {
        const Object p = itemAt(m_products, i);
        entries.append({m_global.call("ProductKeyToString", {p.get("Id").toInt32()}).toString(), text(p, "Title")});
    }
    return entries;
}

Object Catalogue::product(const QString &productKey) const
{
    if (m_products.isNothing())
        return Object();
    return Object(m_products.call("ItemWithKey", {productKey}));
}

Object Catalogue::folder(const QString &productKey, const QString &folderKey) const
{
    const Object p = product(productKey);
    if (p.isNothing())
        return Object();
    return Object(Object(p.get("FolderList")).call("ItemWithKey", {folderKey}));
}

QList<CatalogueEntry> Catalogue::topFolders(const QString &productKey) const
{
    QList<CatalogueEntry> entries;
    const Object p = product(productKey);
    if (p.isNothing())
        return entries;
    const Object folders(p.get("FolderList"));
    const qint32 n = count(folders);
    for (qint32 i = 1; i <= n; ++i) {
        const Object f = itemAt(folders, i);
        if (f.get("Parent").toInt32() == 0)
            entries.append({m_global.call("FolderKeyToString", {f.get("Id").toInt32()}).toString(), text(f, "Title")});
    }
    return entries;
}

QList<TreeNode> Catalogue::folderTree(const QString &productKey, const QString &folderKey) const
{
    QList<TreeNode> nodes;
    const Object p = product(productKey);
    if (p.isNothing())
        return nodes;
    const Object folders(p.get("FolderList"));

    // The product's folders read once, in list order, each under its
    // parent: the tree asks every folder for its children.
    struct Folder
    {
        Object object;
        qint32 id;
        QString title;
        int type;
    };
    QList<Folder> all;
    QHash<qint32, QList<int>> children;
    const qint32 n = count(folders);
    all.reserve(n);
    for (qint32 i = 1; i <= n; ++i) {
        const Object f = itemAt(folders, i);
        all.append({f, f.get("Id").toInt32(), text(f, "Title"), f.get("FolderType").toInt32()});
        children[f.get("Parent").toInt32()].append(int(all.size()) - 1);
    }
    // Looked up after the reading by position, which loads a list that a
    // change made stale afresh (and lets the folders it held go).
    const Object top(folders.call("ItemWithKey", {folderKey}));
    if (top.isNothing())
        return nodes;

    const auto build = [&](auto &self, int parent, const Object &folder, qint32 id, int type) -> void {
        if (type == frame::FolderTypeDocuments) {
            const Object templates(folder.get("TemplateList"));
            if (!templates.get("IsEmpty").toBool()) {
                const qint32 t = count(templates);
                for (qint32 i = 1; i <= t; ++i) {
                    const Object item = itemAt(templates, i);
                    nodes.append({parent, text(item, "Title"), frame::kindTemplate,
                                  m_global.call("TemplateKeyToString", {item.get("Id").toInt32()}).toString()});
                }
            }
        }
        const auto found = children.constFind(id);
        if (found == children.constEnd())
            return;
        for (const int index : *found) {
            const Folder &sub = all[index];
            TreeNode node{parent, sub.title, frame::kindFolder, m_global.call("FolderKeyToString", {sub.id}).toString()};
            switch (type) {
            case frame::FolderTypeDocuments:
                node.kind = frame::kindFolder;
                break;
            case frame::FolderTypeTasks:
                node.kind = frame::kindTasks;
                break;
            case frame::FolderTypeAppraisals:
                node.kind = frame::kindAppraisals;
                break;
            case frame::FolderTypeOrganisations:
                node.kind = frame::kindOrganisations;
                break;
            case frame::FolderTypeContacts:
                node.kind = frame::kindContacts;
                break;
            case frame::FolderTypeEmployees:
                node.kind = frame::kindEmployees;
                break;
            case frame::FolderTypeAppraisalTemplates:
                node.kind = frame::kindAppraisalTemplates;
                break;
            default:
                node.kind = -1;
                node.invalidFolderType = true;
            }
            nodes.append(node);
            self(self, int(nodes.size()) - 1, sub.object, sub.id, sub.type);
        }
    };
    build(build, -1, top, top.get("Id").toInt32(), top.get("FolderType").toInt32());
    return nodes;
}

ListContents Catalogue::itemList(int kind, const QString &key, const QString &nodeText, bool showDeleted,
                                 bool hasChildren, const QList<TemplateChild> &templateChildren) const
{
    ListContents contents;
    switch (kind) {
    case frame::kindTemplate:
        contents.layout = 1;
        documentsOf(key, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindFolder:
        if (!hasChildren || templateChildren.isEmpty()) {
            contents.showPicture = true;
            break;
        }
        contents.layout = 0;
        for (const TemplateChild &child : templateChildren) {
            ListLine line;
            line.kind = frame::kindTemplate;
            line.texts << child.text;
            line.id = child.key;
            contents.lines << line;
        }
        break;
    case frame::kindEmployees:
        partiesOf(3, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindContacts:
        partiesOf(2, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindOrganisations:
        partiesOf(1, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindTasks:
        contents.layout = 2;
        tasks(contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindAppraisalTemplates:
        contents.layout = 7;
        appraisals(frame::ListTypeAppraisalTemplates, frame::kindAppraisalTemplates, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindAppraisals:
        contents.layout = 6;
        appraisals(frame::ListTypeAppraisals, frame::kindAppraisals, showDeleted, contents);
        addCreateNew(contents, nodeText);
        break;
    case frame::kindDocument:
        contents.error = QStringLiteral("Documents should not be in Folders List");
        break;
    default:
        contents.error = QStringLiteral("Case not accounted for");
    }
    return contents;
}

void Catalogue::documentsOf(const QString &templateKey, bool showDeleted, ListContents &contents) const
{
    Object varTemplate;
    ErrorHandler::guardOrRaise(
        QStringLiteral("varTemplate := CoClsTemplate.Create failed"),
        [&] {
            try {
                varTemplate = Object::create(ProgTemplate);
                varTemplate.call("CreateStandAlone", {stringToKey(templateKey)});
            } catch (...) {
                if (!varTemplate.isNothing()) {
                    try {
                        varTemplate.call("Destroy");
                    } catch (...) {
                        // The creation's failure is the one reported.
                    }
                }
                throw;
            }
        },
        ErrorHandler::Join::Direct);
    varTemplate.let("ShowDeleted", showDeleted);
    const Object documents(varTemplate.get("DocumentList"));
    const qint32 n = documents.isNothing() ? 0 : count(documents);
    contents.lines.reserve(n + 1);
    Members list{"ItemWithIndex"};
    Members document{"Title", "LastUpdated", "Status", "Id"};
    Members global{"DocumentKeyToString"};
    for (qint32 i = 1; i <= n; ++i) {
        const Object d = list.at(documents, 0, i);
        ListLine line;
        line.kind = frame::kindDocument;
        line.texts << document.get(d, 0).toString();
        addDate(line, document.get(d, 1));
        line.texts << frame::DocumentStatusName(document.get(d, 2).toInt32());
        line.id = global.get(m_global, 0, {document.get(d, 3).toInt32()}).toString();
        contents.lines << line;
    }
    ErrorHandler::guardOrRaise(
        QStringLiteral("varTemplate.Destroy"), [&] { varTemplate.call("Destroy"); }, ErrorHandler::Join::Direct);
}

void Catalogue::partiesOf(int partyType, bool showDeleted, ListContents &contents) const
{
    int lineKind = 0;
    switch (partyType) {
    case 2:
        contents.layout = 3;
        lineKind = frame::kindContacts;
        break;
    case 1:
        contents.layout = 5;
        lineKind = frame::kindOrganisations;
        break;
    case 3:
        contents.layout = 4;
        lineKind = frame::kindEmployees;
        break;
    default:
        contents.error = QStringLiteral("Invalid party type");
        return;
    }
    const Object parties = Object::create(ProgPartyList);
    parties.call("Create");
    parties.let("PartyType", qint32(partyType));
    parties.let("ShowDeleted", showDeleted);
    parties.call("Load");
    const qint32 n = count(parties);
    contents.lines.reserve(n + 1);
    // The job titles of the master list, read once: a party looks its own
    // up with a query of its own.
    const QHash<qint32, QString> jobTitles = lineKind == frame::kindEmployees ? masterListTitles(JobTitleGroup)
                                                                              : QHash<qint32, QString>();
    Members list{"Item"};
    Members party{"FullName", "LastName", "FirstName", "JobTitle", "Id"};
    for (qint32 i = 1; i <= n; ++i) {
        // Item takes a 16-bit number as a position, a 32-bit one as an id.
        const Object p = list.at(parties, 0, i);
        ListLine line;
        line.kind = lineKind;
        if (lineKind == frame::kindOrganisations) {
            line.texts << party.get(p, 0).toString();
        } else {
            line.texts << party.get(p, 1).toString() << party.get(p, 2).toString();
            if (lineKind == frame::kindEmployees)
                line.texts << jobTitles.value(party.get(p, 3).toInt32());
        }
        line.id = QString::number(party.get(p, 4).toInt32());
        contents.lines << line;
    }
    parties.call("Destroy");
}

QHash<qint32, QString> Catalogue::masterListTitles(qint32 group) const
{
    QHash<qint32, QString> titles;
    const Object list = Object::create(QStringLiteral("Quarry.clsTypeList"));
    list.call("Create");
    list.let("GroupId", group);
    list.call("Load");
    Members entries{"ItemWithIndex"};
    Members entry{"Id", "Title"};
    const qint32 n = count(list);
    for (qint32 i = 1; i <= n; ++i) {
        const Object e = entries.at(list, 0, i);
        titles.insert(entry.get(e, 0).toInt32(), entry.get(e, 1).toString());
    }
    list.call("Destroy");
    return titles;
}

void Catalogue::tasks(ListContents &contents) const
{
    const Object list = Object::create(ProgTaskList);
    list.call("Create");
    list.call("Load");
    const qint32 n = count(list);
    contents.lines.reserve(n + 1);
    for (qint32 i = 1; i <= n; ++i) {
        const Object t = itemAt(list, i);
        ListLine line;
        line.kind = frame::kindTasks;
        line.texts << text(t, "Title") << frame::TaskStatusName(t.get("Status").toInt32())
                   << frame::TaskPriorityName(t.get("Priority").toInt32());
        addDate(line, t.get("Due"));
        addDate(line, t.get("Start"));
        line.id = QString::number(t.get("Id").toInt32());
        contents.lines << line;
    }
    list.call("Destroy");
}

void Catalogue::appraisals(int listType, int lineKind, bool showDeleted, ListContents &contents) const
{
    const Object list = Object::create(ProgAppraisalList);
    list.call("Create");
    list.let("ShowDeleted", showDeleted);
    list.let("ListType", qint32(listType));
    list.let("LoadAll", true);
    list.call("Load");
    const qint32 n = count(list);
    contents.lines.reserve(n + 1);
    for (qint32 i = 1; i <= n; ++i) {
        const Object a = itemAt(list, i);
        ListLine line;
        line.kind = lineKind;
        if (lineKind == frame::kindAppraisals) {
            line.texts << text(a, "PartyText") << text(a, "Title");
            addDate(line, a.get("AppraisalFrom"));
            addDate(line, a.get("AppraisalTo"));
            line.texts << text(a, "StatusText");
        } else {
            line.texts << text(a, "Title") << text(a, "StatusText");
        }
        addDate(line, a.get("LastUpdated"));
        line.id = QString::number(a.get("Id").toInt32());
        contents.lines << line;
    }
    list.call("Destroy");
}

} // namespace lodestar
