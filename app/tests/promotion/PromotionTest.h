#pragma once
// Cross-promotion on a headless host: the promotion's asset library, a
// private storage folder of its own, fresh app singletons for every test, the
// module's events in the order they came, and the picture server.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PictureServer.h"
#include "promotion/spread/SpreadManager.h"
#include "rt/host/HeadlessHost.h"

namespace promotest {

class PromotionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A fresh host of that size (the one from SetUp is 1024 x 768).
  void makeHost(int w, int h);
  // The wall clock at local y-m-d h:m:s from now on.
  void setClock(int y, int m, int d, int hh = 12, int mm = 0, int ss = 0);
  // The counter file as the app finds it (nullopt: none).
  void writeCounter(const std::string& text);
  std::optional<std::string> readCounter() const;
  // init and the frames until the counter file has been read.
  void start(const std::string& list, int perDay = -1);
  // Frame by frame until cond holds or ms of virtual time ran out.
  bool until(const std::function<bool()>& cond, std::int64_t ms = 6000);
  void frames(int n);
  int count(const std::string& event) const;
  // The box's display object on the stage, or null.
  bool onStage(const rt::DisplayObject* o) const;
  std::vector<std::string> browserCalls() const;

  promotion::spread::SpreadManager& spread() { return promotion::spread::SpreadManager::I(); }
  static PictureServer& server() { return *server_; }
  // An address of the server, unique to the running test (so each test has
  // its own request counts and cache entries).
  std::string pic(int w, int h) const;
  std::string unique(const std::string& path) const;
  static std::string testName();

  std::unique_ptr<rt::host::HeadlessHost> host;
  std::vector<std::string> events;
  std::string storage;

 private:
  void listen();
  static inline std::unique_ptr<PictureServer> server_;
};

}  // namespace promotest
