#pragma once

#include "platform/reaper/functions.h"

namespace orvik {

/// One of the host's own texts in the user's language, for finding its windows, menu entries and
/// envelopes by name. `context` is the host's too ("env", "DLG_102"). Null stays null.
inline const char* LocalizeText(const char* text, const char* context, int flags = 0)
{
    return text && reaper::localizeFunc ? reaper::localizeFunc(text, context, flags) : text;
}

} // namespace orvik
