#pragma once

#include <string>

// What the host's current theme says about sizes and images.

namespace orvik {

/// The user's interface zoom as the theme applies it: 1.0 is 100 %. Always positive.
double GetThemeDpiScale();

/// In pixels, before the zoom.
int GetThemeFontHeight();

/// In pixels, after the zoom.
int GetThemeFontLineHeight();

/// The folder of the theme's images, beside or below the theme file. Empty when there is none.
std::string GetThemeImageFolder();

/// The same, whether or not the folder exists.
std::string GetThemeImageFolderUnchecked();

} // namespace orvik
