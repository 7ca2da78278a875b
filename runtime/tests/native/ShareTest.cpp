/*
 * Shares two pictures and reads shares.log back from the Documents root, expecting one JSON record
 * on a line of its own for each.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestDir.h"
#include "rt/host/HeadlessHost.h"
#include "rt/io/Files.h"
#include "rt/native/CallLog.h"
#include "rt/native/ShareSheet.h"

using rt::native::ShareSheet;

TEST(ShareSheet, EachShareAppendsARecordInTheDocumentsFolder) {
  TestDir dir;
  std::string docs = dir.str() + "/docs";  // made on the first share
  rt::io::setRoot(rt::io::Root::Documents, docs);
  rt::host::HeadlessHost host(100, 100);
  // The quotes and the line break must be escaped in the record: a raw break would split it over
  // two lines, and parsing the first half would throw.
  ASSERT_TRUE(ShareSheet::share(docs + "/shot 1.jpg", "我的作品", "看看 \"这个\"\n第二行"));
  ASSERT_TRUE(ShareSheet::share("b.jpg", "t2", ""));
  std::ifstream in(docs + "/shares.log");
  std::vector<nlohmann::json> recs;
  for (std::string line; std::getline(in, line);) recs.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0]["image"], docs + "/shot 1.jpg");
  EXPECT_EQ(recs[0]["title"], "我的作品");
  EXPECT_EQ(recs[0]["text"], "看看 \"这个\"\n第二行");
  EXPECT_TRUE(recs[0]["time"].is_number());
  EXPECT_EQ(recs[1]["title"], "t2");
  EXPECT_EQ(rt::native::CallLog::linesStartingWith("share.share").size(), 2u);
}
