#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace orvik {

/// A vector of records kept in the order of their unique `T::Key()`. A new record is `T{key}`.
/// Inserting and erasing move the other records.
template <typename T>
class FlatSet {
public:
    using Key = std::invoke_result_t<decltype(&T::Key), const T&>;

    T* Find(Key key)
    {
        const auto position = LowerBound(key);
        return position != end() && position->Key() == key ? &*position : nullptr;
    }

    /// The record with that key, new if there was none.
    T& Insert(Key key)
    {
        T* found = Find(key);
        return found ? *found : *m_records.insert(LowerBound(key), T{key});
    }

    void Erase(Key key)
    {
        if (Find(key))
            m_records.erase(LowerBound(key));
    }

    template <typename Predicate>
    void EraseIf(Predicate predicate)
    {
        std::erase_if(m_records, predicate);
    }

    void Clear() { m_records.clear(); }

    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }
    std::size_t size() const { return m_records.size(); }

private:
    auto LowerBound(Key key) { return std::ranges::lower_bound(m_records, key, {}, &T::Key); }

    std::vector<T> m_records;
};

} // namespace orvik
