#include "services/quarry/core/gqelm.h"

#include "platform/automation/argument.h"
#include "platform/automation/error.h"
#include "testsupport/automation/quietfailures.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;

class GqelmKeysTest : public ::testing::Test
{
protected:
    std::shared_ptr<gQELM> qelm = std::make_shared<gQELM>();
};

TEST_F(GqelmKeysTest, KeyToStringKeepsTheLastEightCharacters)
{
    const struct
    {
        qint32 id;
        const char *key;
    } cases[] = {
        {42, "ID=00000042"},        {0, "ID=00000000"},        {-1, "ID=000000-1"},
        {123456789, "ID=23456789"}, {99999999, "ID=99999999"}, {-2147483647 - 1, "ID=47483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qelm->KeyToString(c.id), c.key) << c.id;
}

TEST_F(GqelmKeysTest, EveryTypedKeyHasItsPrefix)
{
    using KeyFn = QString (gQELM::*)(qint32);
    using PrefixFn = QString (gQELM::*)();
    const struct
    {
        KeyFn key;
        PrefixFn prefix;
        const char *text;
        const char *name; // as a client calls it
    } cases[] = {
        {&gQELM::TemplateKeyToString, &gQELM::gStrTemId, "TE", "TemplateKeyToString"},
        {&gQELM::AppraisalTemplateKeyToString, &gQELM::gStrAprTemId, "AT", "AppraisalTemplateKeyToString"},
        {&gQELM::AppraisalKeyToString, &gQELM::gStrAprId, "AP", "AppraisalKeyToString"},
        {&gQELM::AppraisalSectionKeyToString, &gQELM::gStrAprSecId, "AS", "AppraisalSectionKeyToString"},
        {&gQELM::AppraisalQuestionKeyToString, &gQELM::gStrAprQesId, "AQ", "AppraisalQuestionKeyToString"},
        {&gQELM::AppraisalAutoTextKeyToString, &gQELM::gStrAprAutId, "AA", "AppraisalAutoTextKeyToString"},
        {&gQELM::ProductKeyToString, &gQELM::gStrProId, "PR", "ProductKeyToString"},
        {&gQELM::TaskKeyToString, &gQELM::gStrTskId, "TK", "TaskKeyToString"},
        {&gQELM::FolderKeyToString, &gQELM::gStrFolId, "FO", "FolderKeyToString"},
        {&gQELM::DocumentKeyToString, &gQELM::gStrDocId, "DO", "DocumentKeyToString"},
        {&gQELM::TypeKeyToString, &gQELM::gStrTypId, "TY", "TypeKeyToString"},
        {&gQELM::GroupKeyToString, &gQELM::gStrGrpId, "GR", "GroupKeyToString"},
        {&gQELM::FieldKeyToString, &gQELM::gStrFldId, "FD", "FieldKeyToString"},
        {&gQELM::AFieldKeyToString, &gQELM::gStrAvailableFldId, "AF", "AFieldKeyToString"},
        {&gQELM::SelectionKeyToString, &gQELM::gStrSelectionId, "SL", "SelectionKeyToString"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(((*qelm).*c.prefix)(), c.text);
        EXPECT_EQ(((*qelm).*c.key)(42), QString(c.text) + "ID=00000042");
        // Late-bound, as the programs call them.
        EXPECT_EQ(qelm->call(c.name, {qint32(7)}).toString(), QString(c.text) + "ID=00000007");
    }
}

TEST_F(GqelmKeysTest, StringToKeyReadsTheLastEightCharacters)
{
    // A text that is no number fails quietly and reads as 0.
    const struct
    {
        const char *key;
        qint32 id;
        bool fails;
    } cases[] = {
        // The key of a negative id does not read back: "000000-1" is no number.
        {"PRID=00000042", 42, false},
        {"ID=00000042", 42, false},
        {"", 0, true},
        {"TYID=000000-1", 0, true},
        {"42", 42, false},
        {"ID=0000004x", 0, true},
        {"PRID=", 0, true},
        {"ID=   12345", 12345, false},
    };
    for (const auto &c : cases) {
        const testsupport::ExpectQuietFailures expect(c.fails ? 2 : 0); // once in each member
        EXPECT_EQ(qelm->StringToKey(c.key), c.id) << c.key;
        EXPECT_EQ(qelm->TaskStringToKey(c.key), c.id) << c.key;
    }
    EXPECT_EQ(qelm->TaskStringToKey("TKID=00000042"), 42);
}

TEST_F(GqelmKeysTest, ObjectTypeFromKeyIsTheFirstTwoCharacters)
{
    EXPECT_EQ(qelm->ObjectTypeFromKey("PRID=00000042"), "PR");
    EXPECT_EQ(qelm->ObjectTypeFromKey("T"), "T");
    EXPECT_EQ(qelm->ObjectTypeFromKey(""), "");
}

TEST_F(GqelmKeysTest, AmpersandScans)
{
    const struct
    {
        const char *text;
        bool single;
        qint16 singleAt;
        bool pair;
        qint16 pairAt;
    } cases[] = {
        {"a&&b", true, 3, true, 2}, {"Save & Close", true, 6, false, 0},
        {"&", true, 1, false, 0},   {"A&&", true, 3, true, 2},
        {"", false, 0, false, 0},   {"no amp", false, 0, false, 0},
        {"&&&&", true, 4, true, 1}, {"x&y&&z", true, 2, true, 4},
    };
    for (const auto &c : cases) {
        qint16 index = 99;
        EXPECT_EQ(qelm->SingleAmpersandFound(c.text, index), c.single) << c.text;
        EXPECT_EQ(index, c.single ? c.singleAt : 99) << c.text;
        index = 99;
        EXPECT_EQ(qelm->DoubleAmpersandFound(c.text, index), c.pair) << c.text;
        EXPECT_EQ(index, c.pair ? c.pairAt : 99) << c.text;
    }
}

TEST_F(GqelmKeysTest, AmpersandRewrites)
{
    EXPECT_EQ(qelm->RemoveUnderScores("Save & Close"), "Save && Close");
    EXPECT_EQ(qelm->RemoveUnderScores("A&&"), "A&&&");
    EXPECT_EQ(qelm->RemoveUnderScores("&a&b"), "&&a&b"); // only the first
    EXPECT_EQ(qelm->RemoveUnderScores("plain"), "plain");
    EXPECT_EQ(qelm->RemoveDoubleAmpersands("Save && Close"), "Save & Close");
    EXPECT_EQ(qelm->RemoveDoubleAmpersands("a&&b&&c"), "a&b&&c");
    EXPECT_EQ(qelm->RemoveDoubleAmpersands("a&b"), "a&b");
}

TEST_F(GqelmKeysTest, AmpersandFunctionsFailOnTextsBeyondSixteenBitPositions)
{
    const QString longText(32768, u'a');
    qint16 index = 0;
    EXPECT_THROW(qelm->SingleAmpersandFound(longText, index), automation::Error);
    EXPECT_THROW(qelm->DoubleAmpersandFound(longText, index), automation::Error);
    EXPECT_THROW(qelm->RemoveUnderScores(longText), automation::Error);
    EXPECT_THROW(qelm->RemoveDoubleAmpersands(longText), automation::Error);
    // Through dispatch the client sees a failed call.
    EXPECT_THROW(qelm->call("RemoveUnderScores", {longText}), automation::Error);
    // The longest text that fits is scanned.
    EXPECT_FALSE(qelm->SingleAmpersandFound(QString(32767, u'a'), index));
}

TEST_F(GqelmKeysTest, AmpersandIndexComesBackByReference)
{
    Variant index = qint16(0);
    EXPECT_TRUE(qelm->call("SingleAmpersandFound", {"a&&b", automation::byRef(index)}).toBool());
    EXPECT_EQ(index, Variant(qint16(3)));
    index = qint16(5);
    EXPECT_FALSE(qelm->call("doubleampersandfound", {"&", automation::byRef(index)}).toBool());
    EXPECT_EQ(index, Variant(qint16(5)));
}

} // namespace
} // namespace quarry
