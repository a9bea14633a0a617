#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// What the extension has registered with the host. Like the real host it keeps the addresses that
/// it is given, and reads through them only when it needs to.
class Registrations {
public:
    /// The host's registration function: a key with "-" in front removes. 0 means refused.
    int Register(std::string_view key, void* value);

    /// Makes every later registration under `key` fail.
    void Refuse(std::string key) { refused_.insert(std::move(key)); }

    [[nodiscard]] std::size_t Count(std::string_view key) const { return EntriesOf(key).size(); }

    /// The value registered last under `key`, or null.
    [[nodiscard]] void* Find(std::string_view key) const;

    /// The keys under which something is registered, sorted. A command id is not among them: the
    /// host keeps it for good, and it refers to nothing in the extension.
    [[nodiscard]] std::vector<std::string> Keys() const;

    /// The command id that was handed out for a name (no leading underscore), or 0.
    [[nodiscard]] int CommandId(std::string_view name) const;

    /// The reverse; null for an id that has no name.
    [[nodiscard]] const char* CommandName(int id) const;

    /// Calls `visit` with each value under `key`, as a `T`, until it returns true. `visit` may
    /// register and unregister: what it removes is not visited any more, and what it adds not yet.
    template <class T>
    bool AnyOf(std::string_view key, auto visit) const
    {
        const std::vector<Entry>& entries = EntriesOf(key);
        const std::uint64_t newest = lastSerial_;
        for (std::uint64_t visited = 0;;) {
            const auto next = std::ranges::upper_bound(entries, visited, {}, &Entry::serial);
            if (next == entries.end() || next->serial > newest)
                return false;
            visited = next->serial;
            if (visit(reinterpret_cast<T>(next->value)))
                return true;
        }
    }

    template <class T>
    void ForEach(std::string_view key, auto visit) const
    {
        AnyOf<T>(key, [&](T value) {
            visit(value);
            return false;
        });
    }

    /// Drops everything, so that nothing points into a library that has gone.
    void Clear();

private:
    struct Entry {
        std::uint64_t serial;
        void* value;
    };

    [[nodiscard]] const std::vector<Entry>& EntriesOf(std::string_view key) const;
    int AllocateCommandId(const char* name);
    bool Remove(std::string_view key, void* value);

    /// A key is never erased, so that a walk over its entries survives any change.
    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
    std::map<std::string, int, std::less<>> commandIds_;
    std::set<std::string, std::less<>> refused_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace standin
