#pragma once

#include "desktop/trellis/model/tappraisal.h"
#include "platform/automation/object.h"

#include <memory>

namespace trellis {

// Between the data service's appraisal (a clsAppraisal with its tree of
// lines: sections, their questions, the questions' level texts) and the
// model the window rates.
class AppraisalRecord
{
public:
    // The model of the appraisal: a competency per section with its title,
    // weighting and up to five questions, each with its title, its stored
    // score as the rating and up to five level texts. Lines beyond five
    // (made outside the template builder) are left out.
    static std::unique_ptr<TAppraisal> LoadAppraisalModel(const automation::Object &appraisal);

    // Status 1 and every question's rating written as its line's Score.
    // Questions the model left out keep the score they have.
    static void SaveScores(const automation::Object &appraisal, TAppraisal &model);
};

} // namespace trellis
