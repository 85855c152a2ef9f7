#include "desktop/vellum/commandline.h"

#include <QRegularExpression>

namespace vellum {

namespace {

// A decimal integer that fits 32 bits, an optional sign in front; nothing
// else (no blanks, no hexadecimal), as the navigator writes ids.
bool readId(const QString &word, qint32 *out)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(word).hasMatch())
        return false;
    bool ok = false;
    const qint32 value = word.toInt(&ok, 10);
    if (ok)
        *out = value;
    return ok;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &words)
{
    CommandLine line;
    if (words.isEmpty()) {
        line.form = Form::None;
        line.developmentMode = true;
        return line;
    }
    line.form = Form::Unusable;
    if (words.size() < 3 || !readId(words.at(0), &line.itemId) || !readId(words.at(1), &line.parentId)) {
        line.itemId = 0;
        line.parentId = 0;
        return line;
    }
    line.form = Form::Item;
    line.kind = words.at(2);
    if (words.size() == 4) {
        const QString &mode = words.at(3);
        line.developmentMode = mode == QStringLiteral("DEVELOPER") || mode == QStringLiteral("DEVELOPER=QUOVIT");
    }
    return line;
}

} // namespace vellum
