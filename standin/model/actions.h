#pragma once

#include "model/commands.h"
#include "model/registrations.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A row that the extension added to the host's action list.
struct Action {
    int id = 0;
    Section section = Section::Main;
    std::string name;
    std::string description;
};

[[nodiscard]] const char* SectionName(Section section);

/// In the order in which they were first registered.
[[nodiscard]] std::vector<Action> RegisteredActions(const Registrations& registrations);

/// `name` may have the host's leading underscore.
[[nodiscard]] std::optional<Action> FindAction(const Registrations& registrations,
                                               std::string_view name);

} // namespace standin
