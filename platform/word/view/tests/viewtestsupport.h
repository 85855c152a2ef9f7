#pragma once

// Helpers of the view's tests beyond the engine's (wordtestsupport.h): the
// view's own fixtures, the PDF tools, an output folder for pictures a person
// looks at.

#include "platform/word/tests/wordtestsupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace word::test {

// A file of the view's own fixtures, kept in the source tree.
inline QString viewFixture(const QString &name)
{
    return QStringLiteral(TARVEL_WORDVIEW_FIXTURES "/") + name;
}

// The text pdftotext reads from a PDF file, in reading order.
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A folder in the test's working folder for files a person looks at.
inline QString outputFolder()
{
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("wordview-output"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace word::test
