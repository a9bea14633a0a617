#pragma once

#include "api/binding.h"
#include "model/project/lists.h"
#include "model/project/project.h"

namespace standin {

[[nodiscard]] Project& ActiveProject();

/// A null handle stands for the active project. Null, with a broken rule, for a bad one.
[[nodiscard]] Project* ResolveProject(ReaProject* handle);

/// Breaks a rule unless all values are finite; the real host would store them and play noise.
[[nodiscard]] bool RequireFinite(std::initializer_list<double> values);

/// Breaks a rule: the running function was asked for something that the stand-in does not model.
void ReportUnmodelled(std::string_view what);

/// Writes into a buffer that came without a size, as the host does: all of the text.
void CopyUnbounded(std::string_view text, char* buffer);

/// Takes over an optional argument.
template <class T>
void SetIfGiven(T& field, const T* argument)
{
    if (argument)
        field = *argument;
}

/// An optional flag, which is off when it is left out.
[[nodiscard]] inline bool IsSet(const bool* flag)
{
    return flag && *flag;
}

} // namespace standin
