#pragma once

#include "desktop/frame/dialogs/modaldialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace frametest {

// Drives the dialogs the code under test shows modally through
// frame::ModalDialogs: while it lives each dialog is handed, shown, to the
// next scripted step, which fills it in and closes it. A dialog with no
// step left is rejected. Records each dialog's caption.
class ScriptedDialogs : public frame::DialogDriver
{
public:
    using Step = std::function<void(QDialog &)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    void next(Step step) { m_steps.push_back(std::move(step)); }
    const QStringList &captions() const { return m_captions; }
    int count() const { return int(m_captions.size()); }

    void drive(QDialog &dialog) override;

private:
    frame::DialogDriver *m_previous;
    std::deque<Step> m_steps;
    QStringList m_captions;
};

} // namespace frametest
