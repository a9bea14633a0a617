#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct HWND__;

namespace standin {

class Host;

/// A section of the host's action list.
enum class Section { Main = 0, MidiEditor = 32060 };

/// One of the host's own commands.
struct Command {
    int id = 0;
    Section section = Section::Main;

    /// What it does. A toggle has flipped by the time that this runs.
    std::function<void(Host&)> effect{};

    /// Makes it a toggle that keeps its own state, and gives the state that it starts in.
    std::optional<bool> startsOn{};

    /// Makes it a toggle whose state lives elsewhere in the host.
    std::function<bool(Host&)> isOn{};
};

/// Adds commands to every host. Each file that models some defines one such object:
///
///     const CommandTable kCommands{
///         {.id = kStop, .effect = [](Host& host) { host.transport.Stop(); }},
///         {.id = kAutoCrossfade, .startsOn = true},
///     };
struct CommandTable {
    CommandTable(std::initializer_list<Command> commands);
};

/// Runs commands: through the extension's hooks first, then as the host's own. An id that nothing
/// models is logged and ignored, as the real host ignores one that it does not know.
class Commands {
public:
    explicit Commands(Host& host);

    /// The value is what a key, a wheel or a controller sends with the command: 0 to 127.
    void Run(int id, Section section = Section::Main, HWND__* window = nullptr,
             int value = kKeyValue);

    /// Runs an action of the extension in its section. False when no action has that name.
    bool RunNamed(std::string_view name, int value = kKeyValue);

    /// What a key sends.
    static constexpr int kKeyValue = 63;

    /// 1 on, 0 off, -1 for what is not a toggle.
    [[nodiscard]] int ToggleState(int id, Section section = Section::Main) const;

    /// Sets a toggle's state, without hooks or effect. Any id that has no `isOn` can be made one
    /// so.
    void SetToggle(int id, bool on, Section section = Section::Main);

    /// Adds a command to this host alone, or replaces one.
    void Define(Command command);

    /// The commands that got past the hooks to the host, in order.
    [[nodiscard]] const std::vector<int>& Log(Section section = Section::Main)
    {
        return logs_[section];
    }
    void ClearLog() { logs_.clear(); }

private:
    using Key = std::pair<Section, int>;

    [[nodiscard]] bool RunHooks(int id, Section section, HWND__* window, int value) const;

    Host& host_;
    std::map<Key, Command> commands_;
    std::map<Key, bool> toggles_;
    std::map<Section, std::vector<int>> logs_;
};

} // namespace standin
