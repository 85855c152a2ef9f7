#pragma once

#include <QLoggingCategory>

namespace ado {

// Failures the layer gets past on its own: a handle that does not close
// during cleanup, a fallback taken where the first way failed. Off unless
// enabled, e.g. QT_LOGGING_RULES="tarvel.ado*=true". These lines never hold
// a password or a connection string: driver texts in them are scrubbed as
// error texts are.
Q_DECLARE_LOGGING_CATEGORY(adoLog)

} // namespace ado
