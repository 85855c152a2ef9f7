#include "desktop/frame/translation/stringtable.h"

#include <algorithm>
#include <iterator>

namespace frame {

namespace {

struct Entry
{
    quint16 id;
    const char16_t *text;
};

// Sorted by id. Ids 20000 to 20330 are grouped in sections whose first row
// begins with "//"; 30015 to 30080 are menu, toolbar and command texts. The
// same text may stand under two ids: a window names one or the other.
constexpr Entry entries[] = {
    {20016, u"&Index:"},
    {20017, u"Product Type:"},
    {20020, u"Type:"},
    {20021, u"Location:"},
    {20023, u"Created:"},
    {20024, u"Modified:"},
    {20025, u"Version:"},
    {20026, u"Attributes:"},
    {20034, u"&Name"},
    {20035, u"Folder"},
    {20036, u"&Type"},
    {20037, u"Product"},
    {20038, u"Name:"},
    {20039, u"Index:"},
    {20040, u"&New"},
    {20043, u"&Edit"},
    {20044, u"&View"},
    {20045, u"&Remove Current"},
    {20046, u"&Edit Current"},
    {20047, u"&Product"},
    {20048, u"&Help"},
    {20049, u"&About..."},
    {20054, u"&Large Icons"},
    {20055, u"&Small Icons"},
    {20056, u"&Properties.."},
    {20057, u"&Create Folder..."},
    {20058, u"&Properties"},
    {20059, u"Create &Subfolder..."},
    {20060, u"Create &Template..."},
    {20061, u"&Deleted:"},
    {20062, u"&Complete:"},
    {20091, u"Global Cross Reference Management"},
    {20093, u"&Associate"},
    {20100, u"OK"},
    {20101, u"&OK"},
    {20102, u"Cancel"},
    {20103, u"&Cancel"},
    {20117, u"&Add..."},
    {20118, u"&Remove"},
    {20120, u"&Close"},
    {20158, u"General"},
    {20235, u"&Username:"},
    {20236, u"&Password:"},
    {20254, u"&Add"},
    {20255, u"&Select"},
    {20256, u"Insert an available field"},
    {20260, u""},
    {20261, u"Glossary Management"},
    {20264, u"&New Term"},
    {20266, u"&Accept"},
    {20270, u"&Edit Document..."},
    {20271, u"&Close..."},
    {20272, u"Close && &Save..."},
    {20275, u"Field"},
    {20276, u"Glossary"},
    {20277, u"References"},
    {20278, u"Highlight"},
    {20279, u"Update"},
    {20280, u"References"},
    {20281, u"Please wait while system updates database."},
    {20282, u"Progress"},
    {20283, u"Loading Tarvel\u00ae Document Viewer"},
    {20286, u"Searching for Microsoft\u00ae Word..."},
    {20287, u"Please Wait..."},
    {20300, u"&File"},
    {20303, u"&Delete"},
    {20313, u"&Tools"},
    {20330, u"// EOF RES"},
    {30015, u"&New"},
    {30025, u"&New"},
    {30033, u"E&xit"},
    {30039, u"&Delete"},
    {30041, u"&Toolbars"},
    {30042, u"&Standard"},
    {30043, u"&Status Bar"},
    {30044, u"&Product Bar"},
    {30049, u"&Contents and Index"},
    {30073, u"&Visible"},
    {30079, u"&Open"},
};

static_assert(std::is_sorted(std::begin(entries), std::end(entries),
                             [](const Entry &a, const Entry &b) { return a.id < b.id; }));

const Entry *find(quint16 id)
{
    const Entry *found = std::lower_bound(std::begin(entries), std::end(entries), id,
                                          [](const Entry &e, quint16 wanted) { return e.id < wanted; });
    return found != std::end(entries) && found->id == id ? found : nullptr;
}

} // namespace

QString StringTable::text(quint16 id)
{
    const Entry *entry = find(id);
    return entry ? QString::fromUtf16(entry->text) : QString();
}

bool StringTable::contains(quint16 id)
{
    return find(id) != nullptr;
}

int StringTable::size()
{
    return int(std::size(entries));
}

} // namespace frame
