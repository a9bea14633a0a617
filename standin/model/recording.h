#pragma once

namespace standin {

class Host;

/// What a kept recording leaves: on each armed track of the active project, an item over the
/// recorded time whose take plays a new file in the resource folder's "Recordings", with its peaks.
/// A guess: the real host names and places the files by the user's recording settings.
void MakeRecordedItems(Host& host, double start, double end);

} // namespace standin
