#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/tests/servicetest.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace quarry::testing {

// The appraisal area's cases on a real database: ServiceTest's fresh data
// source, helpers that put in the texts, lines and appraisals a case needs
// and read single columns back, and the lists set up as clients set them
// up. Column names go through the database's catalogue, so the helpers
// write on either engine.
class AppraisalTest : public ServiceTest
{
protected:
    // One column of the row with that Id: its text, "<null>" or "<no row>".
    QString text(const QString &table, const QString &column, qint32 id)
    {
        const auto v = scalar(QStringLiteral("Select %1 From %2 Where Id = ?")
                                  .arg(connection()->quoteIdentifier(table, column),
                                       connection()->quoteIdentifier(table)),
                              {id});
        if (!v)
            return QStringLiteral("<no row>");
        return v->isNull() ? QStringLiteral("<null>") : v->toString();
    }
    qint32 number(const QString &table, const QString &column, qint32 id)
    {
        const auto v = scalar(QStringLiteral("Select %1 From %2 Where Id = ?")
                                  .arg(connection()->quoteIdentifier(table, column),
                                       connection()->quoteIdentifier(table)),
                              {id});
        return v && !v->isNull() ? v->toInt32() : -999;
    }
    qint32 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return scalar(
                   QStringLiteral("Select count(*) From %1 Where %2").arg(connection()->quoteIdentifier(table), where))
            ->toInt32();
    }

    void insertText(qint32 id, qint32 kind, const automation::Variant &content, bool readOnly = false)
    {
        insertRow(QStringLiteral("AppraisalSource"),
                  {{"Id", id}, {"Type", kind}, {"ReadOnly", readOnly}, {"Content", content}});
    }
    struct Line
    {
        qint32 id;
        qint32 appraisal;
        qint32 source;
        qint32 parent = 0;
        qint32 ordering = 1;
        qint32 weighting = 0;
        qint32 score = 0;
        automation::Variant comment = automation::Variant::null();
    };
    void insertLine(const Line &l)
    {
        insertRow(QStringLiteral("AppraisalDetail"), {{"Id", l.id},
                                                      {"Appraisal", l.appraisal},
                                                      {"Source", l.source},
                                                      {"Parent", l.parent},
                                                      {"Ordering", l.ordering},
                                                      {"Weighting", l.weighting},
                                                      {"Score", l.score},
                                                      {"Comment", l.comment}});
    }
    // A row of Appraisal; the columns left out take their defaults.
    void insertAppraisal(qint32 id, const QString &title, qint32 type, qint32 parent, qint32 party = -1,
                         qint32 status = 0)
    {
        insertRow(QStringLiteral("Appraisal"), {{"Id", id},
                                                {"Title", title},
                                                {"Type", type},
                                                {"ReadOnly", false},
                                                {"Parent", parent},
                                                {"PartyId", party},
                                                {"Author", qint32(0)},
                                                {"Version", qint32(1)},
                                                {"Status", status},
                                                {"AppraisalFrom", QDate(2026, 1, 1)},
                                                {"AppraisalTo", QDate(2026, 12, 31)},
                                                {"LastUpdatedBy", qint32(0)}});
    }

    static std::shared_ptr<clsAppraisalSourceList> texts(qint32 kind, bool readOnly = false)
    {
        auto l = std::make_shared<clsAppraisalSourceList>();
        l->Create();
        l->letListType(kind);
        l->letReadOnly(readOnly);
        l->Load();
        return l;
    }
    static std::shared_ptr<clsAppraisalSource> newText(const automation::Variant &title, bool readOnly = false)
    {
        auto t = std::make_shared<clsAppraisalSource>();
        t->Create();
        t->letTitle(title);
        t->letReadOnly(readOnly);
        return t;
    }
    static std::shared_ptr<clsAppraisalDetailList> lines(qint32 appraisal, qint32 parent, qint32 kind,
                                                         bool selection = false, bool questions = false)
    {
        auto l = std::make_shared<clsAppraisalDetailList>();
        l->Create();
        l->letAppraisal(appraisal);
        l->letListType(kind);
        if (kind != envZYNAppraisalSection)
            l->letParent(parent);
        l->letSelectionOnly(selection);
        l->letQuestionsOnly(questions);
        l->Load();
        return l;
    }
    static bool cached(qint32 kind) { return clsAppraisalSourceList::sourceCache(kind) != nullptr; }
};

} // namespace quarry::testing
