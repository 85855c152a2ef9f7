#pragma once

#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clsaddress.h"

namespace hearth {

// A party's postal addresses (rows of Address), in type order. Load leaves
// every street text unread; the list reads and writes it for its addresses
// (ReadAddressText, WriteAddressText), and has three members of its own for
// the address control: a line counter, a master-list lookup by title and a
// post-code test.
class clsAddressList : public PartyList<clsAddressList, clsAddress, _clsAddress, _clsAddressList>
{
public:
    static constexpr KeyFunction keyFunction = u"AD";
    static constexpr const char16_t *tableName = u"Address";
    static constexpr const char16_t *loadOrder = u"Type";

    static const automation::ClassInfo &automationClass();

    // Interface members of its own, in interface order.
    // The number of lines of the text (1 + its carriage-return line-feed
    // pairs; 0 for Null, any length); from two lines on, trailing line
    // breaks are cut off the caller's text.
    qint32 GetLines(automation::Variant &varText) override;
    // The id of the entry of group lngType titled exactly strText, 0 for none.
    qint32 IsValidType(qint32 lngType, const QString &strText) override;
    // True for a text of 8 or 9 characters with a blank among them.
    bool IsLikelyPostCode(const QString &strPostCode) override;

    // Component-internal: the street text of an address between its row
    // and the object, in pieces (service::longcolumn).
    void ReadAddressText(const std::shared_ptr<clsAddress> &address);
    void WriteAddressText(const std::shared_ptr<clsAddress> &address);

    // After Add has inserted the row: the new address reads its text (an
    // address without one fetches the row's empty text, which marks it
    // read) and a text it brought is written.
    void afterInsert(const std::shared_ptr<clsAddress> &address);

private:
    // On while a street text is being read into an address, so that the
    // assignment that stores it writes nothing back.
    bool m_readingAddressText = false;
};

} // namespace hearth
