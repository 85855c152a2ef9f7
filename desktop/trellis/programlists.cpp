#include "desktop/trellis/programlists.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "services/quarry/core/identifiers.h"

#include <exception>

namespace trellis {

using automation::Object;

ProgramLists::~ProgramLists()
{
    // The lists close their recordsets and free their items; a failure at
    // the end of the run has nobody left to tell.
    for (Object *list : {&appraisalList, &sectionPool, &questionPool}) {
        if (list->isNothing())
            continue;
        try {
            list->call("Destroy");
        } catch (...) {
        }
    }
}

void ProgramLists::loadGroupPools(bool reportQuestionErrors)
{
    sectionPool.call("Create");
    questionPool.call("Create");
    sectionPool.let("ListType", 1);
    sectionPool.let("SelectionOnly", true);
    sectionPool.call("Load");
    questionPool.let("ListType", 2);
    questionPool.let("QuestionsOnly", true);
    try {
        questionPool.call("Load");
    } catch (...) {
        if (!reportQuestionErrors)
            return;
        // The builder still opens; the box says why the pool is short.
        frame::MessageRequest request;
        request.icon = frame::MessageIcon::None;
        request.text = frame::ErrorHandler::messageOf(std::current_exception());
        frame::MessageBoxes::show(request);
    }
}

void ProgramLists::ReloadGroupPools()
{
    sectionPool.call("Destroy");
    questionPool.call("Destroy");
    loadGroupPools(false);
}

void ProgramLists::LoadTemplateLists(const CommandLine &line)
{
    if (line.loadsPools()) {
        for (int type = 1; type <= 3; ++type) {
            Object &pool = textPools[std::size_t(type - 1)];
            pool = Object::create(quarry::clsid::clsAppraisalSourceList);
            pool.call("Create");
            pool.let("ListType", type);
            pool.call("Load");
        }
        sectionPool = Object::create(quarry::clsid::clsAppraisalDetailList);
        questionPool = Object::create(quarry::clsid::clsAppraisalDetailList);
        loadGroupPools(true);
    }
    appraisalList = Object::create(quarry::clsid::clsAppraisalList);
    appraisalList.call("Create");
    appraisalList.let("ListType", line.appraisalListType());
    appraisalList.let("LoadAll", true);
    appraisalList.call("Load");
}

} // namespace trellis
