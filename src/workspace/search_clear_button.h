#pragma once

// A small cross inside the browser panel's shared search, shown while it holds text. A click
// empties the search and the effect browser's filter.

namespace orvik {

/// Once, by the panel's set-up. Says on the console when the search field is missing.
void AddSearchClearButtons();

void ShowSearchClearButton(bool show);
void RaiseSearchClearButton();

/// After the search field moved or changed its size.
void RelayOutSearchClearButton();

} // namespace orvik
