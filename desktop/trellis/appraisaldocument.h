#pragma once

#include "desktop/trellis/model/narrative.h"
#include "desktop/trellis/model/tappraisal.h"
#include "platform/automation/object.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace trellis {

// What the appraisal document shows besides the model, as the employee
// window reads it from its controls; no widget in here, so that tests and
// the benchmark fill it directly.
struct AppraisalDocumentInputs
{
    QString organisation;
    QString fullName;
    QString jobTitle;
    QString department;
    QString appraiser;
    // The review period, each as a short date.
    QString periodFrom;
    QString periodTo;
    QString file;
    PronounInputs pronouns;
};

// The appraisal document, built by automation of the word processor on the
// path its version chooses: the WordBasic commands for "Microsoft Word 95",
// the object model for "Microsoft Word 97"; any other version builds
// nothing. The window named is disabled while the word processor works and
// enabled again on every way out.
class AppraisalDocument
{
public:
    static inline const QString Unknown = QStringLiteral("-UNKNOWN-");
    static inline const QString PrintedMessage = QStringLiteral("Appraisal Sent to Default Printer...");

    // The settings value "Company", "-UNKNOWN-" when it is empty.
    static QString OrganisationName();
    // Page breaks come before competencies 3, 7, 11, ...
    static bool BreakBefore(int competency) { return competency >= 3 && (competency - 3) % 4 == 0; }
    // "42/70 - 60.00%"; with nothing rated "0/0 - 0.00%".
    static QString TotalsText(TAppraisal &model);
    // The seven values of the details table, in its rows' order.
    static QStringList DetailValues(const TAppraisal &model, const AppraisalDocumentInputs &inputs);

    // Writes the document into inputs.file and answers whether it was
    // written; a word processor that cannot be created builds nothing,
    // without a message. Other failures of the word processor travel on.
    static bool CreatePreviewDocument(TAppraisal &model, const AppraisalDocumentInputs &inputs,
                                      const QString &versionName, QWidget *window);
    // Builds the document again, prints it on the default printer and says
    // so; nothing when the word processor cannot be created.
    static bool PrintAppraisal(TAppraisal &model, const AppraisalDocumentInputs &inputs, const QString &versionName,
                               QWidget *window);

    // One competency's heading, weighting and score table, rating grid and
    // narrative, on the path of the version code ("95" or "97"). A failure
    // of the word processor inside is swallowed: the rest of that
    // competency is left out and the document goes on.
    static void WriteCompetencyTable(const automation::Object &wordProcessor, TCompetencyItem &competency,
                                     const PronounInputs &pronouns, const QString &versionCode);

    // The WordBasic commands of the builds that follow, each with its
    // arguments, kept in the record while one is set (for measuring the
    // builder against the same calls made alone); null stops it.
    using CallRecord = std::vector<std::pair<QString, std::vector<automation::Argument>>>;
    static void setCallRecord(CallRecord *record);

private:
    static void build95(const automation::Object &wordBasic, TAppraisal &model, const AppraisalDocumentInputs &inputs);
    static void build97(const automation::Object &application, TAppraisal &model, const AppraisalDocumentInputs &inputs);
};

} // namespace trellis
