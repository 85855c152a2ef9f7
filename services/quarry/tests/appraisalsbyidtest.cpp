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

TEST_P(AppraisalsByIdTest, LinesCalledByName)
{
    insertAppraisal(7, "Annual review", 1, 1);
    insertText(1, envZYNAppraisalSection, "Teamwork");
    insertText(2, envZYNAppraisalQuestion, "On time?");
    insertLine({10, 7, 1, 0, 1});
    insertLine({20, 7, 2, 10, 1});

    const Object sections = create(clsid::clsAppraisalDetailList);
    sections.call("Create");
    sections.let("Appraisal", qint32(7));
    sections.let("ListType", qint32(envZYNAppraisalSection));
    sections.call("Load");
    EXPECT_EQ(sections.get("IsCurrent"), Variant(true));
    const Object section(sections.get("ItemWithIndex", {qint16(1)}));
    EXPECT_EQ(section->classInfo().name(), "clsAppraisalDetail");
    EXPECT_EQ(section.get("Title"), Variant(QStringLiteral("Teamwork")));
    EXPECT_EQ(section.get("AppraisalText").toString(), "Annual review");
    section.let("Score", qint32(4));
    EXPECT_EQ(number("AppraisalDetail", "Score", 10), 4);
    const Object questions(section.get("AppraisalDetailList"));
    EXPECT_EQ(questions.get("Count"), Variant(qint32(1)));

    // A copy of the section under appraisal 9, whose questions are then
    // replaced by new lines made from section 10's.
    const Object other = create(clsid::clsAppraisalDetailList);
    other.call("Create");
    other.let("Appraisal", qint32(9));
    other.let("ListType", qint32(envZYNAppraisalSection));
    other.call("Load");
    other.call("Attach", {section});
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 9"), 2);
    const Object copy(other.get("ItemWithIndex", {qint16(1)}));
    EXPECT_EQ(copy.get("Appraisal"), Variant(qint32(9)));
    copy.set("AppraisalDetailList", questions);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 9"), 2); // replaced, not added
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 0"), 1); // the former copy, in the pool
    EXPECT_EQ(Object(copy.get("AppraisalDetailList")).get("Count"), Variant(qint32(1)));
    copy.let("Comment", "Copied section");
    EXPECT_EQ(copy.get("Comment"), Variant(QStringLiteral("Copied section")));
    EXPECT_THROW(other.call("ReadComment", {copy}), automation::Error);

    other.call("Remove", {copy});
    EXPECT_EQ(other.get("Count"), Variant(qint32(0)));
    other.call("Destroy");
    sections.call("Destroy");
    EXPECT_EQ(section.get("Id"), Variant(qint32(-1)));
}

TEST_P(AppraisalsByIdTest, AppraisalsCalledByName)
{
    insertAppraisal(7, "Annual review", 1, 1);
    execute("Update Appraisal Set Author = 43 Where Id = 7");
    insertText(1, envZYNAppraisalSection, "Teamwork");
    insertText(2, envZYNAppraisalQuestion, "On time?");
    insertLine({10, 7, 1, 0, 1});
    insertLine({20, 7, 2, 10, 1});

    const Object templates = create(clsid::clsAppraisalList);
    templates.call("Create");
    templates.let("ListType", qint32(1));
    templates.let("LoadAll", true);
    templates.call("Load");
    const Object annual(templates.get("ItemWithKey", {"ATID=00000007"}));
    EXPECT_EQ(annual->classInfo().name(), "clsAppraisal");
    // lngAuthor left out: the template's author.
    const Object made(annual.call("AddAppraisal", {"Review of Ada", qint32(42)}));
    ASSERT_FALSE(made.isNothing());
    EXPECT_EQ(made.get("Author"), Variant(qint32(43)));
    EXPECT_EQ(made.get("Party"), Variant(qint32(42)));
    EXPECT_EQ(made.get("Parent"), Variant(qint32(7)));
    const qint32 id = made.get("Id").toInt32();
    EXPECT_EQ(rows("AppraisalDetail", QStringLiteral("Appraisal = %1").arg(id)), 2);
    const Object listed(Object(annual.get("AppraisalList")).get("ItemWithId", {id}));
    EXPECT_EQ(listed, made);
    const Object sections(made.get("AppraisalDetailList"));
    EXPECT_EQ(Object(sections.get("ItemWithIndex", {qint16(1)})).get("Title"), Variant(QStringLiteral("Teamwork")));
    made.let("Content", QByteArray("the appraisal document"));
    made.let("Status", qint32(envZYNAppraisalInProgress));
    EXPECT_EQ(number("Appraisal", "Status", id), envZYNAppraisalInProgress);

    // Opened alone by another object.
    const Object alone = create(clsid::clsAppraisal);
    alone.call("Create");
    alone.call("CreateStandAlone", {id});
    EXPECT_EQ(alone.get("Title"), Variant(QStringLiteral("Review of Ada")));
    EXPECT_EQ(alone.get("Content"), Variant(QByteArray("the appraisal document")));
    EXPECT_EQ(alone.get("AppraisalList").toObject(), nullptr); // an appraisal has none
    alone.call("Destroy");

    // The list's own operations are not reachable by name.
    EXPECT_THROW(templates.call("ReadContent", {id}), automation::Error);
    const Object appraisals(annual.get("AppraisalList"));
    appraisals.call("SoftDelete", {made});
    EXPECT_EQ(number("Appraisal", "Status", id), envZYNAppraisalDeleted);
    EXPECT_EQ(appraisals.get("Count"), Variant(qint32(0)));
    templates.call("Destroy");
}

QUARRY_ON_EVERY_ENGINE(AppraisalsByIdTest);

} // namespace
} // namespace quarry
