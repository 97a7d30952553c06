#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/MessageBox.hpp"
#include "support/LogCapture.hpp"

namespace eng {
namespace {

TEST(MessageBox, BoxesFromManyThreadsAreAllKeptAndLogged) {
    testing::LogCapture log;
    clearShownMessageBoxes();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) showMessageBox("AdColony ad Available", "AdColony ad Available");
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(shownMessageBoxes().size(), 200u);
    EXPECT_EQ(log.count("messagebox: \"AdColony ad Available\": AdColony ad Available"), 200);

    showMessageBox("AdColony Video Compelte", "Title");
    const auto taken = takeShownMessageBoxes();
    ASSERT_EQ(taken.size(), 201u);
    EXPECT_EQ(taken.back(), (MessageBoxRecord{"AdColony Video Compelte", "Title"}));
    EXPECT_TRUE(shownMessageBoxes().empty());
}

}  // namespace
}  // namespace eng
