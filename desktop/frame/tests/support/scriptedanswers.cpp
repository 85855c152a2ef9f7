#include "desktop/frame/tests/support/scriptedanswers.h"

#include "desktop/frame/dialogs/standarddialogs.h"

namespace frametest {

namespace {

std::optional<QString> takeFront(std::deque<std::optional<QString>> &answers)
{
    if (answers.empty())
        return std::nullopt;
    // The text taken out apart from its flag: moving the optional itself
    // makes GCC's optimiser warn of an unset string on the empty branch.
    const bool given = answers.front().has_value();
    QString text = given ? std::move(*answers.front()) : QString();
    answers.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}

} // namespace

ScriptedAnswers::ScriptedAnswers() : m_previous(frame::StandardDialogs::setAnswerer(this)) {}

ScriptedAnswers::~ScriptedAnswers()
{
    frame::StandardDialogs::setAnswerer(m_previous);
}

void ScriptedAnswers::answerNextInput(std::optional<QString> text)
{
    m_inputAnswers.push_back(std::move(text));
}

void ScriptedAnswers::answerNextFile(std::optional<QString> path)
{
    m_fileAnswers.push_back(std::move(path));
}

void ScriptedAnswers::onInput(std::function<std::optional<QString>(const frame::InputRequest &)> handler)
{
    m_onInput = std::move(handler);
}

void ScriptedAnswers::onFile(std::function<std::optional<QString>(const frame::FileDialogRequest &)> handler)
{
    m_onFile = std::move(handler);
}

void ScriptedAnswers::clear()
{
    m_inputs.clear();
    m_files.clear();
}

std::optional<QString> ScriptedAnswers::answerInput(const frame::InputRequest &request)
{
    m_inputs.append(request);
    std::optional<QString> answer = takeFront(m_inputAnswers);
    if (m_onInput) {
        if (std::optional<QString> chosen = m_onInput(request))
            answer = std::move(chosen);
    }
    return answer;
}

std::optional<QString> ScriptedAnswers::answerFile(const frame::FileDialogRequest &request)
{
    m_files.append(request);
    std::optional<QString> answer = takeFront(m_fileAnswers);
    if (m_onFile) {
        if (std::optional<QString> chosen = m_onFile(request))
            answer = std::move(chosen);
    }
    return answer;
}

} // namespace frametest
