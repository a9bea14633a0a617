#pragma once

namespace standin {

class Host;

/// What a kept recording leaves: on each armed track of the active project, an item over the
/// recorded time whose take plays a new file in the resource folder's "Recordings", with its peaks.
void MakeRecordedItems(Host& host, double start, double end);

} // namespace standin
