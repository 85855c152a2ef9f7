#include "services/quarry/core/gqelm.h"

#include "database/datasource/databasepassword.h"
#include "platform/ado/command.h"
#include "platform/ado/recordset.h"
#include "platform/automation/members.h"
#include "services/common/objectkey.h"
#include "services/common/sharedsql.h"
#include "services/quarry/core/errorlog.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const QString gQELM::ConnectionText = QStringLiteral("Data Source=qelm");
const QString gQELM::LogModule = QStringLiteral("Quarry->gQELM");

namespace {

// Two-letter prefixes of the typed keys.
const QString kTemplate = QStringLiteral("TE");
const QString kAppraisalTemplate = QStringLiteral("AT");
const QString kAppraisal = QStringLiteral("AP");
const QString kAppraisalSection = QStringLiteral("AS");
const QString kAppraisalQuestion = QStringLiteral("AQ");
const QString kAppraisalAutoText = QStringLiteral("AA");
const QString kProduct = QStringLiteral("PR");
const QString kTask = QStringLiteral("TK");
const QString kFolder = QStringLiteral("FO");
const QString kDocument = QStringLiteral("DO");
const QString kType = QStringLiteral("TY");
const QString kGroup = QStringLiteral("GR");
const QString kField = QStringLiteral("FD");
const QString kAvailableField = QStringLiteral("AF");
const QString kSelection = QStringLiteral("SL");

// Positions in the ampersand helpers are 16-bit: a longer text cannot be
// scanned, and the caller learns so.
void checkScannable(const QString &text)
{
    if (text.size() > 32767)
        throw automation::Error::overflow(QStringLiteral("Quarry.gQELM"));
}

bool isAmpersand(const QString &text, qsizetype index)
{
    return index < text.size() && text[index] == u'&';
}

QString keyText(const QString &prefix, qint32 id)
{
    return service::objectKey(prefix, id);
}

// The last eight characters of a key (all of it when shorter) as a number.
qint32 keyNumber(const QString &key)
{
    return quietResult<qint32>(0, [&](qint32 &result) { result = automation::Variant(key.right(8)).toInt32(); });
}

// The name enters an SQL text, so only a table of the suite may.
bool isSuiteTable(const QString &name)
{
    return service::SharedSql::isSuiteTable(name);
}

// The first row's single column as a 32-bit number, or nothing.
std::optional<qint32> firstNumber(const ado::RecordsetPtr &rs, const QString &column)
{
    if (!rs || rs->State() == ado::adStateClosed || rs->Eof())
        return std::nullopt;
    const automation::Variant v = rs->Fields(column).Value();
    if (v.isNull())
        return qint32(0);
    return v.toInt32();
}

void closeQuietly(const ado::RecordsetPtr &rs)
{
    quietly([&] {
        if (rs && rs->State() != ado::adStateClosed)
            rs->Close();
    });
}

} // namespace

gQELM::gQELM() = default;
gQELM::~gQELM() = default;

QString gQELM::KeyToString(qint32 lngId)
{
    return keyText(QString(), lngId);
}

qint32 gQELM::StringToKey(const QString &strKey)
{
    return keyNumber(strKey);
}

qint32 gQELM::TaskStringToKey(const QString &strKey)
{
    return keyNumber(strKey);
}

QString gQELM::ProductKeyToString(qint32 lngId)
{
    return keyText(gStrProId(), lngId);
}
QString gQELM::TaskKeyToString(qint32 lngId)
{
    return keyText(gStrTskId(), lngId);
}
QString gQELM::FolderKeyToString(qint32 lngId)
{
    return keyText(gStrFolId(), lngId);
}
QString gQELM::TemplateKeyToString(qint32 lngId)
{
    return keyText(gStrTemId(), lngId);
}
QString gQELM::AppraisalTemplateKeyToString(qint32 lngId)
{
    return keyText(gStrAprTemId(), lngId);
}
QString gQELM::AppraisalKeyToString(qint32 lngId)
{
    return keyText(gStrAprId(), lngId);
}
QString gQELM::AppraisalSectionKeyToString(qint32 lngId)
{
    return keyText(gStrAprSecId(), lngId);
}
QString gQELM::AppraisalQuestionKeyToString(qint32 lngId)
{
    return keyText(gStrAprQesId(), lngId);
}
QString gQELM::AppraisalAutoTextKeyToString(qint32 lngId)
{
    return keyText(gStrAprAutId(), lngId);
}
QString gQELM::DocumentKeyToString(qint32 lngId)
{
    return keyText(gStrDocId(), lngId);
}
QString gQELM::FieldKeyToString(qint32 lngId)
{
    return keyText(gStrFldId(), lngId);
}
QString gQELM::SelectionKeyToString(qint32 lngId)
{
    return keyText(gStrSelectionId(), lngId);
}
QString gQELM::AFieldKeyToString(qint32 lngId)
{
    return keyText(gStrAvailableFldId(), lngId);
}
QString gQELM::TypeKeyToString(qint32 lngId)
{
    return keyText(gStrTypId(), lngId);
}
QString gQELM::GroupKeyToString(qint32 lngId)
{
    return keyText(gStrGrpId(), lngId);
}

QString gQELM::ObjectTypeFromKey(const QString &strKey)
{
    return strKey.left(2);
}

qint32 gQELM::GetNextId(const QString &strTableName, qint32 lngId)
{
    return quietResult<qint32>(0, [&](qint32 &result) {
        if (!isSuiteTable(strTableName))
            throw automation::Error(automation::Error::InvalidProcedureCall, QStringLiteral("Quarry.gQELM"),
                                    QStringLiteral("Not a table of the suite: %1").arg(strTableName));
        // The group or document is bound, so every one of them runs one text.
        QString sql = QStringLiteral("Select Max(Id) + 1 As NextId From ") + strTableName;
        QList<automation::Variant> params;
        const bool entryOfGroup = strTableName == u"Type" && lngId >= 1;
        if (strTableName == u"Type") {
            if (lngId < 1) {
                sql += QStringLiteral(" Where Grp = Id");
            } else {
                sql += QStringLiteral(" Where Grp = ? And Id <> Grp");
                params << lngId;
            }
        }
        if (strTableName == u"Field" && lngId >= 1) {
            sql += QStringLiteral(" Where DocumentId = ?");
            params << lngId;
        }

        // A command of its own on the connection as it is: an object that
        // never opened its connection gets an empty one, and the query fails.
        if (!m_connection)
            m_connection = ado::Connection::create();
        const auto command = ado::Command::create();
        command->setActiveConnection(m_connection);
        command->setCommandText(sql);
        const ado::RecordsetPtr rs = command->Execute(ado::adCmdText, params);
        const std::optional<qint32> next = firstNumber(rs, QStringLiteral("NextId"));
        if (next)
            result = *next != 0 ? *next : 1;
        // An entry whose id equals its group's would be read as the group's
        // own row (a group row is the one with Grp = Id).
        if (entryOfGroup && result == lngId)
            result = lngId + 1;
        closeQuietly(rs);
    });
}

QString gQELM::gStrTemId()
{
    return kTemplate;
}
QString gQELM::gStrAprTemId()
{
    return kAppraisalTemplate;
}
QString gQELM::gStrAprId()
{
    return kAppraisal;
}
QString gQELM::gStrAprSecId()
{
    return kAppraisalSection;
}
QString gQELM::gStrAprQesId()
{
    return kAppraisalQuestion;
}
QString gQELM::gStrAprAutId()
{
    return kAppraisalAutoText;
}
QString gQELM::gStrProId()
{
    return kProduct;
}
QString gQELM::gStrTskId()
{
    return kTask;
}
QString gQELM::gStrFolId()
{
    return kFolder;
}
QString gQELM::gStrDocId()
{
    return kDocument;
}
QString gQELM::gStrTypId()
{
    return kType;
}
QString gQELM::gStrGrpId()
{
    return kGroup;
}
QString gQELM::gStrFldId()
{
    return kField;
}
QString gQELM::gStrAvailableFldId()
{
    return kAvailableField;
}
QString gQELM::gStrSelectionId()
{
    return kSelection;
}

QString gQELM::RemoveUnderScores(const QString &strString)
{
    qint16 index = 0;
    if (!SingleAmpersandFound(strString, index))
        return strString;
    // The found ampersand doubled, so that it shows as itself.
    return strString.left(index) + u'&' + strString.mid(index);
}

bool gQELM::SingleAmpersandFound(const QString &strString, qint16 &intIndex)
{
    checkScannable(strString);
    for (qsizetype i = 0; i < strString.size(); ++i) {
        if (strString[i] == u'&' && !isAmpersand(strString, i + 1)) {
            intIndex = qint16(i + 1);
            return true;
        }
    }
    return false;
}

QString gQELM::RemoveDoubleAmpersands(const QString &strString)
{
    qint16 index = 0;
    if (!DoubleAmpersandFound(strString, index))
        return strString;
    return strString.left(index) + strString.mid(index + 1);
}

bool gQELM::DoubleAmpersandFound(const QString &strString, qint16 &intIndex)
{
    checkScannable(strString);
    for (qsizetype i = 0; i < strString.size(); ++i) {
        if (strString[i] == u'&' && isAmpersand(strString, i + 1)) {
            intIndex = qint16(i + 1);
            return true;
        }
    }
    return false;
}

qint32 gQELM::GetMasterListId(qint32 lngGroup, const QString &strTitle)
{
    return quietResult<qint32>(0, [&](qint32 &result) {
        if (strTitle.isEmpty() || lngGroup <= 0)
            return;
        const auto command = ado::Command::create();
        command->setActiveConnection(Connection());
        // The title is a value, not part of the statement: one holding a
        // quote finds its entry. The group is bound too, so every group runs
        // one text.
        command->setCommandText(QStringLiteral("Select Id From Type Where Grp = ? And Title = ?"));
        const ado::RecordsetPtr rs = command->Execute(ado::adCmdText, {lngGroup, automation::Variant(strTitle)});
        const std::optional<qint32> id = firstNumber(rs, QStringLiteral("Id"));
        if (id)
            result = *id;
        closeQuietly(rs);
    });
}

ado::ConnectionPtr gQELM::Connection()
{
    bool opened = true;
    quietly(
        [&] {
            if (!m_connection)
                m_connection = ado::Connection::create();
            // Only a closed connection is (re)opened; one that is open or busy
            // is used as it is, without contacting the database.
            if (m_connection->State() == ado::adStateClosed) {
                m_connection = AttachDatabase();
                if (!m_connection)
                    throw automation::Error::objectVariableNotSet();
                m_connection->Open(QString(), QString(), database::databasePassword(), -1);
            }
        },
        [&] {
            opened = false;
            const QString text = m_connection ? m_connection->ConnectionString() : QString();
            ErrorLog::LogError(LogModule, QStringLiteral("Get Connection(") + text + QStringLiteral(")"));
        });
    // After a failure the connection stays here, closed, so that the next
    // call tries again; this call answers none.
    return opened ? m_connection : nullptr;
}

ado::ConnectionPtr gQELM::AttachDatabase()
{
    ado::ConnectionPtr connection;
    quietly(
        [&] {
            connection = ado::Connection::create();
            connection->setConnectionString(ConnectionText);
        },
        [&] {
            const QString text = connection ? connection->ConnectionString() : QString();
            ErrorLog::LogError(LogModule, QStringLiteral("AttachDatabase (") + text + QStringLiteral(")"));
            connection.reset();
        });
    return connection;
}

} // namespace quarry

namespace quarry {

const automation::ClassInfo &gQELM::automationClass()
{
    using M = automation::Members<gQELM>;
    static const automation::ClassInfo
        info(typeLibrary(), u"gQELM",
             {
                 M::method("KeyToString", &gQELM::KeyToString, {"lngId"}),
                 M::method("StringToKey", &gQELM::StringToKey, {"strKey"}),
                 M::method("TaskStringToKey", &gQELM::TaskStringToKey, {"strKey"}),
                 M::method("ProductKeyToString", &gQELM::ProductKeyToString, {"lngId"}),
                 M::method("TaskKeyToString", &gQELM::TaskKeyToString, {"lngId"}),
                 M::method("FolderKeyToString", &gQELM::FolderKeyToString, {"lngId"}),
                 M::method("TemplateKeyToString", &gQELM::TemplateKeyToString, {"lngId"}),
                 M::method("AppraisalTemplateKeyToString", &gQELM::AppraisalTemplateKeyToString, {"lngId"}),
                 M::method("AppraisalKeyToString", &gQELM::AppraisalKeyToString, {"lngId"}),
                 M::method("AppraisalSectionKeyToString", &gQELM::AppraisalSectionKeyToString, {"lngId"}),
                 M::method("AppraisalQuestionKeyToString", &gQELM::AppraisalQuestionKeyToString, {"lngId"}),
                 M::method("AppraisalAutoTextKeyToString", &gQELM::AppraisalAutoTextKeyToString, {"lngId"}),
                 M::method("DocumentKeyToString", &gQELM::DocumentKeyToString, {"lngId"}),
                 M::method("FieldKeyToString", &gQELM::FieldKeyToString, {"lngId"}),
                 M::method("SelectionKeyToString", &gQELM::SelectionKeyToString, {"lngId"}),
                 M::method("AFieldKeyToString", &gQELM::AFieldKeyToString, {"lngId"}),
                 M::method("TypeKeyToString", &gQELM::TypeKeyToString, {"lngId"}),
                 M::method("GroupKeyToString", &gQELM::GroupKeyToString, {"lngId"}),
                 M::method("ObjectTypeFromKey", &gQELM::ObjectTypeFromKey, {"strKey"}),
                 M::method("GetNextId", &gQELM::GetNextId, {"strTableName", automation::Param("lngId", qint32(0))}),
                 M::get("gStrTemId", &gQELM::gStrTemId),
                 M::get("gStrAprTemId", &gQELM::gStrAprTemId),
                 M::get("gStrAprId", &gQELM::gStrAprId),
                 M::get("gStrAprSecId", &gQELM::gStrAprSecId),
                 M::get("gStrAprQesId", &gQELM::gStrAprQesId),
                 M::get("gStrAprAutId", &gQELM::gStrAprAutId),
                 M::get("gStrProId", &gQELM::gStrProId),
                 M::get("gStrTskId", &gQELM::gStrTskId),
                 M::get("gStrFolId", &gQELM::gStrFolId),
                 M::get("gStrDocId", &gQELM::gStrDocId),
                 M::get("gStrTypId", &gQELM::gStrTypId),
                 M::get("gStrGrpId", &gQELM::gStrGrpId),
                 M::get("gStrFldId", &gQELM::gStrFldId),
                 M::get("gStrAvailableFldId", &gQELM::gStrAvailableFldId),
                 M::get("gStrSelectionId", &gQELM::gStrSelectionId),
                 M::method("RemoveUnderScores", &gQELM::RemoveUnderScores, {"strString"}),
                 M::method("SingleAmpersandFound", &gQELM::SingleAmpersandFound, {"strString", "intIndex"}),
                 M::method("RemoveDoubleAmpersands", &gQELM::RemoveDoubleAmpersands, {"strString"}),
                 M::method("DoubleAmpersandFound", &gQELM::DoubleAmpersandFound, {"strString", "intIndex"}),
                 M::method("GetMasterListId", &gQELM::GetMasterListId, {"lngGroup", "strTitle"}),
             });
    return info;
}

} // namespace quarry
