#include "platform/word/automation/tablesobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/tableobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/editing/selection.h"

namespace wordauto {

const automation::ClassInfo &TablesObject::automationClass()
{
    using M = automation::Members<TablesObject>;
    static const automation::ClassInfo
        info(QStringLiteral("Tables"),
             {
                 M::get("Count", &TablesObject::Count),
                 M::get("Item", &TablesObject::Item, {"Index"}).id(automation::DispIdValue),
                 M::method("Add", &TablesObject::Add,
                           {"Range", "NumRows", "NumColumns", "DefaultTableBehavior", "AutoFitBehavior"}),
             });
    return info;
}

TablesObject::TablesObject(DocumentRef doc) : m_doc(std::move(doc)) {}

TablesObject::TablesObject(DocumentRef doc, Span within) : m_doc(std::move(doc)), m_within(std::move(within)) {}

std::vector<int> TablesObject::tables() const
{
    const auto &s = m_doc->document().structure();
    std::vector<int> out;
    for (size_t i = 0; i < s.tables.size(); ++i) {
        const auto &t = s.tables[i];
        if (t.depth != 1)
            continue;
        if (m_within && (t.end < m_within->start() || t.start > m_within->end()))
            continue;
        out.push_back(int(i));
    }
    return out;
}

qint32 TablesObject::Count() const
{
    return qint32(tables().size());
}

std::shared_ptr<TableObject> TablesObject::Item(const automation::Variant &Index) const
{
    const std::vector<int> all = tables();
    const int i = ArgumentValues::integer(Index, 0);
    if (i < 1 || i > int(all.size()))
        throw WordError::noSuchMember();
    return std::make_shared<TableObject>(std::make_shared<TableAnchor>(m_doc, all[size_t(i - 1)]));
}

std::shared_ptr<TableObject> TablesObject::Add(const std::shared_ptr<RangeObject> &Range,
                                               const automation::Variant &NumRows,
                                               const automation::Variant &NumColumns, const automation::Variant &,
                                               const automation::Variant &)
{
    if (!Range)
        throw automation::Error::objectRequired();
    if (Range->doc() != m_doc)
        throw WordError::notAvailable(QStringLiteral("the range is in another document"));
    const int rows = ArgumentValues::integer(NumRows, 1);
    const int columns = ArgumentValues::integer(NumColumns, 1);
    if (rows < 1 || rows > 32767 || columns < 1 || columns > 63)
        throw automation::Error(automation::Error::InvalidProcedureCall, QString(),
                                QStringLiteral("A table has 1 to 63 columns and 1 to 32767 rows"));
    word::Selection &selection = m_doc->selection();
    const int start = Range->range()->start();
    const int end = Range->range()->end();
    int table = -1;
    if (start == selection.start() && end == selection.end()) {
        table = m_doc->editor().insertTable(rows, columns, std::nullopt);
    } else {
        word::Selection at(m_doc->document());
        at.select(start, end);
        table = TextEditor(m_doc->document(), at).insertTable(rows, columns, std::nullopt);
    }
    if (table < 0)
        throw WordError::commandFailed(QStringLiteral("no table can go at the range"));
    m_doc->changed();
    return std::make_shared<TableObject>(std::make_shared<TableAnchor>(m_doc, table));
}

} // namespace wordauto
