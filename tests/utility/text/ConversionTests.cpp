#include "tests/support/PluginTest.h"

#include <set>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "binary, hexadecimal and Roman numerals")
{
    CheckCases({
        {"tlDecimalToBin", {5}, "R=00000101"},
        {"tlDecimalToBin", {256}, "R=0000000100000000"},
        {"tlDecimalToBin", {-1}, "R=" + std::string(32, '1')},
        {"tlDecimalToBin", {0}, "R=" + std::string(32, '0')},
        {"tlDecimalToBin", {"abc"}, InvalidArguments("tlDecimalToBin")},
        {"tlBinToDecimal", {"1a1"}, "R=5"},
        {"tlBinToDecimal", {std::string(32, '1')}, "R=-1"},
        {"tlBinToDecimal", {'1' + std::string(31, '0') + '1'}, "R=2"},
        {"tlDecimalToHex", {0}, "R=0"},
        {"tlHexToDecimal", {"ff"}, "R=255"},
        {"tlHexToDecimal", {"FFFFFFFF"}, "R=-1"},
        {"tlHexToDecimal", {std::string(254, '0') + "Az"}, "R=10"},
        {"tlHexToDecimal", {"0x10"}, Raised("'$0x10' is not a valid integer value")},
        {"tlHexToDecimal", {""}, Raised("'$' is not a valid integer value")},
        {"tlDecimalToRoman", {1994}, "R=MCMXCIV"},
        {"tlDecimalToRoman", {4448}, "R=MMMMCDXLVIII"},
        {"tlDecimalToRoman", {-1}, "R="},
        {"tlDecimalToRoman", {""}, InvalidArguments("tlDecimalToRoman")},
        {"tlRomanToDecimal", {"mdclxvi"}, "R=1666"},
        {"tlRomanToDecimal", {"-XIV"}, "R=-14"},
        {"tlRomanToDecimal", {"IIX"}, "R=10"},
        {"tlRomanToDecimal", {"IC"}, "R=99"},
        {"tlRomanToDecimal", {"X V"}, "R=0"},
        {"tlRomanToDecimal", {"-"}, "R=0"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "UTF-8")
{
    CheckCases({
        {"tlAnsiToUtf8", {"x\xE9\x80"}, "R=x\xC3\xA9\xE2\x82\xAC"},
        {"tlUtf8ToAnsi", {"x\xC3\xA9\xE2\x82\xAC"}, "R=x\xE9\x80"},
        {"tlUtf8ToAnsi", {"x\xF0\x9F\x98\x80y"}, "R=x?y"},
        {"tlUtf8ToAnsi", {"x\xEF\xBC\x8Fy"}, "R=x?y"}, // a full-width solidus must not become "/"
    });
    for (const char* malformed :
         {"x\xE9", "x\xC3", "x\x80y", "x\xC0\xAF", "x\xE0\x80\xAF", "x\xED\xA0\x80", "x\xF4\x90\x80\x80"})
        CheckCases({{"tlUtf8ToAnsi", {malformed}, "R="}});
}

TEST_CASE_FIXTURE(PluginTest, "random numbers reach the lower bound and never the upper")
{
    const auto draws = [&](long long from, long long to) {
        std::set<long long> seen;
        for (int draw = 0; draw < 500; ++draw)
            seen.insert(std::stoll(ResultOf("tlRandomNumber", {from, to})));
        return seen;
    };
    CHECK(draws(2, -2) == std::set{-2LL, -1LL, 0LL, 1LL});
    CHECK(draws(3, 3) == std::set{3LL});
    CHECK(draws(5'000'000'000, 5'000'000'002) == std::set{5'000'000'000, 5'000'000'001});

    const auto wide = draws(-(1LL << 40), 1LL << 40);
    CHECK((*wide.begin() >= -(1LL << 40) && *wide.begin() < -(1LL << 39)));
    CHECK((*wide.rbegin() < 1LL << 40 && *wide.rbegin() > 1LL << 39));
    std::set<std::pair<bool, bool>> halvesAndParities;
    for (const long long value : draws(0, 1LL << 33))
        halvesAndParities.emplace(value >> 32, value & 1);
    CHECK(halvesAndParities.size() == 4);
    CHECK(draws(LLONG_MIN, LLONG_MAX).size() > 1);
    CHECK(Run("tlRandomNumber", {0, "9223372036854775808"}) == InvalidArguments("tlRandomNumber"));
}

} // namespace tl
