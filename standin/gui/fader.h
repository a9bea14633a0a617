#pragma once

namespace standin {

/// Makes the host's fader, "REAPERhfader", available to every module of the process. It answers a
/// track bar's position messages, from 0 to 1000, and reports a drag to its parent.
void RegisterFaderClass();

} // namespace standin
