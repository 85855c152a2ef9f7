#pragma once

#include <QString>

namespace trellis {

// What the narrative puts in for its tokens: the employee's first name and
// gender, taken from the employee window when the tab changes and when the
// document is built. Gender is the master-list entry of the gender group;
// 1 (male) gives "him", "he", "his", any other value "her", "she", "her".
struct PronounInputs
{
    static constexpr qint32 Male = 1;
    static constexpr qint32 Female = 2;

    QString firstName;
    qint32 gender = 0;
};

// Every occurrence of the two-character token, left to right, replaced by the
// replacement; what a replacement put in is never searched again.
QString ReplaceToken(const QString &token, const QString &replacement, const QString &text);

// "#n" the first name, "#p" him/her, "#h" he/she, "#g" his/her, matched
// exactly and in lower case. All four are replaced in one pass, so a first
// name holding a token ("Jo#ph") goes in as typed.
QString SubstitutePronouns(const QString &text, const PronounInputs &inputs);

// Only the letters A to Z become a to z; every other character, accented
// capitals included, stays as it is.
QString LowerAsciiLetters(const QString &text);

} // namespace trellis
