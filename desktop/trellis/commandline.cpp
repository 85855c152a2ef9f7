#include "desktop/trellis/commandline.h"

#include <array>
#include <utility>

namespace trellis {

namespace {

using Verb = CommandLine::Verb;

struct VerbRow
{
    const char16_t *word;
    Verb verb;
    const char16_t *caption;
};

// The one capital P of "Edit APpraisal" is the caption users have always seen.
constexpr std::array<VerbRow, 9> Verbs{{
    {u"BuildTemplate", Verb::BuildTemplate, u""},
    {u"NewAppraisal", Verb::NewAppraisal, u"New Appraisal"},
    {u"EditAppraisal", Verb::EditAppraisal, u"Edit APpraisal"},
    {u"NewEmployee", Verb::NewEmployee, u"New Employee"},
    {u"EditEmployee", Verb::EditEmployee, u"Edit Employee"},
    {u"NewContact", Verb::NewContact, u"New Contact"},
    {u"EditContact", Verb::EditContact, u"Edit Contact"},
    {u"NewOrganisation", Verb::NewOrganisation, u"New Organisation"},
    {u"EditOrganisation", Verb::EditOrganisation, u"Edit Organisation"},
}};

bool toId(const QStringList &words, int position, qint32 &id, QString &error)
{
    const QString word = words.value(position);
    bool ok = false;
    const qint32 value = word.toInt(&ok, 10);
    if (!ok) {
        error = QStringLiteral("'%1' is not a valid integer value").arg(word);
        return false;
    }
    id = value;
    return true;
}

} // namespace

CommandLine::Verb CommandLine::verbOf(const QString &word)
{
    for (const VerbRow &row : Verbs) {
        if (word == QStringView(row.word))
            return row.verb;
    }
    return Verb::Unknown;
}

CommandLine CommandLine::parse(const QStringList &words)
{
    CommandLine line;
    line.words = words;
    line.verb = words.isEmpty() ? Verb::None : verbOf(words.first());
    return line;
}

bool CommandLine::isPartyVerb() const
{
    switch (verb) {
    case Verb::NewEmployee:
    case Verb::EditEmployee:
    case Verb::NewContact:
    case Verb::EditContact:
    case Verb::NewOrganisation:
    case Verb::EditOrganisation:
        return true;
    default:
        return false;
    }
}

CommandLine::MainWindow CommandLine::mainWindow() const
{
    if (verb == Verb::BuildTemplate)
        return MainWindow::TemplateBuilder;
    if (isAppraisalVerb() || isPartyVerb())
        return MainWindow::Employee;
    return MainWindow::None;
}

bool CommandLine::convertIds(qint32 &recordId, qint32 &partyId, QString &idError) const
{
    recordId = 0;
    partyId = 0;
    switch (verb) {
    case Verb::BuildTemplate:
        // The third word is not read: the navigator writes "0".
        return toId(words, 1, recordId, idError);
    case Verb::NewAppraisal:
        return toId(words, 2, recordId, idError) && toId(words, 1, partyId, idError);
    case Verb::EditAppraisal:
        return toId(words, 1, recordId, idError) && toId(words, 2, partyId, idError);
    default:
        if (isPartyVerb())
            return toId(words, 1, partyId, idError);
        return true;
    }
}

QString CommandLine::caption() const
{
    for (const VerbRow &row : Verbs) {
        if (row.verb == verb && row.caption[0] != u'\0')
            return QString::fromUtf16(row.caption);
    }
    return DesignCaption;
}

} // namespace trellis
