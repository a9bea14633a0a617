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

} // namespace orvik
