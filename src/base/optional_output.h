#pragma once

// For interfaces that pass a null pointer for a value that is not given or not wanted.

namespace orvik {

template <typename T>
constexpr bool CopyIfPresent(const T* source, T& target)
{
    if (source)
        target = *source;
    return source != nullptr;
}

template <typename T>
constexpr bool StoreIfPresent(T* output, const T& value)
{
    if (output)
        *output = value;
    return output != nullptr;
}

} // namespace orvik
