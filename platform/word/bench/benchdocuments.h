#pragma once

// Documents the word engine's benchmarks work on.

#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"

#include <QByteArray>
#include <QString>

namespace benchdocuments {

// RTF of a document of about `pages` pages, written directly so that even a
// large one is made quickly: five paragraphs a page of some 550 characters
// in runs of plain, bold and italic text, a text form field with its
// bookmark in every 5th paragraph and a 4 x 3 table after every 20th.
inline QByteArray pages(int pages)
{
    const QByteArray words = "The appraisal covers the period under review and records the agreed objectives, ";
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n";
    int field = 0;
    for (int p = 0; p < pages * 5; ++p) {
        out += "\\pard\\plain ";
        for (int run = 0; run < 7; ++run)
            out += (run % 3 == 1 ? "{\\b " : run % 3 == 2 ? "{\\i " : "{") + words + "}";
        if (p % 5 == 4) {
            const QByteArray name = "f" + QByteArray::number(field++);
            out += "{\\*\\bkmkstart " + name + "}{\\field{\\*\\fldinst { FORMTEXT {\\*\\formfield{\\fftype0\\ffname "
                   + name + "}}}}{\\fldrslt Value}}{\\*\\bkmkend " + name + "}";
        }
        out += "\\par\r\n";
        if (p % 20 == 19) {
            for (int r = 0; r < 4; ++r) {
                out += "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n";
                for (int c = 0; c < 3; ++c)
                    out += "\\pard\\intbl Cell " + QByteArray::number(r * 3 + c) + "\\cell";
                out += "\\row\r\n";
            }
        }
    }
    out += "\\pard\\par}";
    return out;
}

// A place in ordinary text near the middle of the story.
inline int middleOfText(const word::Document &doc)
{
    int pos = doc.length() / 2;
    while (pos < doc.length() - 1 && word::marks::isMark(doc.charAt(pos)))
        ++pos;
    return pos;
}

// Types some 550 characters in seven runs of plain, bold and italic text.
inline void typeRuns(word::Selection &sel)
{
    const QString words = QStringLiteral(
        "The appraisal covers the period under review and records the agreed objectives, ");
    for (int run = 0; run < 7; ++run) {
        sel.setBold(run % 3 == 1);
        sel.setItalic(run % 3 == 2);
        sel.insertText(words);
    }
}

// Types `paragraphs` paragraphs of some 550 characters in runs of plain,
// bold and italic text with a text form field in every 5th at the end of the
// story, the way a program writes a document through the word processor.
inline void typeParagraphs(word::Document &doc, int paragraphs)
{
    word::Selection sel(doc);
    sel.moveToStoryEnd();
    for (int p = 0; p < paragraphs; ++p) {
        typeRuns(sel);
        if (p % 5 == 4) {
            word::FormField ff;
            ff.name = QStringLiteral("f%1").arg(p);
            sel.insertFormField(ff, QStringLiteral("Value"));
        }
        sel.insertParagraph();
    }
}

} // namespace benchdocuments
