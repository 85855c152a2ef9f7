#pragma once

#include <memory>

namespace lodestar {

class TfrmMain;

// The navigator's start-up: the splash, the login set-up program when no
// login is stored, the login, then the main window (shown). Nothing when
// the program is to end without one. A failure to make the windows travels
// on (its box shown) and ends the program.
std::unique_ptr<TfrmMain> StartNavigator();

// The texts of the splash.
extern const char FullProductName[];
extern const char ShortProductName[];

} // namespace lodestar
