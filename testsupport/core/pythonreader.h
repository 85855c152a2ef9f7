#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Runs a Python script with Debian's interpreter (/usr/bin/python3: a
// python3 found first on PATH may lack Debian's modules), the independent
// reader of the files the suite writes: python3-olefile for compound files,
// python3-openpyxl for sheets.
struct PythonRun
{
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
    bool ok() const { return exitCode == 0; }
};

class PythonReader
{
public:
    static QString interpreter();
    // Whether the interpreter imports the module; when not, *why says so.
    static bool hasModule(const QString &module, QString *why = nullptr);
    // The script's text run with the arguments (sys.argv[1:]); output as UTF-8.
    static PythonRun run(const QString &script, const QStringList &arguments = {});
};

} // namespace testsupport
