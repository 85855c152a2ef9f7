#include "platform/ado/adolog.h"

namespace ado {

// Every level off until the rules turn it on.
Q_LOGGING_CATEGORY(adoLog, "tarvel.ado", QtFatalMsg)

} // namespace ado
