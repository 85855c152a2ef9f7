#pragma once

#include "desktop/frame/dialogs/dialogrequest.h"

#include <QString>

#include <optional>

namespace frame {

// Answers input boxes and file dialogs in place of the user, without a
// screen: the tests of every program install one (ScriptedAnswers in the
// frame's test support), so that every path through a dialog runs
// headless. No answer (std::nullopt) is Cancel.
class DialogAnswerer
{
public:
    virtual ~DialogAnswerer() = default;
    // The text the user confirmed with OK.
    virtual std::optional<QString> answerInput(const InputRequest &request) = 0;
    // The file the user chose, as typed into the dialog: a name without a
    // folder lies in the request's initial folder, and the default extension
    // is added as the dialog would. The answer stands for the whole dialog,
    // its overwrite and create questions included.
    virtual std::optional<QString> answerFile(const FileDialogRequest &request) = 0;
};

} // namespace frame
