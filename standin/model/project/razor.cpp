/*
 * Writes razor areas as text and reads them back, in two forms. The plain form is one run of
 * tokens, three to an area, with spaces between; the extended form separates the areas by commas
 * and adds a top and a bottom to each.
 */
#include "model/project/razor.h"

#include "model/project/tokens.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::size_t kPlainTokens = 3;
constexpr std::size_t kExtendedTokens = 5;

RazorArea AreaAt(const Tokens& tokens, std::size_t first)
{
    return {tokens.Number(first), tokens.Number(first + 1), std::string{tokens.Text(first + 2)}};
}

} // namespace

std::string RazorText(const std::vector<RazorArea>& areas, RazorForm form)
{
    const bool extended = form == RazorForm::Extended;
    std::string text;
    for (const RazorArea& area : areas) {
        if (!text.empty())
            text += extended ? ',' : ' ';
        text += fmt::format("{} {} \"{}\"", area.start, area.end, area.envelope);
        if (extended)
            text += fmt::format(" {} {}", area.top, area.bottom);
    }
    return text;
}

std::vector<RazorArea> ParseRazorText(std::string_view text, RazorForm form)
{
    std::vector<RazorArea> areas;
    if (form == RazorForm::Plain) {
        const Tokens tokens{text};
        // An incomplete group at the end is ignored: seven tokens give two areas.
        for (std::size_t first = 0; first + kPlainTokens <= tokens.Count(); first += kPlainTokens)
            areas.push_back(AreaAt(tokens, first));
    } else {
        for (const std::string_view piece : Split(text, ',')) {
            const Tokens tokens{piece};
            RazorArea& area = areas.emplace_back(AreaAt(tokens, 0));
            // A shorter piece keeps the top and bottom that a `RazorArea` starts with.
            if (tokens.Count() >= kExtendedTokens) {
                area.top = tokens.Number(3);
                area.bottom = tokens.Number(4);
            }
        }
    }
    // Areas that are empty or run backwards are dropped in both forms.
    std::erase_if(areas, [](const RazorArea& area) { return area.end <= area.start; });
    return areas;
}

} // namespace standin
