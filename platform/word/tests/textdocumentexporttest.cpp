// What a QTextDocument filled from a document shows.

#include "platform/word/tests/wordtestsupport.h"

#include "platform/word/export/textdocumentexport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

TEST(TextDocumentExport, ParagraphsRunsTablesAndFormFields)
{
    auto doc = readRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}
\pard\qc{\b\fs32 Title}\par
\pard plain {\i\cf1 red} {\field{\*\fldinst FORMCHECKBOX {\*\formfield{\fftype1\ffres1}}}{\fldrslt }} done\par
\trowd\clbrdrt\brdrs\brdrw20\cellx2000\cellx4000\pard\intbl A\cell \pard\intbl\itap2 n\nestcell{\*\nesttableprops\trowd\cellx1000\nestrow}\pard\intbl B\cell\row
\pard after\par})");
    ASSERT_TRUE(doc);
    QTextDocument out;
    TextDocumentExport::fill(*doc, out);
    const QString text = out.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Title\nplain red \u2612 done\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("after")));
    const QTextBlock title = out.firstBlock();
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat bold = title.begin().fragment().charFormat();
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.fontPointSize(), 16.0);
    const QTextBlock second = title.next();
    bool sawRed = false;
    for (auto it = second.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == QLatin1String("red"))
            sawRed = it.fragment().charFormat().fontItalic()
                     && it.fragment().charFormat().foreground().color() == QColor(255, 0, 0);
    EXPECT_TRUE(sawRed);
    // Two tables: the outer one and the one nested in its second cell.
    int tables = 0;
    QTextTable *outer = nullptr;
    for (QTextFrame *f : out.rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            ++tables;
            outer = t;
            tables += int(t->childFrames().size());
        }
    }
    EXPECT_EQ(tables, 2);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->columns(), 2);
    EXPECT_EQ(outer->cellAt(0, 0).format().toTableCellFormat().topBorder(), 1.0);
    QTextCursor c = outer->cellAt(0, 0).firstCursorPosition();
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(c.selectedText(), QStringLiteral("A"));
}
