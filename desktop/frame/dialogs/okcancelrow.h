#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace frame {

// The foot of a small dialog: "&OK" (btnOK, the default button) and
// "&Cancel" (btnCancel) at the right of a row, made as children of the
// dialog; the caller adds the row to its layout and connects the buttons.
struct OkCancelRow
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QHBoxLayout *row = nullptr;
};

OkCancelRow MakeOkCancelRow(QWidget *dialog);

} // namespace frame
