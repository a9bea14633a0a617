#include "core/actions.h"

#include "api/function_lookup.h"
#include "core/plugin_record.h"
#include "tests/support/host_test.h"

#include <stdexcept>

namespace orvik {
namespace {

struct ActionsTest : standin::HostTest {
    ActionsTest() { g_PluginRec = &record; }

    reaper::PluginRecord record = MakePluginRecord(host);
    Registration dispatch{"hookcommand2", OnHookCommand2};
    Registration toggles{"toggleaction", OnToggleAction};
};

TEST_F(ActionsTest, RunInTheirOwnSectionsWithTheCallsValues)
{
    int turned = 0;
    const auto scroll = RegisterActionInSection(
        "Scroll", "SCROLL", ToggleState::None, [&](action_entry& self) { turned += self.val; },
        reaper::kMidiEditorSection);
    reaper::ActionSection editor{.name = "MIDI Editor"};
    reaper::ActionSection explorer{.name = "Media Explorer"};

    EXPECT_TRUE(OnHookCommand2(&editor, scroll->CommandId(), 15, -1, 1, nullptr));
    EXPECT_FALSE(OnHookCommand2(&explorer, scroll->CommandId(), 15, -1, 1, nullptr));
    EXPECT_FALSE(OnHookCommand2(nullptr, scroll->CommandId(), 15, -1, 1, nullptr));
    EXPECT_EQ(turned, 15);
    EXPECT_EQ(OnToggleAction(scroll->CommandId()), -1);
}

TEST_F(ActionsTest, TogglesAreReportedAndSetById)
{
    RegisterAction("Flip", "FLIP", ToggleState::Off, [](action_entry& self) { self.Flip(); });
    RegisterAction("Plain", "PLAIN", ToggleState::None, [](action_entry&) {});

    RunAction("FLIP");
    EXPECT_TRUE(IsOn("FLIP"));
    SetActionToggleState("FLIP", ToggleState::Off);
    SetActionToggleState("PLAIN", ToggleState::On);
    EXPECT_FALSE(IsOn("FLIP"));
    EXPECT_EQ(GetActionToggleState("PLAIN"), ToggleState::None);
}

TEST_F(ActionsTest, OneThatThrowsGivesOneConsoleLineAndTheHostCarriesOn)
{
    RegisterAction("Fail", "FAIL", ToggleState::None,
                   [](action_entry&) { throw std::runtime_error{"out of tape"}; });
    RunAction("FAIL");
    RunAction("FAIL");
    EXPECT_EQ(host.console, "Orvik: internal error in FAIL: out of tape\n");
}

} // namespace
} // namespace orvik
