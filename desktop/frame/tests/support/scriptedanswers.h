#pragma once

#include "desktop/frame/dialogs/dialoganswerer.h"
#include "desktop/frame/dialogs/dialogrequest.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace frametest {

// Answers the program's input boxes and file dialogs in a test, in place of
// a user: while it lives every request is recorded here and answered with
// the next scripted answer of its sort, or with Cancel when none is left.
// Nothing is shown.
class ScriptedAnswers : public frame::DialogAnswerer
{
public:
    ScriptedAnswers();
    ~ScriptedAnswers() override;

    ScriptedAnswers(const ScriptedAnswers &) = delete;
    ScriptedAnswers &operator=(const ScriptedAnswers &) = delete;

    // The answers for the next input boxes, in order; std::nullopt is Cancel.
    void answerNextInput(std::optional<QString> text);
    // The answers for the next file dialogs (open and save alike), in order:
    // a full path, or a name the dialog completes (see DialogAnswerer).
    void answerNextFile(std::optional<QString> path);
    // Called for each request as it comes (to look at the program's state
    // at that moment); when it gives an answer, that is the answer.
    void onInput(std::function<std::optional<QString>(const frame::InputRequest &)> handler);
    void onFile(std::function<std::optional<QString>(const frame::FileDialogRequest &)> handler);

    const QList<frame::InputRequest> &inputs() const { return m_inputs; }
    const QList<frame::FileDialogRequest> &files() const { return m_files; }
    void clear();

    std::optional<QString> answerInput(const frame::InputRequest &request) override;
    std::optional<QString> answerFile(const frame::FileDialogRequest &request) override;

private:
    frame::DialogAnswerer *m_previous;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::function<std::optional<QString>(const frame::InputRequest &)> m_onInput;
    std::function<std::optional<QString>(const frame::FileDialogRequest &)> m_onFile;
    QList<frame::InputRequest> m_inputs;
    QList<frame::FileDialogRequest> m_files;
};

} // namespace frametest
