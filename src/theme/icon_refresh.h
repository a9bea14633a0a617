#pragma once

// Keeps the theme's rendered icons in step with the interface scale.

namespace orvik {

/// Renders the current theme's SVG images on the next tick, then reloads the theme so that the
/// host shows them. Asking again before that tick changes nothing.
void RefreshSvgTheme();

/// Asks for the rendering when the theme's scale is not the one that the images were last
/// rendered for, and remembers the new scale.
void CheckThemeScaleChange();

} // namespace orvik
