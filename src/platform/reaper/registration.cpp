#include "platform/reaper/registration.h"

#include "platform/reaper/functions.h"

namespace orvik {
namespace {

/// A leading "<" puts a registration first in its list, and is no part of the name.
std::string RemovalKey(std::string_view key)
{
    return "-" + std::string{key.starts_with('<') ? key.substr(1) : key};
}

} // namespace

Registration::Registration(std::string_view key, const void* value)
    : m_register{reaper::plugin_register},
      m_key{key},
      m_removalKey{RemovalKey(key)},
      m_value{const_cast<void*>(value)},
      m_result{m_register(m_key.c_str(), m_value)}
{}

Registration::~Registration()
{
    if (IsAccepted())
        m_register(m_removalKey.c_str(), m_value);
}

} // namespace orvik
