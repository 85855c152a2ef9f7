// Every document the engine reads, including broken and hostile ones, shows,
// prints and takes keys without harm: the view never crashes on its input.

#include "viewtestsupport.h"

#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/printing/documentprinter.h"
#include "platform/word/view/widgets/documentview.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace word;
using namespace word::test;

namespace {

QStringList allDocuments()
{
    QStringList files;
    // The shared fixtures where they are there (the test below says when
    // they are not), the fuzz corpus and the view's own fixtures.
    for (const QString &dir : {testsupport::fixturesFolder(RtfFixtures), QStringLiteral(TARVEL_WORD_CORPUS),
                               QStringLiteral(TARVEL_WORDVIEW_FIXTURES)}) {
        if (dir.isEmpty())
            continue;
        QDirIterator it(dir, {QStringLiteral("*.rtf")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

} // namespace

class EveryDocument : public ::testing::TestWithParam<QString>
{};

TEST(EveryDocumentSources, IncludeTheSharedFixtures)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    const QStringList files = allDocuments();
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const QString &f) { return f.startsWith(rtfFixtures); }));
}

TEST_P(EveryDocument, ShowsPrintsAndTakesKeys)
{
    DocumentContainer container;
    container.resize(700, 500);
    container.show();
    if (!container.createObjectFromFile(GetParam())) {
        // A file the engine refuses leaves an empty, working container.
        EXPECT_FALSE(container.errorString().isEmpty());
        EXPECT_FALSE(container.grab().isNull());
        return;
    }
    EXPECT_FALSE(container.grab().isNull());
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(DocumentPrinter::printToPdf(*container.document(), dir.filePath(QStringLiteral("out.pdf")), &error))
        << error.toStdString();

    ASSERT_TRUE(container.activate());
    EditSession &s = *container.session();
    const DocumentLayout &layout = s.layout();
    for (int pos = 0; pos < s.document().length(); ++pos) {
        const auto c = layout.caret(pos);
        if (c.isValid())
            layout.hitTest(c.page, c.rect.center());
    }
    // Keys at positions spread over the story.
    const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab,
                            Qt::Key_Down,      Qt::Key_End,    Qt::Key_Space};
    const int steps = 40;
    for (int k = 0; k < steps; ++k) {
        const int length = s.document().length();
        s.setPosition(int(qint64(length) * k / steps));
        QTest::keyClick(container.view(), keys[k % std::size(keys)]);
        QTest::keyClicks(container.view(), QStringLiteral("ab"));
        if (k % 5 == 0) {
            QTest::keyClick(container.view(), Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(container.view(), Qt::Key_B, Qt::ControlModifier);
        }
        QString why;
        ASSERT_TRUE(s.document().checkInvariants(&why)) << "step " << k << ": " << why.toStdString();
    }
    EXPECT_FALSE(container.grab().isNull());
    // What was edited reads back.
    const QString saved = dir.filePath(QStringLiteral("saved.rtf"));
    ASSERT_TRUE(container.saveAsDocument(saved)) << container.errorString().toStdString();
    EXPECT_TRUE(readFile(saved)) << "the saved document reads back";
}

INSTANTIATE_TEST_SUITE_P(Files, EveryDocument, ::testing::ValuesIn(allDocuments()), [](const auto &info) {
    const QString &path = info.param;
    const QString from = path.startsWith(QStringLiteral(TARVEL_WORD_CORPUS))         ? QStringLiteral("corpus")
                         : path.startsWith(QStringLiteral(TARVEL_WORDVIEW_FIXTURES)) ? QStringLiteral("view")
                                                                                     : QStringLiteral("shared");
    QString name = QFileInfo(path).completeBaseName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return (from + QLatin1Char('_') + name).toStdString();
});
