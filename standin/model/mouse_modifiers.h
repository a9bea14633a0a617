#pragma once

#include <map>
#include <string>
#include <utility>

namespace standin {

/// What a mouse gesture does in each context, by modifier keys (1 Shift, 2 Ctrl, 4 Alt, summed).
class MouseModifiers {
public:
    /// The action "-1" goes back to the host's default.
    void Set(const std::string& context, int keys, std::string action)
    {
        if (action == "-1")
            assigned_.erase({context, keys});
        else
            assigned_[{context, keys}] = std::move(action);
    }

    /// The text as it was assigned. The real host has a default for each gesture; here it is the
    /// context's first behaviour without keys, and nothing with any.
    [[nodiscard]] std::string Get(const std::string& context, int keys) const
    {
        if (const auto found = assigned_.find({context, keys}); found != assigned_.end())
            return found->second;
        return keys == 0 ? "1 m" : "0";
    }

    [[nodiscard]] bool IsAssigned(const std::string& context, int keys) const
    {
        return assigned_.contains({context, keys});
    }

private:
    std::map<std::pair<std::string, int>, std::string> assigned_;
};

} // namespace standin
