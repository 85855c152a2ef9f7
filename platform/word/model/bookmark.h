#pragma once

#include <QString>

namespace word {

// A named range of the story [start, end); start == end for an empty one.
struct Bookmark
{
    QString name;
    int start = 0;
    int end = 0;

    bool isEmpty() const { return start == end; }
    bool operator==(const Bookmark &o) const = default;
};

} // namespace word
