#pragma once

#include "services/quarry/documentmodel/clsfieldlist.h"

#include <memory>

namespace quarrybench {

// What one walk of a field list read: its fields, and the characters and
// numbers of their members (so that nothing read is optimised away).
struct FieldListWalk
{
    qint64 fields = 0;
    qint64 characters = 0;
};

// A document's field list as the viewer's grid reads it: created, loaded,
// every field's texts and numbers read, destroyed.
inline FieldListWalk walkFieldList(qint32 document)
{
    auto list = std::make_shared<quarry::clsFieldList>();
    list->Create();
    list->letDocument(document);
    list->Load();
    FieldListWalk walk;
    walk.fields = list->Count();
    for (qint32 i = 1; i <= walk.fields; ++i) {
        const auto f = list->ItemWithIndex(qint16(i));
        walk.characters += f->Value().size() + f->Prompt().size() + f->Bookmark().size() + f->FieldNameText().size()
                           + f->Id() + f->Size();
    }
    list->Destroy();
    return walk;
}

} // namespace quarrybench
