// The reaction-time meter: which samples count, how many are kept, the delay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "rt/host/HeadlessHost.h"
#include "rt/io/Files.h"
#include "shell/com/manager/DelayClickManager.h"
#include "testkit/base/HostEnd.h"

namespace {

using shell::com::manager::DelayClickManager;

// Feeds reaction times of known length to the DelayClickManager singleton and checks the list it
// keeps and the delay it gives. sample() makes one by advancing the host's clock between start()
// and stop(); the last test ends the measurement with a press on the stage instead. The manager is
// reset before and after each test, and storage points to a folder named after the process.
class Delay : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<rt::host::HeadlessHost>();
    dir = (std::filesystem::temp_directory_path() / ("kelvara-delay-" + std::to_string(::getpid()))).string();
    rt::io::setRoot(rt::io::Root::Storage, dir);
    DelayClickManager::reset();
  }
  void TearDown() override {
    DelayClickManager::reset();
    host.reset();
    testkit::base::removeFolder(dir);
  }
  void sample(int ms) {
    auto& d = DelayClickManager::I();
    d.start();
    host->advance(ms);
    d.stop();
  }
  std::unique_ptr<rt::host::HeadlessHost> host;
  std::string dir;
};

struct DelayCase {
  std::vector<int> samples;
  std::vector<int> kept;
  int delay;
};

class DelayRules : public Delay, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayRules, SamplesAndDelay) {
  for (int ms : GetParam().samples) sample(ms);
  auto& d = DelayClickManager::I();
  // data is an optional; one that was never filled compares as an empty list.
  EXPECT_EQ(d.data.value_or(std::vector<int>{}), GetParam().kept);
  EXPECT_EQ(d.delay(), GetParam().delay);
}

// 50 and 5000 ms still count, 49 and 5001 do not. Below five samples the delay stays at 1000; from
// five on the expected values match the mean: 4000 / 5 = 800, and 4001 / 5 = 800.2 gives 800. Of
// twelve samples the oldest is dropped, leaving 7700 / 11 = 700.
INSTANTIATE_TEST_SUITE_P(Table, DelayRules,
                         ::testing::Values(DelayCase{{}, {}, 1000}, DelayCase{{49, 5001}, {}, 1000},
                                           DelayCase{{50, 5000}, {50, 5000}, 1000},
                                           DelayCase{{600, 700, 800, 900}, {600, 700, 800, 900}, 1000},
                                           DelayCase{{600, 700, 800, 900, 1000}, {600, 700, 800, 900, 1000}, 800},
                                           DelayCase{{601, 700, 800, 900, 1000}, {601, 700, 800, 900, 1000}, 800},
                                           DelayCase{{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
                                                     {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
                                                     700}));

TEST_F(Delay, AListFromTheFileKeepsItsLengthEachSampleReplacingOne) {
  auto& d = DelayClickManager::I();
  // Fifteen is more than the eleven that sampling alone builds up.
  d.data = std::vector<int>(15, 1000);
  sample(500);
  EXPECT_EQ(d.data->size(), 15u);
  EXPECT_EQ(d.data->back(), 500);
}

TEST_F(Delay, TwoRequestsBeforeThePressGiveOneSampleFromTheSecond) {
  auto& d = DelayClickManager::I();
  d.start();
  d.stopOnNextPress(host->stage());
  host->advance(300);
  d.start();
  d.stopOnNextPress(host->stage());
  host->advance(400);
  host->tap(10, 10);
  host->stepFrame();
  ASSERT_TRUE(d.data);
  ASSERT_EQ(d.data->size(), 1u);
  // Measured from the first request it would be about 700, far outside the tolerance.
  EXPECT_NEAR(d.data->front(), 400, 45);
  EXPECT_FALSE(d.waitingForPress());
  host->tap(10, 10);
  host->stepFrame();
  EXPECT_EQ(d.data->size(), 1u) << "only the next press counts";
}

}  // namespace
