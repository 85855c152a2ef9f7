#pragma once

#include <QString>

namespace word {

class Document;

// A readable, complete description of a document's model: story with its
// marks and formats, tables, sections, fields, bookmarks, fonts, colours and
// kept content. Two documents with the same dump hold the same model; tests
// and the fuzz target compare models this way.
class DocumentDump
{
public:
    static QString toText(const Document &doc);
};

} // namespace word
