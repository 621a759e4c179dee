// The answer to the opening story's start of the first level: a refusal leads to the home screen, as does a start
// that could not be sent, and an answer that no start of the story waits for opens nothing.

#include <gtest/gtest.h>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"
#include "GameProto/net/LevelFlow.h"

namespace LumoGame {
namespace {

struct HomeWatch : lumo::Tracked {
  int shown = 0;
  void OnShowGameMainUI(const lumo::Callback<void()>& /*onLoaded*/) { ++shown; }
};

struct AnswerCase {
  const char* name;
  bool asked;  // the plot asked for the start, which goes out to no session here
  int32_t ret;
  int homeShown;
};

class PlotStartAnswerTest : public testing::UITest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PlotStartAnswerTest, OnlyAStartThatFailsOpensTheHomeScreenAndOnlyOnce) {
  static bool registered = PlotDataMgr::Instance().OnInit();
  ASSERT_TRUE(registered);
  const AnswerCase& c = GetParam();
  HomeWatch watch;
  GameEvent::AddListener(ICommUI_Event::ShowGameMainUI.Id(), &watch, &HomeWatch::OnShowGameMainUI);
  // Offline the request itself is not sent, which leads home at once; the answer is delivered as the server would
  // send it.
  if (c.asked) PlotDataMgr::Instance().EnterLevel();
  net::CSStartLevelRes res;
  res.LevelID = PlotDataMgr::kFirstLevelId;
  res.Result.Ret = c.ret;
  auto pkg = ProtoUtil::BuildCSMsg(res);
  GameClient::Instance().Dispatcher().NotifyMsg(pkg);
  EXPECT_EQ(watch.shown, c.homeShown);
  // A second answer belongs to some other start.
  GameClient::Instance().Dispatcher().NotifyMsg(pkg);
  EXPECT_EQ(watch.shown, c.homeShown);
  GameEvent::RemoveListener(ICommUI_Event::ShowGameMainUI.Id(), &watch, &HomeWatch::OnShowGameMainUI);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlotStartAnswerTest,
                         ::testing::Values(AnswerCase{"UnsentThenRefused", true, 1, 1},
                                           AnswerCase{"UnsentThenAccepted", true, 0, 1},
                                           AnswerCase{"RefusedStartOfAnotherScreen", false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace LumoGame
