#pragma once

#include <memory>

namespace postrider {

class TMainForm;

// The program's three windows, made as it starts: the main window first,
// then the setup window (which reads the mail settings) and the address book
// (which loads the parties), both owned by the main window.
std::unique_ptr<TMainForm> createWindows();

} // namespace postrider
