/*
 * Checks that message boxes raised from several threads are all recorded and logged, and that the
 * record list stays bounded. Both tests share one process-wide list, so each clears it before
 * raising boxes and reads the outcome by taking the list.
 */
#include <gtest/gtest.h>

#include <string>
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
    // Taking hands over the records and empties the list in one call, hence the empty check below.
    const auto taken = takeShownMessageBoxes();
    ASSERT_EQ(taken.size(), 201u);
    EXPECT_EQ(taken.back(), (MessageBoxRecord{"AdColony Video Compelte", "Title"}));
    EXPECT_TRUE(shownMessageBoxes().empty());
}

// The shipped game never reads the boxes back: a host that raises them for hours must not
// make the list grow.
TEST(MessageBox, TheListKeepsTheLatestBoxesAndStaysBounded) {
    testing::LogCapture log;
    clearShownMessageBoxes();
    constexpr std::size_t kShown = 10 * kMessageBoxRecordLimit;
    for (std::size_t i = 0; i < kShown; ++i) showMessageBox(std::to_string(i), "AdColony ad Available");
    const auto kept = takeShownMessageBoxes();
    ASSERT_LE(kept.size(), kMessageBoxRecordLimit);
    ASSERT_GE(kept.size(), kMessageBoxRecordLimit / 2);
    // The kept boxes must be the newest, unbroken and in order: if 600 of 1000 were kept, the
    // first would read "400" and the last "999".
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].text, std::to_string(kShown - kept.size() + i));
    EXPECT_EQ(log.count("messagebox: "), static_cast<int>(kShown));  // each still logged
}

}  // namespace
}  // namespace eng
