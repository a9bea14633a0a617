/*
 * Turns raw arguments into projects and checked values for the functions that work on a project.
 * The reports name the running function through `HostCall::CurrentName`.
 */
#include "api/project/arguments.h"

#include "model/host.h"
#include "model/rules.h"

#include <fmt/format.h>

#include <cmath>

namespace standin {

Project& ActiveProject()
{
    return Host::Current().ActiveProject();
}

Project* ResolveProject(ReaProject* handle)
{
    return handle ? Resolve(handle) : &ActiveProject();
}

bool RequireFinite(std::initializer_list<double> values)
{
    // One NaN or infinity fails the whole list. `BreakRule` can return, so the caller must still
    // stop on false.
    if (std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        return true;
    BreakRule(fmt::format("{}: given a number that is not finite", HostCall::CurrentName()));
    return false;
}

void ReportUnmodelled(std::string_view what)
{
    BreakRule(fmt::format("{}: \"{}\" is not modelled", HostCall::CurrentName(), what));
}

void CopyUnbounded(std::string_view text, char* buffer)
{
    // `out` points just past the last byte copied; the buffer must hold the text's size plus one.
    if (buffer)
        *std::ranges::copy(text, buffer).out = '\0';
}

} // namespace standin
