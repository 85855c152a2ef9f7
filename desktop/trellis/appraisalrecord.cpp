#include "desktop/trellis/appraisalrecord.h"

#include <algorithm>

namespace trellis {

namespace {

using automation::Object;

Object lines(const Object &item)
{
    return Object(item.get("AppraisalDetailList"));
}

qint32 countOf(const Object &list)
{
    return list.get("Count").toInt32();
}

Object lineAt(const Object &list, int position)
{
    return Object(list.call("ItemWithIndex", {qint16(position)}));
}

} // namespace

std::unique_ptr<TAppraisal> AppraisalRecord::LoadAppraisalModel(const Object &appraisal)
{
    const Object sections = lines(appraisal);
    const qint32 count = countOf(sections);
    auto model = std::make_unique<TAppraisal>(appraisal.get("Title").toString(), count);
    for (int i = 1; i <= count; ++i) {
        const Object section = lineAt(sections, i);
        TCompetencyItem &competency = *model->item(i);
        competency.title = section.get("Title").toString();
        competency.weighting = section.get("Weighting").toInt32();
        const Object questions = lines(section);
        competency.questionCount = std::min<qint32>(countOf(questions), TCompetencyItem::QuestionSlots);
        for (int j = 1; j <= competency.questionCount; ++j) {
            const Object line = lineAt(questions, j);
            TQuestionItem &question = competency.questions[std::size_t(j - 1)];
            question.title = line.get("Title").toString();
            question.setRating(line.get("Score").toInt32());
            const Object levels = lines(line);
            const qint32 levelCount = std::min<qint32>(countOf(levels), TQuestionItem::LevelCount);
            for (int k = 1; k <= levelCount; ++k)
                question.levels[std::size_t(k - 1)] = lineAt(levels, k).get("Title").toString();
        }
    }
    return model;
}

void AppraisalRecord::SaveScores(const Object &appraisal, TAppraisal &model)
{
    appraisal.let("Status", qint32(1));
    const Object sections = lines(appraisal);
    const qint32 count = std::min<qint32>(countOf(sections), model.count());
    for (int i = 1; i <= count; ++i) {
        const TCompetencyItem &competency = *model.item(i);
        const Object questions = lines(lineAt(sections, i));
        const qint32 used = std::min<qint32>(countOf(questions), TCompetencyItem::QuestionSlots);
        for (int j = 1; j <= used; ++j)
            lineAt(questions, j).let("Score", competency.questions[std::size_t(j - 1)].rating());
    }
    appraisal.let("Status", qint32(1));
}

} // namespace trellis
