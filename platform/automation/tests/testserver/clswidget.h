#pragma once

#include "_clswidget.h"
#include "testbedtypelibrary.h"

#include "platform/automation/automatable.h"
#include "platform/automation/boolean.h"
#include "platform/automation/currency.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace testbed {

class clsWidgetList;

// An item: plain members of the interface, the table beside them.
class clsWidget : public automation::Automatable<clsWidget>, public _clsWidget
{
public:
    static const automation::ClassInfo &automationClass();

    clsWidget();
    ~clsWidget();

    // _clsWidget
    void Create() override;
    void Destroy() override;
    qint32 Id() const override;
    QString Title() const override;
    void letTitle(const QString &value) override;
    double Weight() const override;
    void letWeight(double value) override;

    QDateTime Created() const { return m_created; }
    void letCreated(const QDateTime &value) { m_created = value; }
    QDate Due() const { return m_due; }
    void letDue(QDate value) { m_due = value; }
    bool Visible() const { return m_visible; }
    void letVisible(bool value) { m_visible = value; }
    automation::Boolean Flag() const { return m_flag; }
    void letFlag(automation::Boolean value) { m_flag = value; }
    automation::Currency Price() const { return m_price; }
    void letPrice(automation::Currency value) { m_price = value; }
    qint16 Rank() const { return m_rank; }
    void letRank(qint16 value) { m_rank = value; }
    entTBShape Shape() const { return m_shape; }
    void letShape(entTBShape value) { m_shape = value; }
    QByteArray Content() const { return m_content; }
    void letContent(const QByteArray &value) { m_content = value; }
    // An indexed property: one text per 16-bit index.
    QString Tag(qint16 intIndex) const;
    void letTag(qint16 intIndex, const QString &value);
    // The owning list, held weakly: Nothing once the list has ended.
    std::shared_ptr<clsWidgetList> Owner() const { return m_owner.lock(); }
    // An object property with a set.
    std::shared_ptr<clsWidget> Partner() const { return m_partner; }
    void setPartner(const std::shared_ptr<clsWidget> &value) { m_partner = value; }
    // "<prefix><title>", padded to intWidth when given.
    QString Describe(const QString &strPrefix, std::optional<qint16> intWidth) const;
    // The text padded with strFill to intWidth characters (defaults 8, ".").
    QString Pad(const QString &strText, qint16 intWidth, const QString &strFill) const;
    // Whatever the caller passed, missing included.
    automation::Variant Echo(const automation::Variant &varValue) const { return varValue; }

    // For the owning list only.
    void setId(qint32 id) { m_id = id; }
    void setOwner(const std::shared_ptr<clsWidgetList> &owner) { m_owner = owner; }

    static int alive();

private:
    qint32 m_id = -1;
    QString m_title;
    double m_weight = 0;
    QDateTime m_created;
    QDate m_due;
    bool m_visible = false;
    automation::Boolean m_flag;
    automation::Currency m_price;
    qint16 m_rank = 0;
    entTBShape m_shape = envTBRound;
    QByteArray m_content;
    std::map<qint16, QString> m_tags;
    std::weak_ptr<clsWidgetList> m_owner;
    std::shared_ptr<clsWidget> m_partner;
};

} // namespace testbed
