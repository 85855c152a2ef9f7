#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/core/quiet.h"

#include <QString>

namespace quarry {

// What the two lists of a document's links share (its glossary entries in
// DocGlossary, its cross references in DocXRef): the link rows of one
// document, in ascending id of the linked row, keyed by the bare key of that
// id. A link row is only ever inserted or deleted; nothing keeps a pair
// unique, and nothing removes links when what they name goes. Each item
// reads what it shows from the linked row (its LoadEntry) as it is loaded
// or added.
//
// Derived names its table (static QString tableName()).
template <typename Derived, typename Item>
class LinkList : public ListProtocol<Derived, Item>
{
    using Base = ListProtocol<Derived, Item>;

public:
    static constexpr typename Base::KeyFunction keyFunction = &gQELM::KeyToString;

    // Create makes the collection and selects the links of document -1;
    // Destroy keeps Document.
    void Create()
    {
        quietly([&] {
            m_document = -1;
            this->m_items.Create();
        });
    }
    void setDefaults() {}

    void letDocument(qint32 value) { m_document = value; }
    qint32 Document() const { return m_document; }

    void Load()
    {
        quietly([&] {
            const QString sql = QStringLiteral("SELECT * FROM ") + Derived::tableName()
                                + QStringLiteral(" Where Document = ? Order By Id");
            Column document(QStringLiteral("Document"));
            this->loadRows(sql, {m_document}, Base::Updatable, false, [&](Item &link, ado::Recordset &rs) {
                link.letDocument(document.number(rs));
                link.LoadEntry();
            });
        });
    }

    // Inserts a row for the list's document (whatever the item's own
    // Document holds) and the item's id; the collection keeps what it held
    // under that key already.
    void Add(std::shared_ptr<Item> link)
    {
        quietly([&] {
            if (!this->m_recordset)
                throw automation::Error::objectVariableNotSet();
            if (!link)
                throw automation::Error::objectVariableNotSet();
            ado::Recordset &rs = *this->m_recordset;
            rs.AddNew();
            rs.Fields(QStringLiteral("Document")).setValue(m_document);
            rs.Fields(QStringLiteral("Id")).setValue(link->Id());
            rs.Update();
            link->LoadEntry();
            this->m_items.Add(link, this->keyOf(link->Id()));
        });
    }

    // Deletes the first link row with the item's id.
    void Remove(std::shared_ptr<Item> link)
    {
        quietly([&] { this->removeRow(link); });
    }

private:
    qint32 m_document = -1;
};

} // namespace quarry
