#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace quarry {

class clsAppraisalDetailList;
class clsAppraisalList;

// One row of table Appraisal: an appraisal template (AppraisalType 1), filed
// in an appraisal folder and holding the lines of the form, or an appraisal
// (AppraisalType 0) made from a template for one party, with its own copy
// of the template's lines. The object is a list item (its list writes its
// changes), standalone (CreateStandAlone: it keeps a row set of its own row
// and writes each changed column there) or detached (its setters only
// store).
//
// A template makes appraisals from itself (AddAppraisal) and hands out the
// appraisals made from it (AppraisalList). Removing a template removes its
// lines but none of the appraisals made from it: those are people's records
// and keep their own lines.
class clsAppraisal : public ListItem<clsAppraisal, clsAppraisalList>
{
public:
    // A new object before Create: numbers 0, dates the zero date, Content
    // an empty value (AddAppraisal makes appraisals so).
    clsAppraisal();
    ~clsAppraisal() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void CreateStandAlone(qint32 lngId);
    void Destroy();
    void Remove();
    qint32 Id() const { return m_id; }
    qint32 Party() const { return m_party; }
    void letParty(qint32 value) { m_party = value; }
    QString PartyText();
    bool ShowDeleted() const { return m_showDeleted; }
    void letShowDeleted(bool value);
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    qint32 AppraisalType() const { return m_appraisalType; }
    void letAppraisalType(qint32 value);
    qint32 Status() const { return m_status; }
    void letStatus(qint32 value);
    QString StatusText();
    qint32 Version() const { return m_version; }
    void letVersion(qint32 value);
    bool ReadOnly() const { return m_readOnly; }
    void letReadOnly(bool value) { m_readOnly = value; }
    automation::Variant Content();
    void letContent(const automation::Variant &value);
    qint32 Author() const { return m_author; }
    void letAuthor(qint32 value);
    QString AuthorText();
    QDateTime Created() const { return m_created; }
    void letCreated(const QDateTime &value);
    QDateTime LastUpdated() const { return m_lastUpdated; }
    void letLastUpdated(const QDateTime &value);
    qint32 LastUpdatedBy() const { return m_lastUpdatedBy; }
    QDateTime AppraisalFrom() const { return m_appraisalFrom; }
    void letAppraisalFrom(const QDateTime &value);
    QDateTime AppraisalTo() const { return m_appraisalTo; }
    void letAppraisalTo(const QDateTime &value);
    void letLastUpdatedBy(qint32 value);
    QString LastUpdatedByText();
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value);
    std::shared_ptr<clsAppraisalList> AppraisalList();
    std::shared_ptr<clsAppraisalDetailList> AppraisalDetailList();
    void setAppraisalDetailList(std::shared_ptr<clsAppraisalDetailList> objAppraisalDetailList);
    std::shared_ptr<clsAppraisal> AddAppraisal(const QString &strTitle, qint32 lngParty, qint32 &lngAuthor);

    // Component-internal, for the list: the id, and the dependants a removal
    // takes with it (the lines), ending quietly.
    void setId(qint32 id) { m_id = id; }
    void RemoveDependents();
    bool standalone() const { return m_standalone; }
    // The held Content, without reading the row.
    const automation::Variant &heldContent() const { return m_content; }

    // The date the service gives a date it has no value for: day 0,
    // 30 December 1899.
    static QDateTime zeroDate();

private:
    // Every field but Title back to the defaults of Create.
    void setDefaults();
    // Stores the value, then writes it: a standalone object to its own row's
    // column, a list item through its list; a detached object only stores.
    template <typename T>
    void writeThrough(T &member, const T &value, const QString &column);
    std::shared_ptr<clsAppraisalDetailList> makeLineList() const;
    std::shared_ptr<clsAppraisalList> makeAppraisalList(bool showDeleted) const;
    void dropAppraisalList();
    void dropLineList();
    void readOwnRow(ado::Recordset &rs);
    void insertOwnRow(ado::Recordset &rs);

    qint32 m_id = 0;
    QString m_title;
    qint32 m_appraisalType = 0;
    qint32 m_status = 0;
    qint32 m_version = 0;
    bool m_readOnly = false;
    automation::Variant m_content;
    qint32 m_author = 0;
    QDateTime m_created;
    QDateTime m_lastUpdated;
    qint32 m_lastUpdatedBy = 0;
    QDateTime m_appraisalFrom;
    QDateTime m_appraisalTo;
    qint32 m_parent = 0;
    qint32 m_party = 0;
    bool m_showDeleted = false;

    bool m_standalone = false;
    ado::RecordsetPtr m_ownRows;
    ado::ConnectionPtr m_ownConnection;
    QString m_partyText;
    QString m_statusText;
    QString m_authorText;
    QString m_lastUpdatedByText;
    std::shared_ptr<clsAppraisalList> m_appraisals;
    std::shared_ptr<clsAppraisalDetailList> m_lines;
};

} // namespace quarry
