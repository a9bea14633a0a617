#include "fuzz/fuzz_check.h"
#include "project/razor/razor_text.h"

#include <algorithm>
#include <cmath>

// A track's razor text of any length and content, in both forms. What is read and written again
// must read back the same, whenever its numbers are numbers.

namespace {

using namespace orvik;

/// Numbers that are numbers, and envelopes named by what a GUID can hold.
bool CanReadBack(const std::vector<RazorEntry>& entries)
{
    return std::ranges::all_of(entries, [](const RazorEntry& entry) {
        return std::isfinite(entry.time.start) && std::isfinite(entry.time.end) &&
               std::isfinite(entry.vertical.start) && std::isfinite(entry.vertical.end) &&
               entry.envelopeGuid.find_first_not_of("{}-0123456789ABCDEFabcdef") ==
                   std::string::npos;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(bytes), size};
    for (const RazorForm form : {RazorForm::Plain, RazorForm::Extended}) {
        const std::vector<RazorEntry> entries = ParseRazorText(text, form);
        if (!CanReadBack(entries))
            continue;
        const std::string written = FormatRazorText(entries, form);
        if (ParseRazorText(written, form) != entries)
            FailCheck("areas read back as they were written", {text, written});
    }
    return 0;
}
