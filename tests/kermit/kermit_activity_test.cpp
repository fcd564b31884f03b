/*
 * Checks the server's activity notices while the test thread serves the UI bridge. OnActivity is
 * set after StartServer, and each notice records the tick and Busy(). Scripted receives over the
 * line let the test time when busy and idle are reported.
 */
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "support/ticks.h"

namespace tessel::testing {
namespace {

struct Notice {
  uint32_t tick;
  bool busy;
};

class KermitActivityTest : public KermitServerTest {
 protected:
  void StartWatchedServer() {
    StartServer();
    server->OnActivity = [this](TKermit& sender) {
      notices.push_back({GetTickCount(), sender.Busy()});
    };
  }

  // A complete one-file receive: file header F, one data packet D, and end of file Z, each
  // acknowledged with Y of the same number, using three sequence numbers starting at firstSeq.
  void ReceiveFile(int firstSeq) {
    line.Send('F', firstSeq, "A");
    line.Expect('Y', firstSeq);
    line.Send('D', firstSeq + 1, "data");
    line.Expect('Y', firstSeq + 1);
    line.Send('Z', firstSeq + 2);
    line.Expect('Y', firstSeq + 2);
  }

  std::vector<Notice> notices;  // touched on the UI (test) thread only
};

TEST_F(KermitActivityTest, BusyAtOnceIdleFourSecondsLaterShortGapsUnreported) {
  StartWatchedServer();
  line.Serve(300);
  EXPECT_TRUE(notices.empty());  // idle from the start: nothing to report

  uint32_t firstStart = GetTickCount();
  ReceiveFile(1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].busy);
  EXPECT_LT(notices[0].tick - firstStart, 500u);

  line.Serve(2000);  // idle for two seconds, then busy again
  // The first file used sequence numbers 1 to 3, so the second one starts at 4.
  ReceiveFile(4);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_TRUE(notices[1].busy);
  uint32_t idleFrom = GetTickCount();

  ASSERT_TRUE(bridge.RunUntil([&] { return notices.size() == 3; }, std::chrono::seconds(7)));
  EXPECT_FALSE(notices[2].busy);
  uint32_t idleAfter = notices[2].tick - idleFrom;
  // Idle is reported about four seconds after the last packet; the 3900 to 5000 ms window allows
  // for tick granularity and the 5 ms serving slices.
  EXPECT_GE(idleAfter, 3900u);
  EXPECT_LT(idleAfter, 5000u);
  line.Serve(1000);
  EXPECT_EQ(notices.size(), 3u);  // once, not every four seconds
}

TEST_F(KermitActivityTest, BusyFollowsTheTransfer) {
  SaveStringToFile(ByteString(500, 'x'), InFolder("X"));
  StartWatchedServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  EXPECT_TRUE(server->Busy());
  line.Send('Y', 0);
  line.Expect('F', 1);
  EXPECT_TRUE(server->Busy());
  line.Send('B', 2);  // the calculator gives up the exchange
  line.Expect('Y', 2);
  // Busy does not have to fall at once; the bridge is served for up to three seconds until it
  // does.
  EXPECT_TRUE(bridge.RunUntil([&] { return !server->Busy(); }, std::chrono::seconds(3)));
}

}  // namespace
}  // namespace tessel::testing
