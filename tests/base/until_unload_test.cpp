#include "base/until_unload.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik {
namespace {

static_assert(std::is_trivially_destructible_v<UntilUnload<std::string>>);

TEST(UntilUnload, DropsTheNewestFirstAndEachOnce)
{
    static std::string dropped;
    struct Owner {
        ~Owner() { dropped += name; }
        char name;
    };
    static UntilUnload<Owner> first;
    static UntilUnload<Owner> second;
    static UntilUnload<Owner> third;

    first.Emplace('a');
    second.Emplace('b');
    third.Emplace('c');
    first.Emplace('d');
    third.Reset();
    DropInstalledObjects();

    EXPECT_EQ(dropped, "acdb");
    EXPECT_FALSE(second);
}

} // namespace
} // namespace orvik
