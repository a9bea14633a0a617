#pragma once

#include "platform/reaper/functions.h"
#include "platform/reaper/host_state.h"

#include <map>

namespace orvik {

/// A value for each open project, in memory only. A value is made when it is first asked for and
/// does not move afterwards. Interface thread only.
template <typename T>
class OrvikSetProj {
public:
    /// The value of the project that is being loaded or saved, else of the active one.
    T& Get() { return Get(reaper::GetCurrentProjectInLoadSave()); }

    /// A null project means the active one.
    T& Get(ReaProject* project) { return m_values[project ? project : ActiveProject()]; }

    /// Drops the values of projects that have been closed.
    void Cleanup()
    {
        std::erase_if(m_values, [](const auto& entry) { return !IsOpen(entry.first); });
    }

private:
    static bool IsOpen(ReaProject* project)
    {
        for (int index = 0; ReaProject* open = reaper::EnumProjects(index, nullptr, 0); ++index) {
            if (open == project)
                return true;
        }
        return false;
    }

    std::map<ReaProject*, T> m_values;
};

} // namespace orvik
