#pragma once

#include <QLoggingCategory>

namespace mail {

// The mail layer's log, "tarvel.mail". Warnings show by default; every send's
// outcome with QT_LOGGING_RULES="tarvel.mail.info=true", the SMTP commands and
// replies (never the message itself) with "tarvel.mail.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcMail)

} // namespace mail
