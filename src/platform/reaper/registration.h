#pragma once

#include "base/scope.h"
#include "platform/reaper/records.h"

#include <string>
#include <string_view>

namespace orvik {

/// Something registered with the host, for as long as this object lives.
class Registration : Pinned {
public:
    /// `value` is a callback, or a record or text that outlives the registration.
    template <typename T>
    Registration(std::string_view key, T* value)
        : Registration{key, reinterpret_cast<void*>(const_cast<std::remove_const_t<T>*>(value))}
    {}
    Registration(std::string_view key, void* value);
    ~Registration();

    bool IsAccepted() const { return m_result != 0; }

    /// The host's answer, which for a command is its id.
    int Result() const { return m_result; }

private:
    reaper::RegisterFunction m_register;
    std::string m_key;
    std::string m_removalKey;
    void* m_value;
    int m_result;
};

} // namespace orvik
