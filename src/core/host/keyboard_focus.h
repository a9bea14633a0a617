#pragma once

namespace orvik {

/// True when the keyboard focus is in another window than at the previous call.
bool FocusWindowChanged();

/// The host can send every key to its virtual MIDI keyboard. This keeps that on, except while the
/// focus is in the media explorer or the effect browser, where the user types to search.
void RouteKeysByFocus();

} // namespace orvik
