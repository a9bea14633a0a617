#pragma once

#include <utility>

namespace orvik {

/// For polling a value that the host changes without telling.
template <typename T>
class ChangeDetector {
public:
    /// True when the value differs from that of the previous call, or from `T{}` on the first.
    bool Changed(const T& value) { return std::exchange(m_last, value) != value; }

private:
    T m_last{};
};

/// The same for a handle, except that while none has been seen a new one is only noted: a change
/// from none counts as no change.
template <typename T>
class HandleChangeDetector {
public:
    bool Changed(T* value)
    {
        if (!m_last) {
            m_last = value;
            return false;
        }
        return std::exchange(m_last, value) != value;
    }

private:
    T* m_last = nullptr;
};

} // namespace orvik
