#include "desktop/frame/tests/support/scripteddialogs.h"

#include <QDialog>

namespace frametest {

ScriptedDialogs::ScriptedDialogs() : m_previous(frame::ModalDialogs::setDriver(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    frame::ModalDialogs::setDriver(m_previous);
}

void ScriptedDialogs::drive(QDialog &dialog)
{
    m_captions << dialog.windowTitle();
    if (m_steps.empty())
        return;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(dialog);
}

} // namespace frametest
