#pragma once

class QDialog;

namespace frame {

// Drives a modal dialog in place of the user: a test installs one, and
// each dialog that ModalDialogs shows is handed to it, already shown, to
// fill in and close (with its own buttons, or accept/reject).
class DialogDriver
{
public:
    virtual ~DialogDriver() = default;
    virtual void drive(QDialog &dialog) = 0;
};

// The one place the suite's programs and the control library show their
// own modal dialogs, so that a test drives every dialog of the process
// (the frame is one shared library: the control library's dialogs come
// here too). The call returns the dialog's result.
//
// While a driver is installed the dialog is shown and handed to it; a
// dialog the driver leaves open is rejected. With no driver and no screen
// (the offscreen and minimal platforms of tests and CI) the dialog is not
// shown: a line goes to the error output and the dialog is rejected, so
// that nothing waits for a user who is not there.
class ModalDialogs
{
public:
    static int exec(QDialog &dialog);

    // The driver now installed, or none. Installing returns the previous
    // one, for the installer to put back.
    static DialogDriver *driver();
    static DialogDriver *setDriver(DialogDriver *driver);
};

} // namespace frame
