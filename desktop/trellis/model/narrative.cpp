#include "desktop/trellis/model/narrative.h"

#include <array>
#include <utility>

namespace trellis {

QString ReplaceToken(const QString &token, const QString &replacement, const QString &text)
{
    if (token.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(token, from); at >= 0; at = text.indexOf(token, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + token.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString SubstitutePronouns(const QString &text, const PronounInputs &inputs)
{
    if (text.isEmpty())
        return text;
    const bool male = inputs.gender == PronounInputs::Male;
    const std::array<std::pair<QChar, QString>, 4> tokens{{
        {QLatin1Char('n'), inputs.firstName},
        {QLatin1Char('p'), male ? QStringLiteral("him") : QStringLiteral("her")},
        {QLatin1Char('h'), male ? QStringLiteral("he") : QStringLiteral("she")},
        {QLatin1Char('g'), male ? QStringLiteral("his") : QStringLiteral("her")},
    }};
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('#') && i + 1 < text.size()) {
            bool replaced = false;
            for (const auto &[letter, value] : tokens) {
                if (text[i + 1] == letter) {
                    result += value;
                    replaced = true;
                    break;
                }
            }
            if (replaced) {
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

QString LowerAsciiLetters(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

} // namespace trellis
