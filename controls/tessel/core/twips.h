#pragma once

#include <QSize>

namespace tessel {

// The controls' sizes and positions are given in twips, drawn at 15 twips
// a pixel (96 dots an inch).
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QSize pxSize(int widthTwips, int heightTwips)
{
    return QSize(px(widthTwips), px(heightTwips));
}

} // namespace tessel
