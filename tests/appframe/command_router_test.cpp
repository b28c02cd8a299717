/*
 * Tests CommandRouter. The router asks a callback for the chain of CommandTargets each time a
 * command runs or is queried. The first target in the chain with a command handler owns the
 * command. Only that target's update handler decides whether the command is enabled or checked. A
 * command no target handles is disabled and does nothing. Null links in the chain are skipped.
 * Range handlers receive the number that arrived. A handler may replace itself while it runs.
 */
#include "appframe/command_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appframe {
namespace {

// Four links in the tile editor's order; each records the commands it ran.
struct ChainFixture : ::testing::Test {
  // The chain order is view, document, frame, app.
  CommandTarget view, document, frame, app;
  std::vector<std::string> ran;
  CommandRouter router;

  void SetUp() override {
    router.SetChain([this] { return CommandRouter::Chain{&view, &document, &frame, &app}; });
  }
  // name is copied into the handler, so the string outlives the call to Handle.
  void Handle(CommandTarget& target, int id, std::string name) {
    target.OnCommand(id, [this, name] { ran.push_back(name); });
  }
};

TEST_F(ChainFixture, FirstTargetWithAHandlerRunsTheCommandAlone) {
  Handle(document, 100, "document");
  Handle(frame, 100, "frame");
  Handle(app, 100, "app");
  Handle(app, 200, "app");

  EXPECT_TRUE(router.Execute(100));
  EXPECT_TRUE(router.Execute(200));
  // Command 100 stops at the document, so frame and app never run it. Command 200 goes down to
  // app.
  EXPECT_EQ(ran, (std::vector<std::string>{"document", "app"}));
}

TEST_F(ChainFixture, UnhandledCommandIsDisabledAndDoesNothing) {
  Handle(app, 100, "app");
  EXPECT_FALSE(router.Query(57643).enabled);
  EXPECT_FALSE(router.Execute(57643));
  EXPECT_TRUE(ran.empty());
}

TEST_F(ChainFixture, UpdateHandlerOfTheRunningTargetDecidesAndBlocksWhenDisabled) {
  Handle(view, 100, "view");
  // The view owns 100, so its disabling update wins, and the frame's enabling update is never
  // asked.
  view.OnUpdate(100, [](CommandState& state) { state.enabled = false; });
  frame.OnUpdate(100, [](CommandState& state) { state.enabled = true; });
  Handle(frame, 101, "frame");
  frame.OnUpdate(101, [](CommandState& state) {
    state.checkable = true;
    state.checked = true;
  });

  EXPECT_FALSE(router.Query(100).enabled);
  EXPECT_FALSE(router.Execute(100));
  const CommandState toggle = router.Query(101);
  // Command 101 is enabled without its update handler setting enabled, because a target handles
  // it.
  EXPECT_TRUE(toggle.enabled && toggle.checkable && toggle.checked);
  EXPECT_TRUE(ran.empty());
}

TEST_F(ChainFixture, ChainIsAskedForAgainOnEveryCommand) {
  CommandTarget otherView;
  CommandTarget* active = &view;
  // The null middle link is passed over, and the chain reflects active at each Execute call.
  router.SetChain([&] { return CommandRouter::Chain{active, nullptr, &app}; });
  Handle(view, 100, "first view");
  Handle(otherView, 100, "second view");

  router.Execute(100);
  active = &otherView;
  router.Execute(100);
  active = nullptr;  // no window at all: the application still gets its commands
  Handle(app, 100, "app");
  router.Execute(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"first view", "second view", "app"}));
}

TEST_F(ChainFixture, RangeHandlerIsToldWhichNumberArrived) {
  std::vector<int> opened;
  app.OnCommandRange(57616, 57625, [&](int id) { opened.push_back(id - 57616); });
  // The range runs from 57616 to 57625. The handler stores the offset from its start, so 57617
  // records 1, and only offsets 0 and 1 are enabled.
  app.OnUpdateRange(57616, 57625, [](int id, CommandState& state) { state.enabled = id < 57618; });

  EXPECT_TRUE(router.Execute(57616));
  EXPECT_TRUE(router.Execute(57617));
  EXPECT_FALSE(router.Execute(57618));  // disabled by the update handler
  EXPECT_FALSE(router.Execute(57626));  // outside the range
  EXPECT_EQ(opened, (std::vector<int>{0, 1}));
}

TEST_F(ChainFixture, HandlerMayReplaceItselfWhileRunning) {
  int calls = 0;
  view.OnCommand(100, [&] {
    ++calls;
    // The new handler takes effect on the next Execute: 1 from the first run plus 10 from the
    // second gives 11.
    view.OnCommand(100, [&] { calls += 10; });
  });
  router.Execute(100);
  router.Execute(100);
  EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace appframe
