#include "testsupport/widgets/screenshot.h"

#include <QDir>
#include <QWidget>

namespace testsupport {

void saveScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVEL_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace testsupport
