// The ranking window as drawn: the player's own row reads against its highlighted backdrop.

#include <gtest/gtest.h>

#include "../../windows/WindowTableSupport.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/social/rank/PlayerRankUI.h"

namespace LumoGame {
namespace {

class RankWindowTest : public testing::UITest {};

// The own row's name stands on the row's pale highlight: its colour must read against the pixels beside its
// letters, where only the row shows.
TEST_F(RankWindowTest, TheOwnRowsNameReadsAgainstTheHighlightedRow) {
  window_table::SampleRole();
  mgr().ShowWindowAsync<PlayerRankUI>([](PlayerRankUI* window) { window->Init(101, true); });
  driver.WaitFor([&] { return mgr().GetWindow<PlayerRankUI>() != nullptr; }, 600, "the ranking window");
  driver.Step(10);
  const engine::Node& name = driver.Find(PathOf("PlayerRankUI", "m_goSelf/m_textName"));
  const auto* text = name.GetComponent<engine::ui::Text>();
  ASSERT_EQ(text->GetText(), "Swift Crane");

  const auto shot = driver.Screenshot("rank-own-row");
  ASSERT_NE(shot, nullptr);
  const glm::vec2 centre = driver.WindowPoint(name);
  // Right of the name's letters, inside the row, on the name's line.
  for (const float dx : {150.0f, 170.0f}) {
    for (const float dy : {-8.0f, 0.0f, 8.0f}) {
      const engine::Color behind =
          engine::FromColor32(shot->Pixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)));
      EXPECT_GE(testing::Contrast(text->GetColor(), behind), 3.0f) << "at " << dx << "," << dy;
    }
  }
}

}  // namespace
}  // namespace LumoGame
