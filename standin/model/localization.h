#pragma once

#include <map>
#include <string>
#include <utility>

namespace standin {

/// The user's language pack, empty at first.
class Localization {
public:
    void Add(const std::string& context, const std::string& text, const std::string& translation)
    {
        translations_.try_emplace({context, text}, translation);
    }

    /// The translation, which lasts as long as the host, or else `text` itself.
    [[nodiscard]] const char* Translate(const char* text, const char* context) const
    {
        if (!text || !context || translations_.empty())
            return text;
        const auto found = translations_.find({context, text});
        return found == translations_.end() ? text : found->second.c_str();
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> translations_;
};

} // namespace standin
