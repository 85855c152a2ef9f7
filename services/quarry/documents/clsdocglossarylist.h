#pragma once

#include "services/quarry/documents/clsdocglossary.h"
#include "services/quarry/documents/linklist.h"

namespace quarry {

// The glossary entries one document or template uses: its rows of table
// DocGlossary (see LinkList).
class clsDocGlossaryList : public LinkList<clsDocGlossaryList, clsDocGlossary>
{
public:
    static const automation::ClassInfo &automationClass();
    static QString tableName() { return QStringLiteral("DocGlossary"); }
};

} // namespace quarry
