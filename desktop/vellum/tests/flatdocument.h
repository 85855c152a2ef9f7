#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace vellumtest {

// The RTF as LibreOffice's flat document text: stored as "stored.rtf" in
// the folder and converted there, with a LibreOffice profile of its own so
// that a user's settings or a running office do not take part. Empty (and
// the case failed with soffice's output) when the conversion gave nothing.
inline QString flatDocumentText(const QByteArray &rtf, const QString &folder)
{
    const QDir dir(folder);
    const QString stored = dir.filePath(QStringLiteral("stored.rtf"));
    QFile out(stored);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << stored.toStdString();
    out.write(rtf);
    out.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
            {QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"),
             QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
             QStringLiteral("fodt"), QStringLiteral("--outdir"), folder, stored});
    EXPECT_TRUE(p.waitForFinished(180000));
    QFile in(dir.filePath(QStringLiteral("stored.fodt")));
    const QString odt = in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    EXPECT_FALSE(odt.isEmpty()) << QString::fromLocal8Bit(p.readAll()).toStdString();
    return odt;
}

// The text inside the fieldmark of that name, its markup removed.
inline QString fieldmarkText(const QString &odt, const QString &name)
{
    const qsizetype start = odt.indexOf(QStringLiteral("text:name=\"") + name + u'"');
    if (start < 0)
        return QStringLiteral("<no fieldmark>");
    const qsizetype open = odt.indexOf(u'>', start) + 1;
    const qsizetype end = odt.indexOf(QStringLiteral("<field:fieldmark-end"), open);
    QString inner = odt.mid(open, end - open);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return inner.remove(tags);
}

} // namespace vellumtest
