#pragma once

#include <QLoggingCategory>
#include <QString>

namespace shell {

// The shell layer's log, "tarvel.shell". Warnings show by default; the
// traces of failures the layer gets over by itself (a window socket nobody
// answers on, a refused target, a stranger's connection) show with
// QT_LOGGING_RULES="tarvel.shell.debug=true", every program start with
// "tarvel.shell.info=true". Traces name programs, files and windows, never
// the contents of a message.
Q_DECLARE_LOGGING_CATEGORY(lcShell)

// A failure the caller may not ask the reason of: traced, and put in *error
// when the caller gave one.
void reportFailure(const QString &reason, QString *error);

} // namespace shell
