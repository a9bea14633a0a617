#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds a name to one of the report's lists, unless it is empty or there already.
void AppendUniqueLine(std::string& list, std::string_view line);

/// Ends the log with the routing errors and the clips that need the user's attention.
void LogWarnings(ImportState& state);

/// Tells the user of the plug-ins and devices listed since the last report, if there are any.
void PrintImportReport(ImportState& state);

/// Asks whether to write the log beside the set.
void OfferToSaveLog(const ImportState& state);

} // namespace orvik::live
