#pragma once

#include "services/quarry/documents/clsdocxref.h"
#include "services/quarry/documents/linklist.h"

namespace quarry {

// The cross references one document or template uses: its rows of table
// DocXRef (see LinkList).
class clsDocXRefList : public LinkList<clsDocXRefList, clsDocXref>
{
public:
    static const automation::ClassInfo &automationClass();
    static QString tableName() { return QStringLiteral("DocXRef"); }
};

} // namespace quarry
