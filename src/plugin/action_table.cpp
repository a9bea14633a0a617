#include "plugin/action_table.h"

#include "base/parse.h"
#include "base/text.h"
#include "core/actions.h"
#include "platform/reaper/functions.h"
#include "project/items/media_deletion.h"

namespace orvik {
namespace {

constexpr const char* kSampleToggleId = "EXAMPLE_ACTION_02";
constexpr const char* kSampleSection = "simple_extension";
constexpr const char* kSampleKey = "toggleaction_state";

void FlipSampleToggle(action_entry& action)
{
    reaper::SetExtState(kSampleSection, kSampleKey, action.Flip() ? "1" : "0", /*persist=*/true);
}

/// Makes a callback of an operation that has no use for its action.
template <auto Operation, auto... arguments>
void Call(action_entry&)
{
    Operation(arguments...);
}

struct ActionRow {
    const char* id;
    const char* description;
    void (*callback)(action_entry&);
    ToggleState toggle = ToggleState::None;
    int section = reaper::kMainSection;
};

// Users' key maps and toolbars name these ids, so they never change.
constexpr ActionRow kActions[] = {
    {kSampleToggleId, "Simple extension togglable test action", FlipSampleToggle, ToggleState::Off},
    {"ORVIK_DEL_IT_MED", "Orvik: Delete Item(s) and Media", Call<DeleteItemsAndMediaAction>},
};

} // namespace

void RegisterActionTable()
{
    for (const ActionRow& row : kActions)
        RegisterActionInSection(row.description, row.id, row.toggle, row.callback, row.section);
}

void RestoreSampleToggle()
{
    if (ParseIntText(TextOrEmpty(reaper::GetExtState(kSampleSection, kSampleKey))) == 1)
        SetActionToggleState(kSampleToggleId, ToggleState::On);
}

} // namespace orvik
