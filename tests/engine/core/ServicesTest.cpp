/*
 * Checks that a scope ends its services users first, and that the next scope begins with none of
 * them.
 */
#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <string>

namespace nivaro {
namespace {

std::string ended;

struct Store {
    int value = 0;
    ~Store() { ended += "store "; }
};

struct View {
    // Asking here makes the Store before the View is complete, so the View must end first.
    Store& store = service<Store>();
    ~View() { ended += "view "; }
};

TEST(Services, EndBeforeWhatTheyUseAndStartAfreshInTheNextScope) {
    {
        const ServiceScope scope;
        service<View>().store.value = 7;
        EXPECT_EQ(service<Store>().value, 7);
    }
    EXPECT_EQ(ended, "view store ");

    const ServiceScope scope;
    EXPECT_EQ(findService<Store>(), nullptr);
    EXPECT_EQ(service<Store>().value, 0);
}

} // namespace
} // namespace nivaro
