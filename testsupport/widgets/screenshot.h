#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Writes a picture of the window to the build folder's screenshots folder
// (beside the programs' folder), as <name>.png, for a person to look at.
void saveScreenshot(QWidget *window, const QString &name);

} // namespace testsupport
