#include "desktop/wordhelpers/textlists.h"
#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

using wordhelpers::TextLists;

namespace {

TEST(TextListsTest, SplitText)
{
    const struct
    {
        QString text;
        QString separator;
        QStringList parts;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {",", ",", {""}},
        {"b00123#b01123#b02123", "#", {"b00123", "b01123", "b02123"}},
        {"a,b", "", {"a", "b"}}, // an empty separator is a comma
        {"no separator", "#", {"no separator"}},
        // After a separator of two characters the text goes on one character
        // after where it was found.
        {"a, b, c", ", ", {"a", " b", " c"}},
        {"x##y", "##", {"x", "#y"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextLists::SplitText(c.text, c.separator), c.parts) << c.text << " at " << c.separator;
}

TEST(TextListsTest, JoinText)
{
    const struct
    {
        QStringList list;
        QString separator;
        QString text;
    } cases[] = {
        {{"a", "b", "c"}, "#", "a#b#c"}, {{"", "b"}, "#", "b"}, {{"a", "", "b"}, "#", "a##b"}, {{}, "#", ""},
        {{"only"}, ", ", "only"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextLists::JoinText(c.list, c.separator), c.text) << c.list.join('|');
}

TEST(TextListsTest, JoinTextUndoesSplitTextOfBookmarkNames)
{
    const QString names = QStringLiteral("b002512103000#b012512103000#b032512103000");
    EXPECT_EQ(TextLists::JoinText(TextLists::SplitText(names, "#"), "#"), names);
}

} // namespace
