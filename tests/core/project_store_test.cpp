/*
 * Pins which project the store refers to while another one loads, and when the value of a closed
 * project goes away.
 */
#include "core/project_store.h"

#include "tests/support/host_test.h"

#include <memory>

namespace orvik {
namespace {

using ProjectStoreTest = standin::HostTest;

TEST_F(ProjectStoreTest, FollowsTheLoadingProjectAndForgetsClosedOnes)
{
    OrvikSetProj<std::shared_ptr<int>> store;
    standin::Project& background = project();
    const std::weak_ptr<int> value = store.Get() = std::make_shared<int>();
    host.Projects().Add();
    EXPECT_FALSE(store.Get());

    host.Projects().inLoadOrSave = background.Handle();
    EXPECT_TRUE(store.Get());
    EXPECT_FALSE(store.Get(nullptr));
    host.Projects().inLoadOrSave = nullptr;

    // The background project is still open, so this first cleanup must keep its value; only the
    // one after Close lets it go.
    store.Cleanup();
    EXPECT_FALSE(value.expired());
    host.Projects().Close(background);
    store.Cleanup();
    EXPECT_TRUE(value.expired());
}

} // namespace
} // namespace orvik
