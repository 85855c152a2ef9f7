#include "services/quarry/core/sqelm.h"

#include "platform/ado/command.h"
#include "platform/ado/recordset.h"
#include "platform/automation/error.h"
#include "services/common/findid.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"

#include <vector>

namespace quarry {

using automation::Variant;

const QString sQELM::UnattachedTitle = QStringLiteral("Unattached");

namespace {

QString num(qint32 n)
{
    return QString::number(n);
}

// A piece of an id list as the number it must be before it enters SQL.
qint16 idPiece16(const QString &piece)
{
    return Variant(piece).toInt16();
}

qint32 idPiece32(const QString &piece)
{
    return Variant(piece).toInt32();
}

// The title lists hold at most this many ids.
constexpr int kMaxListedIds = 21;

// The routines both services share, on Quarry's thread state.
service::SharedSql shared()
{
    return service::SharedSql(ThreadState::current(), [] { return ThreadState::qelm().Connection(); });
}

} // namespace

void sQELM::ExecuteSql(const QString &sql, const QList<Variant> &params)
{
    shared().run(sql, params);
}

void sQELM::ReleaseCommand()
{
    shared().releaseCommand();
}

void sQELM::emptySlot()
{
    shared().emptySlot();
}

Variant sQELM::lookup(const QString &sql, const QString &column, const Variant &noRow, const QList<Variant> &params)
{
    return shared().lookup(sql, column, noRow, params);
}

QString sQELM::GetPartyName(qint32 id)
{
    return shared().GetPartyName(id);
}

QString sQELM::GetTypeTitle(qint32 group, qint32 id)
{
    return shared().GetTypeTitle(group, id);
}

QString sQELM::GetTypeTitleById(qint32 id)
{
    ThreadState &state = ThreadState::current();
    if (id < 1)
        return QString();
    if (id == state.titleById.id)
        return state.titleById.title;

    // A group's row and an entry of another group may share the id; the
    // group's own row is the answer, whatever order the engine gives.
    ExecuteSql(QStringLiteral("Select Title, Grp From Type Where Id = ?"), {id});
    const ado::RecordsetPtr rs = state.lastRecordset;
    QString title;
    bool first = true;
    if (rs && rs->State() != ado::adStateClosed) {
        for (; !rs->Eof(); rs->MoveNext()) {
            const bool groupRow = rs->Fields(QStringLiteral("Grp")).Value().toInt32() == id;
            if (first || groupRow)
                title = rs->Fields(QStringLiteral("Title")).Value().toString();
            first = false;
            if (groupRow)
                break;
        }
        rs->Close();
    }
    emptySlot();
    state.titleById.id = id;
    state.titleById.title = title;
    return title;
}

QString sQELM::GetAppraisalTitle(qint32 appraisalId)
{
    ThreadState &state = ThreadState::current();
    if (appraisalId < 1)
        return UnattachedTitle;
    if (appraisalId == state.appraisalTitle.id)
        return state.appraisalTitle.title;
    const QString title = lookup(QStringLiteral("Select Title From Appraisal Where Id = ?"), QStringLiteral("Title"),
                                 Variant(QString()), {appraisalId})
                              .toString();
    state.appraisalTitle.id = appraisalId;
    state.appraisalTitle.title = title;
    return title;
}

qint32 sQELM::GetDocumentFieldCount(qint32 documentId)
{
    if (documentId < 1)
        return 0;
    return lookup(QStringLiteral("Select count(*) As FieldCount From Field Where DocumentId = ?"),
                  QStringLiteral("FieldCount"), Variant(qint32(0)), {documentId})
        .toInt32();
}

qint32 sQELM::GetTypeCode(qint32 group, const QString &title)
{
    if (title.isEmpty() || group <= 0)
        return 0;
    // The title is bound as a value, so one holding a quote finds its entry;
    // the group too, so every group runs one text.
    const Variant value = lookup(QStringLiteral("Select Code From Type Where Grp = ? And Title = ?"),
                                 QStringLiteral("Code"), Variant::null(), {group, Variant(title)});
    const QString code = value.isNull() ? QString() : value.toString();
    if (code.isEmpty())
        return 0;
    // "TY-1014": the column holds entries of group 1014.
    if (code.contains(QStringLiteral("TY-")))
        return Variant(code.mid(3, 4)).toInt32();
    // A column of party ids draws its values from the table itself.
    if (code.contains(QStringLiteral("Party")))
        return group;
    return 0;
}

QString sQELM::GetTypeTitles(qint32 group, const QString &ids)
{
    if (ids.isEmpty() || group < 1)
        return QString();
    ThreadState &state = ThreadState::current();
    if (group == state.titles.group && ids == state.titles.ids)
        return state.titles.titles;

    // Every id is read as a number and bound, so lists of one length run one text.
    QString sql = QStringLiteral("Select Id, Title From Type Where Grp = ?");
    QList<Variant> params{group};
    const bool isList = ids.contains(u',');
    std::vector<qint16> listed;
    if (isList) {
        QStringList conditions;
        for (const QString &piece : ids.split(u',')) {
            const qint16 id = idPiece16(piece);
            if (int(listed.size()) >= kMaxListedIds)
                throw automation::Error(automation::Error::SubscriptOutOfRange, QStringLiteral("Quarry"),
                                        QStringLiteral("Subscript out of range"));
            listed.push_back(id);
            conditions << QStringLiteral("Id = ?");
            params << id;
        }
        sql += QStringLiteral(" And (") + conditions.join(QStringLiteral(" Or ")) + QStringLiteral(")");
    } else {
        sql += QStringLiteral(" And Id = ?");
        params << idPiece32(ids);
    }

    const auto rs = ado::Recordset::create();
    state.lastRecordset = rs;
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, ThreadState::qelm().Connection(), ado::adOpenKeyset, ado::adLockReadOnly, -1, params);
    QString result;
    if (!rs->Eof()) {
        if (!isList) {
            result = rs->Fields(QStringLiteral("Title")).Value().toString();
        } else {
            for (const qint16 id : listed) {
                service::findId(*rs, id);
                const QString title = rs->Fields(QStringLiteral("Title")).Value().toString();
                if (!result.isEmpty())
                    result += u',' + title;
                else
                    result = title;
            }
        }
    }
    rs->Close();
    emptySlot();
    state.titles.group = group;
    state.titles.ids = ids;
    state.titles.titles = result;
    return result;
}

QString sQELM::GetTypeTitleList(qint32 group, const QString &ids)
{
    if (ids.isEmpty() || group < 1)
        return QString();
    if (!ids.contains(u','))
        return GetTypeTitle(group, idPiece32(ids));
    QStringList titles;
    for (const QString &piece : ids.split(u','))
        titles << GetTypeTitle(group, idPiece32(piece));
    return titles.join(QStringLiteral(", "));
}

bool sQELM::IsPartyTable(qint32 tableGroup)
{
    return tableGroup == IndividualTable || tableGroup == OrganisationTable || tableGroup == PartyTable;
}

void sQELM::ShiftOrdering(qint32 tableGroup, qint32 ordering, qint32 product, qint32 parent, bool decrease,
                          qint32 otherOrdering)
{
    quietly([&] {
        QString sql;
        if (tableGroup == ProductTable) {
            sql = QStringLiteral("Update Product Set Ordering = (Ordering + 1)") + QStringLiteral(" Where Ordering > ")
                  + num(ordering);
        } else if (tableGroup == FolderTable) {
            const QString level = QStringLiteral(" Where Product = ") + num(product) + QStringLiteral(" And Parent = ")
                                  + num(parent);
            if (decrease)
                sql = QStringLiteral("Update Folder Set Ordering = (Ordering - 1)") + level
                      + QStringLiteral(" And Ordering < ") + num(ordering) + QStringLiteral(" And Ordering > ")
                      + num(otherOrdering);
            else
                sql = QStringLiteral("Update Folder Set Ordering = (Ordering + 1)") + level
                      + QStringLiteral(" And Ordering > ") + num(ordering) + QStringLiteral(" And Ordering < ")
                      + num(otherOrdering);
        }
        // Any other table has no statement; running the empty text fails.
        ExecuteSql(sql);
        emptySlot();
    });
}

Variant sQELM::GetNextOrdering(qint32 first, qint32 parent, qint32 tableGroup)
{
    return quietResult<Variant>(Variant(), [&](Variant &result) {
        // The owner and parent are bound, so every level runs one text.
        QString sql;
        if (tableGroup == FolderTable)
            sql = QStringLiteral("Select Max(Ordering) + 1 as NextOrdering From Folder")
                  + QStringLiteral(" Where Product = ? And Parent = ?");
        else
            sql = QStringLiteral("Select Max(Ordering) + 1 as NextOrdering From AppraisalDetail")
                  + QStringLiteral(" Where Appraisal = ? And Parent = ?");
        ExecuteSql(sql, {first, parent});
        const ado::RecordsetPtr rs = ThreadState::current().lastRecordset;
        if (rs && rs->State() != ado::adStateClosed) {
            if (!rs->Eof()) {
                const Variant next = rs->Fields(QStringLiteral("NextOrdering")).Value();
                result = (!next.isNull() && next.toInt32() != 0) ? Variant(next.toInt32()) : Variant(qint32(1));
            }
            rs->Close();
        }
        emptySlot();
    });
}

void sQELM::DeleteSourceIfUnused(qint32 textId)
{
    if (textId <= 0)
        return;
    const qint32 uses = lookup(QStringLiteral(
                                   "Select count(*) AS NumberOfOccurances From AppraisalDetail Where Source = ?"),
                               QStringLiteral("NumberOfOccurances"), Variant(qint32(0)), {textId})
                            .toInt32();
    if (uses < 1) {
        ExecuteSql(QStringLiteral("Delete * From AppraisalSource Where Id = ") + num(textId));
        emptySlot();
    }
}

bool sQELM::CountUnattachedSourceUse(qint32 textId)
{
    if (textId <= 0)
        return false;
    return lookup(QStringLiteral(
                      "Select count(*) AS NumberOfOccurances From AppraisalDetail Where Appraisal = 0 And Source = ?"),
                  QStringLiteral("NumberOfOccurances"), Variant(qint32(0)), {textId})
               .toInt32()
           > 0;
}

} // namespace quarry
