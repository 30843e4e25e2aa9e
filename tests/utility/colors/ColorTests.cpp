#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "colour texts")
{
    CheckCases({
        {"tlNeoColorToRgb", {" 255, 128, 1 "}, "R=FF8001"},
        {"tlNeoColorToRgb", {"255 ,128,0"}, "R=008000"},
        {"tlNeoColorToRgb", {"300,0,0"}, "R=2C0100"},
        {"tlNeoColorToRgb", {"-1,0,0"}, "R=FFFFFF"},
        {"tlNeoColorToRgb", {"1,2,3,4"}, "R=000000"},
        {"tlRgbToNeoColor", {" #ff8001 "}, "R=255,128,1"},
        {"tlRgbToNeoColor", {"FFF"}, "R=0,0,0"},
        {"tlRgbToNeoColor", {"00G0ZZ"}, Raised("'$G0' is not a valid integer value")},
    });
}

} // namespace tl
