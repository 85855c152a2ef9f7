#pragma once

#include "platform/word/model/formfield.h"

#include <QByteArray>
#include <optional>

namespace word {

// A field: its instruction is kept as read and never run; only its shown
// result lives in the story, between its FieldBegin and FieldEnd marks.
class Field
{
public:
    QString instruction;            // the instruction's text, e.g. "HYPERLINK \l "anchor""
    QByteArray rawInstruction;      // the {\*\fldinst ...} group as read; empty for new fields
    QByteArray flags;               // \flddirty, \fldlock, ... as read
    int instructionUnicodeSkip = 1; // \uc in force where the instruction was read
    std::optional<FormField> formField;
    bool formFieldChanged = false; // the options were changed: write them anew
    bool alive = true;             // false once the field was deleted

    // The first word of the instruction, upper-cased ("FORMTEXT", "PAGE", ...).
    QString type() const;
    bool isFormField() const { return formField.has_value(); }
};

} // namespace word
