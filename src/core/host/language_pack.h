#pragma once

#include <string>

namespace orvik {

/// Empty without a language pack. Looked up once: the host needs a restart to change its language.
const std::string& GetLangPackPath();

inline bool IsLangPackActive()
{
    return !GetLangPackPath().empty();
}

} // namespace orvik
