#include "desktop/frame/tests/support/scriptedmessagebox.h"

#include "desktop/frame/messages/messageboxes.h"

namespace frametest {

ScriptedMessageBox::ScriptedMessageBox() : m_previous(frame::MessageBoxes::setAnswerer(this)) {}

ScriptedMessageBox::~ScriptedMessageBox()
{
    frame::MessageBoxes::setAnswerer(m_previous);
}

void ScriptedMessageBox::answerNext(frame::MessageButton button)
{
    m_answers.push_back(button);
}

void ScriptedMessageBox::onShow(std::function<frame::MessageButton(const frame::MessageRequest &)> handler)
{
    m_onShow = std::move(handler);
}

QStringList ScriptedMessageBox::texts() const
{
    QStringList result;
    for (const frame::MessageRequest &request : m_shown)
        result << request.text;
    return result;
}

frame::MessageButton ScriptedMessageBox::answer(const frame::MessageRequest &request)
{
    m_shown.append(request);
    frame::MessageButton answer = request.defaultButton;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (m_onShow) {
        const frame::MessageButton chosen = m_onShow(request);
        if (chosen != frame::MessageButton::None)
            answer = chosen;
    }
    return answer;
}

} // namespace frametest
