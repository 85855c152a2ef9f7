// LibreOffice opens the blank document the set-up writes for new templates,
// whatever its name says, as a document without text.
#include "testsupport/core/missing.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/setupenvironment.h"
#include "tools/setup/setupcommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

TEST(SetupLibreOfficeTest, OpensTheBlankDocumentAsAnEmptyDocument)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; the blank document is not checked");
    testsupport::SetupEnvironment env;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ASSERT_EQ(setup::SetupCommand(outStream, errStream, QString()).run({QStringLiteral("datasource")}), 0)
        << err.toStdString();
    const QString blank = QFileInfo(env.databaseFile()).absoluteDir().filePath(QStringLiteral("Blank.doc"));
    ASSERT_TRUE(QFileInfo::exists(blank)) << out.toStdString();

    testsupport::TempDir dir;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("fodt"), QStringLiteral("--outdir"), dir.path(), blank});
    ASSERT_TRUE(p.waitForFinished(180000));
    QFile converted(dir.filePath(QStringLiteral("Blank.fodt")));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << QString::fromLocal8Bit(p.readAll()).toStdString();
    const QString odt = QString::fromUtf8(converted.readAll());
    // One empty paragraph in the body.
    const qsizetype body = odt.indexOf(QStringLiteral("<office:text"));
    ASSERT_GE(body, 0);
    const QString text = odt.mid(body, odt.indexOf(QStringLiteral("</office:text>")) - body);
    EXPECT_EQ(text.count(QStringLiteral("<text:p")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/>")) || text.contains(QStringLiteral("></text:p>")))
        << text.toStdString();
}

} // namespace
