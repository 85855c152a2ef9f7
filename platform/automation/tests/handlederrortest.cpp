#include "platform/automation/handlederror.h"
#include "platform/automation/error.h"

#include <gtest/gtest.h>

#include <stdexcept>

using automation::Error;
using automation::HandledError;

namespace {

TEST(HandledError, IsReadableInsideTheHandlerOnly)
{
    EXPECT_EQ(HandledError::current(), nullptr);
    try {
        throw Error(3021, QStringLiteral("Provider"), QStringLiteral("No current record"));
    } catch (...) {
        const HandledError handling;
        const Error *current = HandledError::current();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->number(), 3021);
        EXPECT_EQ(current->source(), u"Provider");
        EXPECT_EQ(current->description(), u"No current record");
    }
    EXPECT_EQ(HandledError::current(), nullptr);
}

TEST(HandledError, AnInnerHandlerShadowsTheOuterOne)
{
    try {
        throw Error(1, QStringLiteral("outer"), QStringLiteral("first"));
    } catch (...) {
        const HandledError outer;
        try {
            throw std::runtime_error("second");
        } catch (...) {
            const HandledError inner;
            EXPECT_EQ(HandledError::current()->number(), Error::Failed);
            EXPECT_EQ(HandledError::current()->description(), u"second");
        }
        EXPECT_EQ(HandledError::current()->description(), u"first");
    }
}

TEST(HandledError, AnythingThrownBecomesARecord)
{
    try {
        throw 42;
    } catch (...) {
        const HandledError handling;
        EXPECT_EQ(handling.error().number(), Error::Unexpected);
    }
    const Error none = Error::fromCurrentException();
    EXPECT_EQ(none.number(), Error::Unexpected);
}

} // namespace
