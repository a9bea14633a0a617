#include "core/console.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using Console = standin::HostTest;

// The host's console shows its text as it was given: a line break too many is an empty line, and
// an empty text clears it.
TEST_F(Console, ShowsEachMessageOnLinesOfItsOwnWithNoEmptyLineAtItsEnds)
{
    struct Case {
        std::string_view message;
        std::string_view shown;
    };
    for (const Case& printed : {
             Case{"Done", "Done\n"},
             Case{"Done\n", "Done\n"},
             Case{"Done\n\n\n", "Done\n"},
             Case{"Done\r\n", "Done\n"},
             Case{"\n\r\nDone", "Done\n"},
             Case{"Heading\n\nList\n\n", "Heading\n\nList\n"},
             Case{"\n", ""},
             Case{"\r\n\n", ""},
             Case{"", ""},
         }) {
        host.console = "Before\n";
        PrintToConsole(printed.message);
        EXPECT_EQ(host.console, "Before\n" + std::string{printed.shown})
            << testing::PrintToString(std::string{printed.message});
    }
}

} // namespace
} // namespace orvik
