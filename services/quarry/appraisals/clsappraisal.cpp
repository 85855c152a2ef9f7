#include "services/quarry/appraisals/clsappraisal.h"

#include "platform/automation/members.h"
#include "services/common/longcolumn.h"
#include "services/common/membertable.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/appraisals/clsappraisallist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

using automation::Variant;

namespace {

const QString kContent = QStringLiteral("Content");

} // namespace

QDateTime clsAppraisal::zeroDate()
{
    static const QDateTime zero = Variant::dateTimeFromDayNumber(0);
    return zero;
}

clsAppraisal::clsAppraisal()
    : m_created(zeroDate()), m_lastUpdated(zeroDate()), m_appraisalFrom(zeroDate()), m_appraisalTo(zeroDate())
{}

clsAppraisal::~clsAppraisal() = default;

const automation::ClassInfo &clsAppraisal::automationClass()
{
    using M = automation::Members<clsAppraisal>;
    using C = clsAppraisal;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisal",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("CreateStandAlone", &C::CreateStandAlone, {"lngId"}),
                                                M::method("Destroy", &C::Destroy),
                                                M::method("Remove", &C::Remove),
                                                M::get("Id", &C::Id),
                                                M::get("Party", &C::Party),
                                                M::let("Party", &C::letParty),
                                                M::get("PartyText", &C::PartyText),
                                                M::get("ShowDeleted", &C::ShowDeleted),
                                                M::let("ShowDeleted", &C::letShowDeleted),
                                                M::get("Title", &C::Title),
                                                M::let("Title", &C::letTitle),
                                                M::get("AppraisalType", &C::AppraisalType),
                                                M::let("AppraisalType", &C::letAppraisalType),
                                                M::get("Status", &C::Status),
                                                M::let("Status", &C::letStatus),
                                                M::get("StatusText", &C::StatusText),
                                                M::get("Version", &C::Version),
                                                M::let("Version", &C::letVersion),
                                                M::get("ReadOnly", &C::ReadOnly),
                                                M::let("ReadOnly", &C::letReadOnly),
                                                M::get("Content", &C::Content),
                                                M::let("Content", &C::letContent),
                                                M::get("Author", &C::Author),
                                                M::let("Author", &C::letAuthor),
                                                M::get("AuthorText", &C::AuthorText),
                                                M::get("Created", &C::Created),
                                                M::let("Created", &C::letCreated),
                                                M::get("LastUpdated", &C::LastUpdated),
                                                M::let("LastUpdated", &C::letLastUpdated),
                                                M::get("LastUpdatedBy", &C::LastUpdatedBy),
                                                M::get("AppraisalFrom", &C::AppraisalFrom),
                                                M::let("AppraisalFrom", &C::letAppraisalFrom),
                                                M::get("AppraisalTo", &C::AppraisalTo),
                                                M::let("AppraisalTo", &C::letAppraisalTo),
                                                M::let("LastUpdatedBy", &C::letLastUpdatedBy),
                                                M::get("LastUpdatedByText", &C::LastUpdatedByText),
                                                M::get("Parent", &C::Parent),
                                                M::let("Parent", &C::letParent),
                                                M::get("AppraisalList", &C::AppraisalList),
                                                M::get("AppraisalDetailList", &C::AppraisalDetailList),
                                                M::set("AppraisalDetailList", &C::setAppraisalDetailList),
                                                M::method("AddAppraisal", &C::AddAppraisal,
                                                          {"strTitle", "lngParty",
                                                           automation::Param(QStringLiteral("lngAuthor"), qint32(-1))}),
                                            }));
    return info;
}

void clsAppraisal::setDefaults()
{
    m_id = -1;
    m_appraisalType = -1;
    m_status = -1;
    m_version = -1;
    m_readOnly = false;
    m_content = Variant::null();
    m_author = -1;
    m_created = zeroDate();
    m_lastUpdated = zeroDate();
    m_lastUpdatedBy = -1;
    m_appraisalFrom = zeroDate();
    m_appraisalTo = zeroDate();
    m_parent = -1;
    m_party = -1;
    m_showDeleted = false;
    m_standalone = false;
    m_partyText.clear();
    m_statusText.clear();
    m_authorText.clear();
    m_lastUpdatedByText.clear();
    setInList(false);
}

void clsAppraisal::Create()
{
    quietly([&] {
        setDefaults();
        detach();
        m_ownRows.reset();
        m_ownConnection.reset();
        // Let go of, not destroyed: their owner may still use them.
        m_appraisals.reset();
        m_lines.reset();
    });
}

void clsAppraisal::dropAppraisalList()
{
    if (m_appraisals) {
        const auto held = std::move(m_appraisals);
        m_appraisals.reset();
        held->Destroy();
    }
}

void clsAppraisal::dropLineList()
{
    if (m_lines) {
        const auto held = std::move(m_lines);
        m_lines.reset();
        held->Destroy();
    }
}

void clsAppraisal::Destroy()
{
    quietly([&] {
        if (m_standalone && m_ownRows) {
            if (m_ownRows->State() != ado::adStateClosed)
                m_ownRows->Close();
            m_ownRows.reset();
            m_ownConnection.reset();
        }
        dropAppraisalList();
        dropLineList();
        setDefaults();
        detach();
        sQELM::ReleaseCommand();
    });
}

void clsAppraisal::readOwnRow(ado::Recordset &rs)
{
    // A Null in a column ends the reading there: the columns before it hold
    // the row's values, the later ones their defaults.
    m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
    m_title = rs.Fields(QStringLiteral("Title")).Value().toString();
    m_appraisalType = rs.Fields(QStringLiteral("Type")).Value().toInt32();
    m_author = rs.Fields(QStringLiteral("Author")).Value().toInt32();
    m_version = rs.Fields(QStringLiteral("Version")).Value().toInt32();
    m_status = rs.Fields(QStringLiteral("Status")).Value().toInt32();
    m_readOnly = rs.Fields(QStringLiteral("ReadOnly")).Value().toBool();
    m_created = rs.Fields(QStringLiteral("Created")).Value().toDateTime();
    m_lastUpdated = rs.Fields(QStringLiteral("LastUpdated")).Value().toDateTime();
    m_appraisalFrom = rs.Fields(QStringLiteral("AppraisalFrom")).Value().toDateTime();
    m_appraisalTo = rs.Fields(QStringLiteral("AppraisalTo")).Value().toDateTime();
    m_lastUpdatedBy = rs.Fields(QStringLiteral("LastUpdatedBy")).Value().toInt32();
    m_parent = rs.Fields(QStringLiteral("Parent")).Value().toInt32();
    m_party = rs.Fields(QStringLiteral("PartyId")).Value().toInt32();
}

void clsAppraisal::insertOwnRow(ado::Recordset &rs)
{
    rs.AddNew();
    const qint32 id = ThreadState::qelm().GetNextId(QStringLiteral("Appraisal"));
    if (id == 0)
        throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                QStringLiteral("No id for a new row of Appraisal"));
    rs.Fields(QStringLiteral("Id")).setValue(id);
    m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
    rs.Fields(QStringLiteral("Title")).setValue(m_title);
    rs.Fields(QStringLiteral("Type")).setValue(m_appraisalType);
    rs.Fields(QStringLiteral("ReadOnly")).setValue(m_readOnly);
    rs.Fields(QStringLiteral("Author")).setValue(m_author);
    rs.Fields(QStringLiteral("Version")).setValue(m_version);
    rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(m_lastUpdatedBy);
    rs.Fields(QStringLiteral("AppraisalFrom")).setValue(m_appraisalFrom);
    rs.Fields(QStringLiteral("AppraisalTo")).setValue(m_appraisalTo);
    // A template carries no person: the database gives it its default.
    if (m_appraisalType == 0)
        rs.Fields(QStringLiteral("PartyId")).setValue(m_party);
    rs.Fields(QStringLiteral("Parent")).setValue(m_parent);
    rs.Update();
}

void clsAppraisal::CreateStandAlone(qint32 lngId)
{
    quietly([&] {
        // The id is bound, so every appraisal opens one text.
        const QString sql = QStringLiteral("SELECT * FROM Appraisal Where Id = ?");
        m_ownRows = ado::Recordset::create();
        m_ownConnection = QuarryService::connection();
        m_ownRows->setCursorLocation(ado::adUseClient);
        m_ownRows->Open(sql, m_ownConnection, ado::adOpenKeyset, ado::adLockOptimistic, -1, {lngId});
        ado::Recordset &rs = *m_ownRows;
        if (lngId != 0) {
            setDefaults();
            if (!rs.Eof()) {
                m_standalone = true;
                detach();
                readOwnRow(rs);
            }
        } else {
            // The row is made from the values the object holds.
            insertOwnRow(rs);
            m_standalone = true;
        }
        sQELM::ReleaseCommand();
        // Let go of, not destroyed.
        m_appraisals.reset();
        m_lines.reset();
    });
}

template <typename T>
void clsAppraisal::writeThrough(T &member, const T &value, const QString &column)
{
    quietly([&] {
        member = value;
        if (m_standalone) {
            if (!m_ownRows)
                throw automation::Error::objectVariableNotSet();
            m_ownRows->Fields(column).setValue(Variant(value));
            m_ownRows->Update();
        }
        if (inList()) {
            const auto list = owningList();
            if (!list)
                throw automation::Error::objectVariableNotSet();
            list->Update(self());
        }
    });
}

void clsAppraisal::letTitle(const QString &value)
{
    writeThrough(m_title, value, QStringLiteral("Title"));
}
void clsAppraisal::letAppraisalType(qint32 value)
{
    writeThrough(m_appraisalType, value, QStringLiteral("Type"));
}
void clsAppraisal::letStatus(qint32 value)
{
    writeThrough(m_status, value, QStringLiteral("Status"));
}
void clsAppraisal::letVersion(qint32 value)
{
    writeThrough(m_version, value, QStringLiteral("Version"));
}
void clsAppraisal::letAuthor(qint32 value)
{
    writeThrough(m_author, value, QStringLiteral("Author"));
}
void clsAppraisal::letCreated(const QDateTime &value)
{
    writeThrough(m_created, value, QStringLiteral("Created"));
}
void clsAppraisal::letLastUpdated(const QDateTime &value)
{
    writeThrough(m_lastUpdated, value, QStringLiteral("LastUpdated"));
}
void clsAppraisal::letAppraisalFrom(const QDateTime &value)
{
    writeThrough(m_appraisalFrom, value, QStringLiteral("AppraisalFrom"));
}
void clsAppraisal::letAppraisalTo(const QDateTime &value)
{
    writeThrough(m_appraisalTo, value, QStringLiteral("AppraisalTo"));
}
void clsAppraisal::letLastUpdatedBy(qint32 value)
{
    writeThrough(m_lastUpdatedBy, value, QStringLiteral("LastUpdatedBy"));
}
void clsAppraisal::letParent(qint32 value)
{
    writeThrough(m_parent, value, QStringLiteral("Parent"));
}

void clsAppraisal::letShowDeleted(bool value)
{
    quietly([&] {
        if (value != m_showDeleted)
            dropAppraisalList();
        m_showDeleted = value;
    });
}

namespace {

// A looked-up text: looked up while it is empty, kept once it is not.
template <typename Lookup>
QString cachedText(QString &text, Lookup &&lookup)
{
    quietly([&] {
        if (text.isEmpty())
            text = lookup();
    });
    return text;
}

} // namespace

QString clsAppraisal::PartyText()
{
    return cachedText(m_partyText, [&] { return sQELM::GetPartyName(m_party); });
}
QString clsAppraisal::StatusText()
{
    return cachedText(m_statusText, [&] { return sQELM::GetTypeTitle(envZYNDocumentStatus, m_status); });
}
QString clsAppraisal::AuthorText()
{
    return cachedText(m_authorText, [&] { return sQELM::GetPartyName(m_author); });
}
QString clsAppraisal::LastUpdatedByText()
{
    return cachedText(m_lastUpdatedByText, [&] { return sQELM::GetPartyName(m_lastUpdatedBy); });
}

Variant clsAppraisal::Content()
{
    // An object with neither its own row nor a list gives an empty value.
    return quietResult<Variant>(Variant(), [&](Variant &result) {
        if (m_content.isNull()) {
            if (m_standalone) {
                if (!m_ownRows)
                    throw automation::Error::objectVariableNotSet();
                m_content = Variant::null();
                m_content = service::longcolumn::readBytes(m_ownRows->Fields(kContent));
            } else {
                const auto list = owningList();
                if (!list)
                    throw automation::Error::objectVariableNotSet();
                m_content = list->ReadContent(m_id);
            }
        }
        result = m_content;
    });
}

void clsAppraisal::letContent(const Variant &value)
{
    quietly([&] {
        m_content = value;
        if (value.isNull())
            return;
        if (m_standalone) {
            if (!m_ownRows)
                throw automation::Error::objectVariableNotSet();
            const QByteArray bytes = value.toBytes();
            if (!bytes.isEmpty())
                service::longcolumn::writeBytes(m_ownRows->Fields(kContent), bytes);
            m_ownRows->Update();
            return;
        }
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->WriteContent(m_id);
    });
}

std::shared_ptr<clsAppraisalList> clsAppraisal::makeAppraisalList(bool showDeleted) const
{
    auto list = std::make_shared<clsAppraisalList>();
    list->Create();
    list->letParentId(m_id);
    list->letShowDeleted(showDeleted);
    list->letListType(0);
    // Only the appraisals made from this template.
    list->setTemplateAppraisals(true);
    list->Load();
    return list;
}

std::shared_ptr<clsAppraisalList> clsAppraisal::AppraisalList()
{
    quietly([&] {
        if (m_appraisalType != 1)
            return;
        if (!m_appraisals)
            m_appraisals = makeAppraisalList(m_showDeleted);
    });
    return m_appraisalType == 1 ? m_appraisals : nullptr;
}

std::shared_ptr<clsAppraisalDetailList> clsAppraisal::makeLineList() const
{
    auto list = std::make_shared<clsAppraisalDetailList>();
    list->Create();
    list->letAppraisal(m_id);
    list->letParent(0);
    list->letListType(envZYNAppraisalSection);
    list->Load();
    return list;
}

std::shared_ptr<clsAppraisalDetailList> clsAppraisal::AppraisalDetailList()
{
    quietly([&] {
        if (m_lines && !m_lines->IsCurrent())
            dropLineList();
        if (!m_lines)
            m_lines = makeLineList();
    });
    return m_lines;
}

void clsAppraisal::setAppraisalDetailList(std::shared_ptr<clsAppraisalDetailList> objAppraisalDetailList)
{
    quietly([&] {
        if (!m_lines) {
            m_lines = makeLineList();
        } else if (m_lines->Count() > 0) {
            const auto old = m_lines;
            for (qint16 position = automation::Variant(old->Count()).toInt16(); position >= 1; --position) {
                const auto line = old->ItemWithIndex(position);
                old->Remove(line);
                if (line)
                    line->Destroy();
            }
            dropLineList();
            m_lines = makeLineList();
        }
        if (!objAppraisalDetailList)
            throw automation::Error::objectVariableNotSet();
        // Copies of the given lines with their sub-lines, under new ids.
        const qint16 count = automation::Variant(objAppraisalDetailList->Count()).toInt16();
        for (qint16 position = 1; position <= count; ++position)
            m_lines->Attach(objAppraisalDetailList->ItemWithIndex(position));
    });
}

std::shared_ptr<clsAppraisal> clsAppraisal::AddAppraisal(const QString &strTitle, qint32 lngParty, qint32 &lngAuthor)
{
    std::shared_ptr<clsAppraisal> result;
    quietly([&] {
        if (m_appraisalType != 1 || strTitle.isEmpty())
            return;
        // Made without Create: what is not set below is 0 or the zero date.
        auto appraisal = std::make_shared<clsAppraisal>();
        appraisal->letTitle(strTitle);
        appraisal->letReadOnly(false);
        appraisal->letParent(m_id);
        appraisal->letVersion(1);
        appraisal->letStatus(envZYNAppraisalNew);
        appraisal->letAuthor(lngAuthor > 0 ? lngAuthor : m_author);
        appraisal->letParty(lngParty > 0 ? lngParty : m_party);
        if (!m_appraisals)
            m_appraisals = makeAppraisalList(false);
        m_appraisals->Add(appraisal);
        result = m_appraisals->ItemWithId(appraisal->Id());
        if (!result)
            return;
        // The copy is one unit of work: committed once rather than line by
        // line, and no other writer sees half a tree. A line whose copy
        // fails is left out as before, and the lines copied so far commit.
        const ado::ConnectionPtr connection = QuarryService::connection();
        if (!connection)
            throw automation::Error::objectVariableNotSet();
        connection->BeginTrans();
        quietly([&] { result->setAppraisalDetailList(AppraisalDetailList()); });
        connection->CommitTrans();
    });
    return result;
}

void clsAppraisal::RemoveDependents()
{
    quietly([&] {
        // A template's appraisals stay: they are people's records with lines
        // of their own. The list of them that the template held goes.
        if (m_appraisalType == 1)
            dropAppraisalList();
        const auto lines = m_lines ? m_lines : makeLineList();
        for (qint16 position = automation::Variant(lines->Count()).toInt16(); position >= 1; --position) {
            const auto line = lines->ItemWithIndex(position);
            lines->Remove(line);
            if (line)
                line->Destroy();
        }
        m_lines.reset();
        lines->Destroy();
    });
}

void clsAppraisal::Remove()
{
    quietly([&] {
        RemoveDependents();
        if (m_standalone) {
            if (!m_ownRows)
                throw automation::Error::objectVariableNotSet();
            m_ownRows->Delete();
        }
    });
}

} // namespace quarry
