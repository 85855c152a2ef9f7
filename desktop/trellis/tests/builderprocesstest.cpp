// The template builder as the navigator starts it ("trellis BuildTemplate
// 1 0"), in a process of its own on a real X server (Xvfb), driven with
// xdotool through its windows: a question with a level text added to the
// template's group through the group window and the question dialog, then
// "&OK" ending the program; the rows read back from the data source.
#include "desktop/trellis/tests/trellistest.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace {

using testsupport::XServer;
using trellistest::TrellisTest;

class BuilderAsAUserRunsIt : public TrellisTest, protected testsupport::XUser
{};

TEST_F(BuilderAsAUserRunsIt, AddsAQuestionThroughTheGroupWindowAndEndsWithOk)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    // A whole 100, so that "&OK" ends the program.
    execute(QStringLiteral("UPDATE AppraisalDetail SET Weighting = 100 WHERE Id = 1"));
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    useDisplay(server);
    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/trellis"),
                             {QStringLiteral("BuildTemplate"), QStringLiteral("1"), QStringLiteral("0")}));

    // A closed window is waited for, so that the next keys go to the one
    // below it.
    const auto gone = [this](const QString &caption) {
        for (const QDeadlineTimer deadline(10000); !windowsNamed(caption).isEmpty(); QTest::qWait(100)) {
            if (deadline.hasExpired())
                return false;
        }
        return true;
    };
    const QString builder = waitFor(QStringLiteral("Appraisal Template"));
    ASSERT_FALSE(builder.isEmpty()) << "the template window did not show";
    // The attached groups have the focus: the first one chosen, then its
    // questions.
    key(QStringLiteral("Home"));
    key(QStringLiteral("space"));
    key(QStringLiteral("alt+q"));
    const QString group = waitFor(QStringLiteral("Competency Group:"));
    ASSERT_FALSE(group.isEmpty()) << "no group window";
    key(QStringLiteral("alt+n"));
    ASSERT_FALSE(waitFor(QStringLiteral("Competency Question")).isEmpty()) << "no question dialog";
    // The question box has the focus, the first level box follows it.
    type(QStringLiteral("Thinks ahead"));
    key(QStringLiteral("Tab"));
    type(QStringLiteral("#N plans well."));
    key(QStringLiteral("alt+o"));
    ASSERT_TRUE(gone(QStringLiteral("Competency Question"))) << "OK left the question dialog open";
    ASSERT_FALSE(waitFor(QStringLiteral("Competency Group:")).isEmpty()) << "the group window went";
    // The group window closes the same way by "&OK", "&Cancel" or Escape;
    // Return would press "&New", which has the focus since its key was used.
    key(QStringLiteral("Escape"));
    ASSERT_TRUE(gone(QStringLiteral("Competency Group:"))) << "the group window stayed";
    ASSERT_FALSE(waitFor(QStringLiteral("Appraisal Template")).isEmpty());
    key(QStringLiteral("alt+o"));
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end with OK at 100";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const ado::RecordsetPtr rs = m_source->open()->Execute(
        QStringLiteral("SELECT d.Id, d.Parent, d.Appraisal FROM AppraisalDetail d JOIN AppraisalSource s ON s.Id = "
                       "d.Source WHERE s.Type = 2 AND s.Content = 'Thinks ahead'"),
        {});
    ASSERT_FALSE(rs->Eof()) << "no question written";
    EXPECT_EQ(rs->Fields(1).Value().toInt32(), 1) << "under the template's group";
    EXPECT_EQ(rs->Fields(2).Value().toInt32(), 1);
    const qint32 question = rs->Fields(0).Value().toInt32();
    const ado::RecordsetPtr levels =
        m_source->open()->Execute(QStringLiteral("SELECT d.Ordering, COALESCE(s.Content, '') FROM AppraisalDetail d "
                                                 "JOIN AppraisalSource s ON s.Id = d.Source "
                                                 "WHERE d.Parent = ? ORDER BY d.Ordering"),
                                  {question});
    QStringList texts;
    for (; !levels->Eof(); levels->MoveNext())
        texts << QString::number(levels->Fields(0).Value().toInt32()) + u' ' + levels->Fields(1).Value().toString();
    EXPECT_EQ(texts, (QStringList{"1 #N plans well.", "2 ", "3 ", "4 ", "5 "}));
}

} // namespace
