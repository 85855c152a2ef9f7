#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

// The name of a parameterised case as CTest shows it: letters and digits
// kept, everything else an underscore, "empty" for an empty text. Use it in
// a PrintTo or a name generator of INSTANTIATE_TEST_SUITE_P.
inline std::string caseName(std::string_view text)
{
    std::string name(text);
    for (char &ch : name) {
        const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (!letterOrDigit)
            ch = '_';
    }
    return name.empty() ? std::string("empty") : name;
}

} // namespace testsupport

// The name generator of a table whose cases have a `what` text:
//     INSTANTIATE_TEST_SUITE_P(Cases, MyTest, ::testing::ValuesIn(cases), TARVEL_CASE_NAMES);
#define TARVEL_CASE_NAMES [](const auto &info) { return ::testsupport::caseName(info.param.what); }

// Prints a case by its `what` text in test listings (put beside the case type).
#define TARVEL_PRINT_BY_WHAT(Type) \
    [[maybe_unused]] void PrintTo(const Type &c, std::ostream *os) \
    { \
        *os << c.what; \
    }
