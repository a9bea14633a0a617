#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace standin {

template <class List>
[[nodiscard]] int CountOf(const List& list)
{
    return static_cast<int>(std::size(list));
}

/// The address of an element; null for an index that the list does not have.
template <class List>
[[nodiscard]] auto* ElementAt(List& list, int index)
{
    return index >= 0 && index < CountOf(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The same for a list of pointers, owning or not.
template <class List>
[[nodiscard]] auto* ObjectAt(const List& list, int index)
{
    const auto* pointer = ElementAt(list, index);
    return pointer ? std::to_address(*pointer) : nullptr;
}

/// The place of an object in a list of pointers, or -1. Searches from the end, where new objects
/// are.
template <class List, class Object>
[[nodiscard]] int IndexIn(const List& list, const Object& object)
{
    int index = CountOf(list) - 1;
    while (index >= 0 && ObjectAt(list, index) != &object)
        --index;
    return index;
}

/// Inserts into a list sorted by `key`, after the elements with an equal one. Returns the index.
template <class Element, class Key>
int InsertSorted(std::vector<Element>& list, Element element, Key key)
{
    const auto place = std::ranges::upper_bound(list, std::invoke(key, element), {}, key);
    const auto index = static_cast<int>(place - list.begin());
    list.insert(place, std::move(element));
    return index;
}

} // namespace standin
