#pragma once

#include <QLoggingCategory>

namespace word {

// The engine's messages about input it reads past (a group cut off at the
// end of a file, a table given after the text has begun ...): what a reader
// also reports through its warnings, for those who want to see it as it
// happens. Off unless enabled, e.g. QT_LOGGING_RULES="tarvel.word*=true".
Q_DECLARE_LOGGING_CATEGORY(lcWord)

} // namespace word
