#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>

namespace quarry {

// Short SQL routines that many classes share: display texts of master-list
// entries and parties, the code of a master-list column, orderings of
// folders, products and appraisal lines, counts, and the removal of an
// appraisal text no line uses. They run on the thread's shared command and
// leave their row set in the thread's last-row-set slot (ThreadState).
//
// All but ShiftOrdering and GetNextOrdering let their failures travel to
// the calling member, which ends quietly under its own convention.
class sQELM
{
public:
    // Table groups of the master list that the routines tell apart.
    enum : qint32 {
        FolderTable = 2007,
        IndividualTable = 2010,
        OrganisationTable = 2011,
        PartyTable = 2012,
        ProductTable = 2016,
    };

    // Runs sql (with values for its "?" markers) on the shared command and
    // puts the row set into the last-row-set slot. The command is bound to
    // the thread's connection on first use and stays bound to that
    // connection object until ReleaseCommand.
    static void ExecuteSql(const QString &sql, const QList<automation::Variant> &params = {});
    static void ReleaseCommand();

    static QString GetTypeTitles(qint32 group, const QString &ids);
    static QString GetPartyName(qint32 id);
    static QString GetTypeTitle(qint32 group, qint32 id);
    static QString GetTypeTitleById(qint32 id);
    static qint32 GetTypeCode(qint32 group, const QString &title);
    static bool IsPartyTable(qint32 tableGroup);
    static void ShiftOrdering(qint32 tableGroup, qint32 ordering, qint32 product, qint32 parent, bool decrease,
                              qint32 otherOrdering);
    static automation::Variant GetNextOrdering(qint32 first, qint32 parent, qint32 tableGroup);
    static QString GetAppraisalTitle(qint32 appraisalId);
    static void DeleteSourceIfUnused(qint32 textId);
    static bool CountUnattachedSourceUse(qint32 textId);
    static QString GetTypeTitleList(qint32 group, const QString &ids);
    static qint32 GetDocumentFieldCount(qint32 documentId);

    // The text of an appraisal line that belongs to no appraisal.
    static const QString UnattachedTitle; // "Unattached"

private:
    // Runs a lookup and reads one column of its first row; no row gives
    // noRow. The row set is closed and the slot emptied afterwards.
    static automation::Variant lookup(const QString &sql, const QString &column, const automation::Variant &noRow,
                                      const QList<automation::Variant> &params = {});
    static void emptySlot();
};

} // namespace quarry
