// The console window: an entered line runs through the line rule and goes into the history.

#include <gtest/gtest.h>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class GMPanelTest : public testing::UITest {};

TEST_F(GMPanelTest, AnEnteredLineRunsEachOfItsLinesAndIsKeptWhole) {
  ClientGm::Instance().Init();
  GMPanel* panel = mgr().ShowWindow<GMPanel>();
  driver.Step(2);
  auto& input = panel->Require("center/InputText");
  driver.Type(PathOf("GMPanel", "center/InputText"), "  $addbuff 1 2");
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  driver.Step();
  const auto& lines = BattleSys::Instance().GetBattleGMList();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "addbuff 1 2");
  EXPECT_EQ(input.GetComponent<engine::ui::InputField>()->GetText(), "");
  int32_t at = 0;
  std::string newest;
  ClientGm::Instance().GetCommendByIndex(at, newest);
  EXPECT_EQ(newest, "  $addbuff 1 2");  // the history keeps what was typed
}

}  // namespace
}  // namespace LumoGame
