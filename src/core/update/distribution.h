#pragma once

#include <string>
#include <string_view>

// Where Orvik is published. The addresses are empty in a build without ORVIK_WEB_HOST.

namespace orvik {

/// This build's version, as in "2,5,0,0".
std::string_view GetOwnVersion();

/// The file that names the newest version.
std::string GetVersionFileAddress();

/// The index of our ReaPack repository.
std::string GetPackageIndexAddress();

} // namespace orvik
