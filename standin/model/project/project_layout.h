#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct Envelope;
struct Item;
struct Take;
struct Track;

/// Answers the parameters that say where things are on screen. It is asked for every name that the
/// model itself does not know, and gives nothing for a name that it does not know either.
class ProjectLayout {
public:
    /// "I_TCPY", "I_TCPH", "I_WNDH"
    virtual std::optional<double> Value(const Track& track, std::string_view name) = 0;
    /// "I_LASTY", "I_LASTH"
    virtual std::optional<double> Value(const Item& item, std::string_view name) = 0;
    virtual std::optional<double> Value(const Take& take, std::string_view name) = 0;
    /// "I_TCPY", "I_TCPH", "I_TCPY_USED", "I_TCPH_USED"
    virtual std::optional<double> Value(const Envelope& envelope, std::string_view name) = 0;
    /// "P_UI_RECT:tcp.sendlist" and the like.
    virtual std::optional<std::string> Text(const Track& track, std::string_view name) = 0;

protected:
    ~ProjectLayout() = default;
};

} // namespace standin
