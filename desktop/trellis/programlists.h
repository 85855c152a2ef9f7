#pragma once

#include "desktop/trellis/commandline.h"
#include "platform/automation/object.h"

#include <array>

namespace trellis {

// The data service's lists that live for the whole run: the appraisal list
// of the verb and, for the template builder, the three text pools (section,
// question and level texts) and the pools of reusable sections and
// questions. Each is destroyed when the run ends.
class ProgramLists
{
public:
    ProgramLists() = default;
    ~ProgramLists();
    ProgramLists(const ProgramLists &) = delete;
    ProgramLists &operator=(const ProgramLists &) = delete;

    void LoadTemplateLists(const CommandLine &line);
    // The section and question pools made again from the database, after a
    // group left a template or was deleted.
    void ReloadGroupPools();

    automation::Object appraisalList;
    // ListType 1, 2 and 3.
    std::array<automation::Object, 3> textPools;
    automation::Object sectionPool;
    automation::Object questionPool;

private:
    void loadGroupPools(bool reportQuestionErrors);
};

} // namespace trellis
