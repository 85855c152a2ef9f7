#pragma once

#include "platform/automation/object.h"

#include <QString>

namespace trellis {

// The text a template line shows, read from the program's text pool of its
// kind (section, question or level texts). The builder's edits write the
// pool's rows; a line keeps the text it read when it was first asked, so
// after an edit only the pool tells what is stored. A text the pool does
// not hold is the line's own.
QString poolText(const automation::Object &pool, const automation::Object &line);

} // namespace trellis
