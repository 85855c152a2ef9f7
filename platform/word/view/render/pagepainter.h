#pragma once

#include <QColor>

class QPainter;

namespace word {

class DocumentLayout;

// Paints one page of a layout in its own coordinates (twips from the page's
// top-left corner): the caller's painter maps them to the screen, the
// preview or the printer, so all three show the same page.
class PagePainter
{
public:
    struct Options
    {
        int selectionStart = 0; // story range shown selected; empty for none
        int selectionEnd = 0;
        bool shadeFormFields = true; // grey behind form fields, as on screen
        bool paintBackground = true; // white paper
        QColor selectionColor = QColor(0xB4, 0xD5, 0xFE);
        QColor fieldShade = QColor(0xD8, 0xD8, 0xD8);
    };

    static void paint(QPainter &painter, const DocumentLayout &layout, int page, const Options &options);
};

} // namespace word
