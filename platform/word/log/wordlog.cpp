#include "platform/word/log/wordlog.h"

namespace word {

// QtFatalMsg: no message of the category shows by default.
Q_LOGGING_CATEGORY(lcWord, "tarvel.word", QtFatalMsg)

} // namespace word
