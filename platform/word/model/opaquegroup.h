#pragma once

#include <QByteArray>

namespace word {

enum class OpaqueKind : quint8 {
    Picture,         // \pict, \*\shppict
    PictureFallback, // \nonshppict
    Object,          // \object: embedded data, never opened
    Shape,           // \shp, \shpgrp, \*\do
    Footnote,        // \footnote
    Annotation,      // \*\atnid, \annotation, ...
    ListText,        // \listtext, \pntext: a list number as shown
    Hidden,          // \*\pn and other invisible destinations
    AutoText,        // \chftn, \chpgn, \chdate: a character the word processor fills in
    Other            // any other destination, kept as read
};

// Content the model does not interpret, kept as its RTF text and written back
// where it was read. It stands in the story as one Object mark.
struct OpaqueGroup
{
    OpaqueKind kind = OpaqueKind::Other;
    QByteArray rtf;      // the group as read, braces included
    QByteArray name;     // destination word ("pict", "footnote", ...)
    int unicodeSkip = 1; // \uc in force where it was read

    bool isVisible() const
    {
        return kind == OpaqueKind::Picture || kind == OpaqueKind::Object || kind == OpaqueKind::Shape
               || kind == OpaqueKind::Footnote || kind == OpaqueKind::AutoText;
    }
};

} // namespace word
