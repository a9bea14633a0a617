/*
 * Answers message boxes from a queue: Show picks the answer, records the box, and runs whileOpen
 * before it returns.
 */
#include "model/message_boxes.h"

#include "model/rules.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr int kButtonSetMask = 0xF;

/// The buttons of a box type, the most cautious first.
std::vector<Button> ButtonsOf(int type)
{
    using enum Button;
    const std::vector<Button> sets[] = {
        {Ok}, {Cancel, Ok}, {Abort, Retry, Ignore}, {Cancel, Yes, No}, {No, Yes}, {Cancel, Retry},
    };
    // The mask drops flags such as the icon: 0x34 becomes 4, No and Yes. Numbers beyond the table
    // get OK alone.
    const auto index = static_cast<std::size_t>(type & kButtonSetMask);
    return sets[index < std::size(sets) ? index : 0];
}

} // namespace

Button MessageBoxes::Show(std::string title, std::string text, int buttons)
{
    const Button answer = NextAnswer(buttons);
    shown_.push_back({std::move(title), std::move(text), answer});
    // A box shown from inside whileOpen finds open_ already set and returns at once, without a
    // second call.
    if (whileOpen && !std::exchange(open_, true)) {
        whileOpen();
        open_ = false;
    }
    return answer;
}

Button MessageBoxes::NextAnswer(int buttons)
{
    const std::vector<Button> offered = ButtonsOf(buttons);
    if (answers_.empty())
        return offered.front();

    const Button answer = answers_.front();
    // The answer is used up even if it does not fit this box.
    answers_.pop_front();
    if (std::ranges::find(offered, answer) != offered.end())
        return answer;
    BreakRule("a message box does not have the button that was to answer it");
    return offered.front();
}

} // namespace standin
