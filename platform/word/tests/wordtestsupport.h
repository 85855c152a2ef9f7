#pragma once

// Small helpers shared by the word engine's tests and the view's: files and
// documents from RTF, the shared RTF fixtures, readable Qt values.

#include "platform/word/model/document.h"
#include "platform/word/model/documentdump.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "testsupport/core/fixtures.h"
#include "testsupport/core/qtprinters.h"

#include <QFile>
#include <memory>

namespace word::test {

// The shared RTF fixtures (files written by real word processors) are in
// this subfolder of the shared fixtures; a test that reads them starts with
// TARVEL_REQUIRE_FIXTURES(dir, word::test::RtfFixtures).
inline const QString RtfFixtures = QStringLiteral("rtf");

// A file of the shared RTF fixtures, or an empty text when it is absent.
inline QString rtfFixture(const QString &name)
{
    return testsupport::fixtureFile(RtfFixtures + QLatin1Char('/') + name);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline std::unique_ptr<Document> readRtf(const QByteArray &rtf, QString *error = nullptr)
{
    RtfReader reader;
    auto doc = reader.read(rtf);
    if (error)
        *error = reader.errorString();
    return doc;
}

inline std::unique_ptr<Document> readFile(const QString &path)
{
    return readRtf(fileBytes(path));
}

inline QByteArray regenerate(const Document &doc)
{
    RtfWriter::Options o;
    o.regenerate = true;
    return RtfWriter::write(doc, o);
}

// Reads what the writer makes of doc and returns that document.
inline std::unique_ptr<Document> roundTrip(const Document &doc)
{
    return readRtf(regenerate(doc));
}

// The visible text with paragraph marks as "\n" and cell marks as "|".
inline QString textOf(const Document &doc)
{
    QString t = doc.plainText();
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\a'), QLatin1Char('|'));
    return t;
}

} // namespace word::test
