#pragma once

#include <QDialog>

namespace gatewick {

// The modal results the set-up's dialogs close with, as its callers read
// them.
inline constexpr int ResultYes = QDialog::Accepted + 5; // 6
inline constexpr int ResultNo = ResultYes + 1;          // 7

// Whether a login is stored: the setting "Username" is not empty. Read
// afresh every time, as another program may have changed it.
bool UserNameStored();

} // namespace gatewick
