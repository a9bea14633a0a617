/*
 * Replaces one token of a chunk line, first lengthening a line that is too short with default
 * tokens.
 */
#include "model/project/text/line_format.h"

namespace standin {

std::string PatchToken(std::string line, std::string_view defaults, std::size_t index,
                       std::string_view token)
{
    const Tokens filler{defaults};
    // With defaults "A 0 1 2", setting token 3 of "A 5" first makes it "A 5 1".
    for (std::size_t i = Tokens{line}.Count(); i < std::min(index, filler.Count()); ++i)
        line.append(" ").append(filler.Raw(i));
    return WithToken(line, index, token);
}

} // namespace standin
