/*
 * Checks the text scripts that drive a host and the tree dump that describes a stage.
 * Script::parse turns text into a list of commands, or gives no script and an error naming the
 * line. ScriptRunner then carries the commands out on a HeadlessHost and returns an exit code, and
 * RunnerTest's run method joins the two steps. The application object is shared by the whole
 * process, so an exit code set on it is seen by the next run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/Script.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "rt/native/NativeApplication.h"

using namespace rt::host;

namespace {

TEST(Script, BadCommandsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 10\njump 1 2\n", "line 2: unknown command \"jump\""},
      {"# c\n\ntap 1\n", "line 3: tap wants X Y in stage pixels"},
      {"wait soon", "line 1: wait wants MS from 0 to 86400000"},
      {"wait -5", "line 1: wait wants MS from 0 to 86400000"},
      {"wait 1e300", "line 1: wait wants MS from 0 to 86400000"},
      {"wait inf", "line 1: wait wants MS from 0 to 86400000"},
      {"wait nan", "line 1: wait wants MS from 0 to 86400000"},
      {"wait 86400001", "line 1: wait wants MS from 0 to 86400000"},
      {"tap nan 5", "line 1: tap wants X Y in stage pixels"},
      {"press 1 inf", "line 1: press wants X Y in stage pixels"},
      {"key home", "line 1: key wants back or menu"},
      {"dump", "line 1: dump wants FILE"},
      {"tapname   # nothing", "line 1: tapname wants NAME"},
      {"rotate sideways", "line 1: rotate wants default, upsideDown, rotatedLeft, rotatedRight or unknown"},
      {"close now", "line 1: close takes nothing"}};
  for (auto [text, want] : cases) {
    std::string err;
    EXPECT_FALSE(Script::parse(text, &err)) << text;
    EXPECT_EQ(err, want);
  }
}

TEST(Script, ReadsEveryCommand) {
  std::string err;
  auto s = Script::parse(
      "wait 250 # comment\ntap 1.5 2\npress 3 4\nmove 5 6\nrelease 7 8\nkey back\n"
      "tapname start button\nshot a b.png\ndump d.txt\nlog l.txt\n"
      "deactivate\nactivate\nrotate rotatedLeft\nclose\n",
      &err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->commands().size(), 14u);
  EXPECT_EQ(s->commands()[12].text, "rotatedLeft");
  EXPECT_EQ(s->commands()[0].ms, 250);
  EXPECT_EQ(s->commands()[1].x, 1.5);
  EXPECT_EQ(s->commands()[5].keyCode, rt::Keyboard::BACK);
  // File and object names run to the end of the line, inner spaces included.
  EXPECT_EQ(s->commands()[6].text, "start button");
  EXPECT_EQ(s->commands()[7].text, "a b.png");
  EXPECT_EQ(s->commands()[9].line, 10);
}

TEST(TreeDump, ShowsNamesPositionsFramesAndTexts) {
  HeadlessHost host(200, 100);
  auto holder = rt::make<rt::Sprite>();
  holder->setName("holder");
  holder->setX(10);
  holder->setY(20);
  auto field = rt::make<rt::TextField>();
  field->setName("score");
  field->setText("分数 \"3\"");
  field->setX(5.5);
  field->setAlpha(0.5);
  holder->addChild(field);
  auto clip = rt::make<rt::MovieClip>();
  clip->setSymbolName("demo.walker");
  clip->setVisible(false);
  holder->addChild(clip);
  host.stage().addChild(holder);
  std::istringstream dump(TreeDump::text(host.stage()));
  std::vector<std::string> lines;
  for (std::string l; std::getline(dump, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Stage name=\"\" x=0 y=0 visible=true alpha=1");
  EXPECT_EQ(lines[1], "  Sprite name=\"holder\" x=10 y=20 visible=true alpha=1");
  // Positions are on the stage, not in the parent: 10 + 5.5 = 15.5. Quotes inside a text are
  // escaped, and each level indents by two spaces.
  EXPECT_EQ(lines[2], "    TextField name=\"score\" x=15.5 y=20 visible=true alpha=0.5 text=\"分数 \\\"3\\\"\"");
  // Hidden objects are listed too, with visible=false; for clips the symbol comes before the name.
  EXPECT_EQ(lines[3], "    MovieClip symbol=\"demo.walker\" name=\"\" x=10 y=20 visible=false alpha=1 frame=1/1");
}

struct RunnerTest : ::testing::Test {
  HeadlessHost host{400, 300};
  int clicks = 0;
  // Runs before each test on a fresh fixture: a button over x 300..340 and y 200..240, whose
  // centre is (320, 220), and a hidden object for the lookup that must fail.
  void SetUp() override {
    auto b = rt::make<rt::Sprite>();
    b->setName("go");
    b->graphics().beginFill(0x00FF00);
    b->graphics().drawRect(0, 0, 40, 40);
    b->setX(300);
    b->setY(200);
    b->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++clicks; });
    host.stage().addChild(b);
    auto hidden = rt::make<rt::Sprite>();
    hidden->setName("ghost");
    hidden->setVisible(false);
    host.stage().addChild(hidden);
  }
  // Parses and runs in one go; err receives the message of whichever step fails.
  int run(const std::string& text, std::string* err) {
    auto s = Script::parse(text, err);
    EXPECT_TRUE(s) << *err;
    return ScriptRunner(host).run(*s, err);
  }
};

TEST_F(RunnerTest, TapnameTapsTheCentreOfAVisibleObject) {
  std::string err;
  EXPECT_EQ(run("wait 100\ntapname go\ntap 320 220\ntap 10 10\n", &err), 0) << err;
  // One click from tapname and one from the tap at the same centre; (10, 10) is bare stage and
  // adds none.
  EXPECT_EQ(clicks, 2);
  // 2 is the runner's code for a command that failed, and the message names the script line.
  EXPECT_EQ(run("wait 10\ntapname ghost\n", &err), 2);  // hidden objects are not found
  EXPECT_EQ(err, "line 2: no visible object named \"ghost\"");
}

TEST_F(RunnerTest, TheBackKeyEndsTheRunWithTheAppsExitCode) {
  std::string err;
  EXPECT_EQ(run("key back\ntapname go\n", &err), 0);
  EXPECT_TRUE(host.exitRequested());
  EXPECT_EQ(clicks, 0);  // the run stopped at the exit
  // Clears the exit that the back key requested above, so that the 7 comes from the call below.
  rt::native::NativeApplication::reset();
  rt::native::NativeApplication::instance().exit(7);
  EXPECT_EQ(run("wait 10\n", &err), 7);
}

TEST_F(RunnerTest, LogHoldsTheDebugAndCallLogs) {
  std::string err, path = ::testing::TempDir() + "runner-log.txt";
  // log must come before close: the run ends at the exit, so later commands would not be carried
  // out.
  EXPECT_EQ(run("key menu\ndeactivate\nactivate\nrotate rotatedRight\nlog " + path + "\nclose\n", &err), 0) << err;
  EXPECT_TRUE(host.exitRequested());
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("# debug log\n"), std::string::npos);
  // Matched as one block, so the four calls must stand in script order with nothing between them
  // or before the sounds heading. The rotation records both the old and the new orientation.
  EXPECT_NE(text.str().find("# native calls\nkey menu\napp.deactivate\napp.activate\n"
                            "device.rotate default -> rotatedRight\n# sounds\n"),
            std::string::npos)
      << text.str();
}

}  // namespace
