// The classes of the appraisal area as the desktop programs reach them:
// created by class id from the registered libquarry.so and called by name.
// Only the loaded library is called here (see services/README.md on the
// two copies of the service in one test).
#include "services/quarry/core/identifiers.h"

#include "platform/automation/createobject.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "services/quarry/appraisals/tests/appraisaltest.h"
#include "services/quarry/tests/byidtest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;

using AppraisalsByIdTest = quarry::testing::ByIdTest<quarry::testing::AppraisalTest>;

TEST_P(AppraisalsByIdTest, TextsCalledByName)
{
    const Object questions = create(clsid::clsAppraisalSourceList);
    questions.call("Create");
    questions.let("ListType", qint32(envZYNAppraisalQuestion));
    questions.call("Load");
    const Object t = create(clsid::clsAppraisalSource);
    t.call("Create");
    t.let("Title", "Does the work on time?");
    t.let("readonly", true);
    questions.call("Add", {t});
    EXPECT_EQ(t.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(t.get("SourceType"), Variant(qint32(envZYNAppraisalQuestion)));
    EXPECT_EQ(t.get("TypeText").toString(), "Question");
    EXPECT_EQ(Object(questions.get("ItemWithKey", {"AQID=00000001"})), t);
    EXPECT_EQ(Object(questions.get("ItemWithId", {qint32(1)})), t);
    t.let("Title", "Is the work done on time?");
    EXPECT_EQ(text("AppraisalSource", "Content", 1), "Is the work done on time?");
    // NewEnum is an ordinary property here: the list itself offers no for-each.
    EXPECT_TRUE(questions.get("NewEnum").isObject());
    EXPECT_THROW(automation::elements(questions.ref()), automation::Error);
    // The service's own operations are not reachable by name.
    EXPECT_THROW(questions.call("ReadSourceText", {t}), automation::Error);
    questions.call("Remove", {t});
    EXPECT_EQ(questions.get("Count"), Variant(qint32(0)));
    EXPECT_EQ(rows("AppraisalSource"), 0);
    questions.call("Destroy");
    EXPECT_EQ(questions.get("ListType"), Variant(qint32(-1)));
}

QUARRY_ON_EVERY_ENGINE(AppraisalsByIdTest);

} // namespace
} // namespace quarry
