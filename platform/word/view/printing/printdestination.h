#pragma once

#include <QString>

namespace word {

// Where prints to "the default printer" go when the environment variable
// TARVEL_PRINT_PDF_DIR names a folder: one new PDF file per job, named after the
// job ("Appraisal.pdf", "Appraisal-2.pdf", ...). The job name comes from
// outside and only ever names a file inside that folder.
class PrintDestination
{
public:
    static constexpr const char *environmentVariable = "TARVEL_PRINT_PDF_DIR";

    // The folder, or empty when prints go to the system's printer.
    static QString folder();
    // Creates (exclusively) and returns a new, empty PDF file in the folder
    // for the job; empty with *error set when the folder cannot take one.
    static QString reserveFile(const QString &folder, const QString &jobName, QString *error = nullptr);
    // The job name made safe as a file name: letters, digits, blanks, '-',
    // '_' and '.' kept (no leading dot), at most 64 characters, "Document" for none.
    static QString fileStem(const QString &jobName);
};

} // namespace word
