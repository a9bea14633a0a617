#pragma once

#include <cstddef>

namespace orvik::live {

/// The budget's unit: the work of judging one place of a take, where Live's clock and the sample
/// are read and held to the take's line: some 70 ns of the import's time, and beside it some 19
/// bytes of what the import holds at its peak, its set's text and document among it. The tempo cut
/// spends one on each piece that it builds, each place of a ramp that it judges and each marker
/// that it writes. Other work is weighed against it where it is spent.
constexpr std::size_t kJudgedPlaceWork = 1;
/// An item with its take, held from its plan until the project is built, and then built.
constexpr std::size_t kItemWork = 256;

/// What planning one import may still do, counted as it is done, so that a set too costly to import
/// is refused the moment it has cost too much rather than once it has been planned. Not shared
/// between threads.
class WorkBudget {
public:
    explicit constexpr WorkBudget(std::size_t units) : left_(units) {}

    /// Takes that much from what is left. False, then and on every later call, once there was not
    /// enough left.
    constexpr bool Spend(std::size_t units = 1)
    {
        if (isSpent_ || units > left_) {
            isSpent_ = true;
            left_ = 0;
            return false;
        }
        left_ -= units;
        return true;
    }

    /// Whether so much would still be within it, without spending it.
    [[nodiscard]] constexpr bool Holds(std::size_t units) const
    {
        return !isSpent_ && units <= left_;
    }

    [[nodiscard]] constexpr bool IsSpent() const { return isSpent_; }
    [[nodiscard]] constexpr std::size_t Left() const { return left_; }

private:
    std::size_t left_;
    bool isSpent_ = false;
};

} // namespace orvik::live
