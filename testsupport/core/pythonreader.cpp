#include "testsupport/core/pythonreader.h"

#include <QFileInfo>
#include <QProcess>

namespace testsupport {

QString PythonReader::interpreter()
{
    return QStringLiteral("/usr/bin/python3");
}

bool PythonReader::hasModule(const QString &module, QString *why)
{
    if (!QFileInfo(interpreter()).isExecutable()) {
        if (why)
            *why = interpreter() + QStringLiteral(" is missing");
        return false;
    }
    const PythonRun run = PythonReader::run(QStringLiteral("import ") + module);
    if (!run.ok() && why)
        *why = QStringLiteral("%1 cannot import %2 (Debian's python3-%2): %3")
                   .arg(interpreter(), module, run.errors.trimmed());
    return run.ok();
}

PythonRun PythonReader::run(const QString &script, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(interpreter());
    process.setArguments(QStringList{QStringLiteral("-c"), script} + arguments);
    process.start();
    PythonRun result;
    if (!process.waitForStarted(10000)) {
        result.errors = process.errorString();
        return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.errors = QStringLiteral("timed out");
        return result;
    }
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace testsupport
