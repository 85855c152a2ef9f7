#pragma once

#include "platform/word/model/rawwords.h"

#include <QString>
#include <QStringList>

namespace word {

enum class FormFieldType : quint8 { Text = 0, CheckBox = 1, DropDown = 2 };

// The options of a form field (\*\formfield). The shown result of a text
// field is in the story between the field's marks, not here.
class FormField
{
public:
    FormFieldType type = FormFieldType::Text;
    QString name;
    QString defaultText;
    QString helpText;
    QString statusText;
    QString format; // \*\ffformat
    QString entryMacro;
    QString exitMacro;
    bool ownHelp = false;
    bool ownStatus = false;
    bool protectedField = false;
    bool recalc = false;
    bool hasListBox = false;
    int textType = 0;      // \fftypetxt: 0 regular, 1 number, 2 date, ...
    int maxLength = 0;     // \ffmaxlen, 0 for unlimited
    int result = 25;       // \ffres: check-box state or drop-down index; 25 is unset
    int defaultResult = 0; // \ffdefres
    int checkBoxSize = -1; // \ffhps, -1 when not given
    int sizeMode = -1;     // \ffsize, -1 when not given
    QStringList entries;   // drop-down entries (\*\ffl)
    RawWords extra;

    // A check box is checked by its result, or by its default when the
    // result is unset (25 or out of range).
    bool isChecked() const;
    // The drop-down entry shown (its result, else its default), or empty.
    QString selectedEntry() const;

    bool operator==(const FormField &o) const = default;
};

} // namespace word
