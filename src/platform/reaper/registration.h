#pragma once

#include "base/scope.h"
#include "platform/reaper/records.h"

#include <string>
#include <string_view>

namespace orvik {

/// Something registered with the host, for as long as this object lives.
class Registration : Pinned {
public:
    /// `value` is a record, object or text that outlives the registration.
    Registration(std::string_view key, const void* value);

    template <typename Result, typename... Arguments>
    Registration(std::string_view key, Result (*callback)(Arguments...))
        : Registration{key, reinterpret_cast<const void*>(callback)}
    {}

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
