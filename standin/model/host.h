#pragma once

#include "model/call_meter.h"
#include "model/clock.h"
#include "model/commands.h"
#include "model/config.h"
#include "model/display.h"
#include "model/extension_state.h"
#include "model/layout/layout.h"
#include "model/localization.h"
#include "model/message_boxes.h"
#include "model/mouse_modifiers.h"
#include "model/project_tabs.h"
#include "model/registrations.h"
#include "model/resource_folder.h"
#include "model/surface_relay.h"
#include "model/surfaces.h"
#include "model/theme.h"
#include "model/transport.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace standin {

/// One run of the host, from start to quit. There is at most one at a time, and the thread that
/// made it is its interface thread.
class Host {
public:
    static constexpr double kTickSeconds = 0.03;

    /// Enough ticks for an extension to finish starting up, or to react to a load or a command.
    static constexpr int kSettlingTicks = 3;

    explicit Host(const std::filesystem::path& resourceFolder);

    /// Breaks a rule for an undo block or a refresh guard that is still open.
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    [[nodiscard]] static bool IsRunning();
    [[nodiscard]] static Host& Current();

    [[nodiscard]] ProjectTabs& Projects() { return projects_; }
    [[nodiscard]] Project& ActiveProject() { return projects_.Active().project; }

    /// The host's windows, or the stand-in for none. Whoever sets them passes null before they go.
    [[nodiscard]] Display& GetDisplay() { return display_ ? *display_ : windowless_; }
    void SetDisplay(Display* display) { display_ = display; }

    /// One period of the host's timer: time moves on, then timers and control surfaces run.
    void Tick();

    /// Breaks a rule for each key under which something is still registered, and drops it all.
    void ReportLeftoverRegistrations();

    /// The host's one `T`, made on first use, from the host if it takes one. This is how a new file
    /// gives the host more state without touching this class. Interface thread only.
    template <class T>
    T& Get()
    {
        // Not a type_index: MinGW orders those inconsistently once a type is private to a file.
        static char key;
        auto [place, isNew] = additions_.try_emplace(&key);
        if (isNew) {
            if constexpr (std::is_constructible_v<T, Host&>)
                place->second = std::make_shared<T>(*this);
            else
                place->second = std::make_shared<T>();
            additionOrder_.push_back(&key);
        }
        return *static_cast<T*>(place->second.get());
    }

    CallMeter calls;
    Clock clock;
    ResourceFolder resources;
    ExtensionState extensionState{resources.Path()};
    Theme theme{resources.Path()};
    Localization localization;
    MouseModifiers mouseModifiers;
    MessageBoxes boxes;
    Registrations registrations;
    Surfaces surfaces{registrations};
    Commands commands{*this};
    Transport transport{*this};
    Config config{*this};
    Layout layout{*this};

    std::string version = "7.14/x64";
    /// The number that `version` begins with, as the host compares versions: 7.42 for "7.42/x64".
    [[nodiscard]] double VersionNumber() const;

    /// All that was printed since the console was last cleared.
    std::string console;

    /// What the extension's script functions have reported.
    std::vector<std::string> scriptErrors;

    /// The depth of `PreventUIRefresh`.
    int refreshHolds = 0;
    /// The commands whose toolbar buttons were told to show their state anew, in order.
    std::vector<int> toolbarRefreshes;

    /// -1 lets each track have its own automation mode.
    int automationOverride = -1;

private:
    Display windowless_;
    Display* display_ = nullptr;
    SurfaceRelay relay_{*this};
    ProjectTabs projects_{relay_, layout};
    std::map<const void*, std::shared_ptr<void>> additions_;
    std::vector<const void*> additionOrder_;
};

} // namespace standin
