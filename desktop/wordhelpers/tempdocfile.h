#pragma once

#include <QString>

namespace wordhelpers {

// Temporary document files: one per document the viewer or the appraisal
// editor loads.
class TempDocFile
{
public:
    // A new name "<temporary folder>/<prefix><unique>.DOC". The system's
    // unique reservation file (".TMP") is made and left in place; the
    // ".DOC" file itself is created too, empty, exclusively and readable by
    // the user alone, so no other file or link can stand under that name.
    // Throws shell::Error when no file can be made in the folder.
    static QString TempDocFileName(const QString &prefix);

    // The name with its extension (after the last "." of the file name,
    // not of a folder) replaced by ".DOC"; a name without one is returned
    // unchanged.
    static QString withDocExtension(const QString &fileName);
};

} // namespace wordhelpers
