// The command line as the navigator writes it and as a user may type it.
#include "desktop/vellum/commandline.h"

#include <gtest/gtest.h>

namespace {

using vellum::CommandLine;
using Form = CommandLine::Form;

struct Case
{
    QStringList words;
    Form form;
    qint32 itemId;
    qint32 parentId;
    QString kind;
    bool developmentMode;
};

TEST(CommandLineTest, WordsGiveTheItemTheListAndTheMode)
{
    const QList<Case> cases{
        {{}, Form::None, 0, 0, {}, true},
        {{"12", "3", "DOCUMENT"}, Form::Item, 12, 3, "DOCUMENT", false},
        {{"5", "2", "TEMPLATE", "DEVELOPER"}, Form::Item, 5, 2, "TEMPLATE", true},
        {{"5", "2", "TEMPLATE", "DEVELOPER=QUOVIT"}, Form::Item, 5, 2, "TEMPLATE", true},
        {{"5", "2", "TEMPLATE", "developer"}, Form::Item, 5, 2, "TEMPLATE", false},
        {{"5", "2", "TEMPLATE", "DEVELOPER", "x"}, Form::Item, 5, 2, "TEMPLATE", false},
        {{"5", "2", "TEMPLATE", "USER"}, Form::Item, 5, 2, "TEMPLATE", false},
        // The kind is kept as written; the window judges it.
        {{"12", "3", "document"}, Form::Item, 12, 3, "document", false},
        {{"-1", "+3", "DOCUMENT"}, Form::Item, -1, 3, "DOCUMENT", false},
        // What the navigator never writes.
        {{"12"}, Form::Unusable, 0, 0, {}, false},
        {{"12", "3"}, Form::Unusable, 0, 0, {}, false},
        {{"twelve", "3", "DOCUMENT"}, Form::Unusable, 0, 0, {}, false},
        {{"12", "0x3", "DOCUMENT"}, Form::Unusable, 0, 0, {}, false},
        {{"12", " 3", "DOCUMENT"}, Form::Unusable, 0, 0, {}, false},
        {{"99999999999", "3", "DOCUMENT"}, Form::Unusable, 0, 0, {}, false},
        {{"12", "3", "DOCUMENT", "DEVELOPER"}, Form::Item, 12, 3, "DOCUMENT", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        const CommandLine line = CommandLine::parse(c.words);
        EXPECT_EQ(line.form, c.form);
        EXPECT_EQ(line.itemId, c.itemId);
        EXPECT_EQ(line.parentId, c.parentId);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.developmentMode, c.developmentMode);
    }
}

} // namespace
