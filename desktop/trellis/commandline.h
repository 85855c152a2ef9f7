#pragma once

#include <QString>
#include <QStringList>

namespace trellis {

// The appraisal editor's command line as the navigator writes it: a verb,
// then ids ("trellis NewAppraisal 3 4", "trellis EditAppraisal 9 3",
// "trellis BuildTemplate 4 0"). Everything the start and the main window
// take from it is answered here, so that one table holds the whole of it.
struct CommandLine
{
    enum class Verb {
        None,    // no words: the program cannot run by itself
        Unknown, // a first word that is no verb (the navigator never writes one)
        BuildTemplate,
        NewAppraisal,
        EditAppraisal,
        NewEmployee,
        EditEmployee,
        NewContact,
        EditContact,
        NewOrganisation,
        EditOrganisation,
    };
    enum class MainWindow { None, Employee, TemplateBuilder };

    Verb verb = Verb::None;
    QStringList words;

    // Verbs are compared exactly, case included.
    static CommandLine parse(const QStringList &words);
    static Verb verbOf(const QString &word);

    bool isAppraisalVerb() const { return verb == Verb::NewAppraisal || verb == Verb::EditAppraisal; }
    bool isPartyVerb() const;
    MainWindow mainWindow() const;

    // Only the appraisal verbs need the word processor's version; the
    // template builder starts without it.
    bool looksUpWordVersion() const { return isAppraisalVerb(); }
    // The appraisal tabs ("Appraisal Details", "Competencies", "Preview").
    bool showsAppraisalTabs() const { return isAppraisalVerb(); }
    // The text pools and the section and question pools: the builder only.
    bool loadsPools() const { return verb == Verb::BuildTemplate; }
    // Whether the appraisal list is loaded, and as which list: 0 the
    // appraisals (EditAppraisal), 1 the templates of every folder.
    bool loadsAppraisalList() const { return isAppraisalVerb() || verb == Verb::BuildTemplate; }
    qint32 appraisalListType() const { return verb == Verb::EditAppraisal ? 0 : 1; }

    // A party verb without its party id.
    bool identifierMissing() const { return isPartyVerb() && words.size() < 2; }

    // The ids, converted when the main window is made: decimal integers, a
    // word that is none making the conversion error of idError().
    bool convertIds(qint32 &recordId, qint32 &partyId, QString &idError) const;

    // The employee window's caption for the verb ("Employee Details", as
    // designed, for any other).
    QString caption() const;

    static inline const QString DesignCaption = QStringLiteral("Employee Details");
};

} // namespace trellis
