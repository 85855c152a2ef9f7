#include "services/hearth/details/clsaddresslist.h"

#include "platform/automation/callcontext.h"
#include "services/common/longcolumn.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

namespace {

const QString kAddressText = QStringLiteral("AddressText");
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

const automation::ClassInfo &clsAddressList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsAddressList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                partyMembers(),
                                                L::add("objAddress"),
                                                L::remove("objAddress"),
                                                L::count(),
                                                itemMember(),
                                                L::load(),
                                                Members::method("GetLines", &clsAddressList::GetLines, {"varText"}),
                                                Members::method("IsValidType", &clsAddressList::IsValidType,
                                                                {"lngType", "strText"}),
                                                Members::method("IsLikelyPostCode", &clsAddressList::IsLikelyPostCode,
                                                                {"strPostCode"}),
                                                plainNewEnum(),
                                            }),
                                            {Members::implements<_clsAddressList>()});
    return info;
}

qint32 clsAddressList::GetLines(automation::Variant &varText)
{
    const automation::CallScope call(*this, u"GetLines");
    return quietResult<qint32>(0, [&](qint32 &result) {
        if (varText.isNull())
            return;
        QString text = varText.toString();
        qint32 count = 1 + qint32(text.count(kLineBreak));
        if (count >= 2) {
            bool cut = false;
            while (text.size() >= 2 && text.endsWith(kLineBreak)) {
                text.chop(2);
                --count;
                cut = true;
            }
            if (cut)
                varText = text;
        }
        result = count;
    });
}

qint32 clsAddressList::IsValidType(qint32 lngType, const QString &strText)
{
    const automation::CallScope call(*this, u"IsValidType");
    return quietResult<qint32>(0, [&](qint32 &result) {
        result = gHearth::GetTypeId(lngType, strText);
        gHearth::ReleaseCommand();
    });
}

bool clsAddressList::IsLikelyPostCode(const QString &strPostCode)
{
    const automation::CallScope call(*this, u"IsLikelyPostCode");
    return (strPostCode.size() == 8 || strPostCode.size() == 9) && strPostCode.contains(u' ');
}

void clsAddressList::ReadAddressText(const std::shared_ptr<clsAddress> &address)
{
    // The flag goes off on every way out, so that a failed read leaves the
    // list's later writes working.
    m_readingAddressText = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_readingAddressText};

    findRow(*address);
    address->letAddressText(service::longcolumn::readText(m_recordset->Fields(kAddressText)));
}

void clsAddressList::WriteAddressText(const std::shared_ptr<clsAddress> &address)
{
    if (m_readingAddressText)
        return;
    const automation::Variant value = address->AddressText();
    const QString text = value.isEmptyOrNull() ? QString() : value.toString();
    findRow(*address);
    ado::Field &field = m_recordset->Fields(kAddressText);
    if (text.isEmpty()) {
        field.setValue(automation::Variant::null());
    } else {
        service::longcolumn::writeText(field, text);
    }
    m_recordset->Update();
}

void clsAddressList::afterInsert(const std::shared_ptr<clsAddress> &address)
{
    address->setInList(true);
    const automation::Variant text = address->AddressText();
    if (!text.isEmptyOrNull() && !text.toString().isEmpty())
        WriteAddressText(address);
}

} // namespace hearth
