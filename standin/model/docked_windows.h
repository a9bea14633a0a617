#pragma once

#include <map>
#include <string>

struct HWND__;

namespace standin {

/// The windows that the extension has handed to a docker. Reach it as `host.Get<DockedWindows>()`.
struct DockedWindows {
    /// The name on each window's tab.
    std::map<HWND__*, std::string> tabs;
};

} // namespace standin
