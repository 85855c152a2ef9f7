#pragma once

// The entry points of the library that sharedframetest.cpp loads: a shared
// library that calls the frame as the control library does, from its own
// code. Each is extern "C", so that the test finds it by name.
extern "C" {

// An error box with the text.
using LibraryErrorBox = void (*)(const char *text);
// A confirmation box with the text: true for Yes.
using LibraryConfirm = bool (*)(const char *text);
// An input box with the caption and prompt: the text confirmed, or null for
// Cancel (the caller frees it with free()).
using LibraryInputBox = char *(*)(const char *caption, const char *prompt);
// A step that fails with the message, under ErrorHandler::guardOrRaise:
// its box is shown, then frame::ReportedError leaves the library.
using LibraryFailStep = void (*)(const char *step, const char *message);
// The busy state as the library sets and sees it.
using LibrarySetBusy = void (*)(bool busy);
using LibraryIsBusy = bool (*)();
// A box without an icon, and a modal dialog of the library's own with the
// caption: its result.
using LibraryPlainBox = void (*)(const char *text);
using LibraryShowDialog = int (*)(const char *caption);
}

namespace frametest {

inline constexpr char LibraryErrorBoxName[] = "frametest_library_error_box";
inline constexpr char LibraryConfirmName[] = "frametest_library_confirm";
inline constexpr char LibraryInputBoxName[] = "frametest_library_input_box";
inline constexpr char LibraryFailStepName[] = "frametest_library_fail_step";
inline constexpr char LibrarySetBusyName[] = "frametest_library_set_busy";
inline constexpr char LibraryIsBusyName[] = "frametest_library_is_busy";
inline constexpr char LibraryPlainBoxName[] = "frametest_library_plain_box";
inline constexpr char LibraryShowDialogName[] = "frametest_library_show_dialog";

} // namespace frametest
