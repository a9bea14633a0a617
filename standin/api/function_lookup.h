#pragma once

#include "platform/reaper/records.h"

#include <string>

namespace standin {

class Host;

/// The host's function of that name, or null when it has none. A name of the host's interface that
/// is not modelled gives a function that breaks a rule when it is called.
[[nodiscard]] void* LookUpFunction(const char* name);

/// Makes this a host that lacks a function.
void HideFunction(Host& host, std::string name);

/// What the host hands to an extension's entry point.
[[nodiscard]] reaper::PluginRecord MakePluginRecord(Host& host);

} // namespace standin
