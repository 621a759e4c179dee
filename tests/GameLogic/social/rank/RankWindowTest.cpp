// The ranking window as drawn: the player's own row reads against its highlighted backdrop, and the broadcast
// banner scrolls through a band that the board's name, head row and list leave free.

#include <gtest/gtest.h>

#include "../../windows/WindowTableSupport.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"
#include "GameLogic/social/rank/PlayerRankUI.h"

namespace LumoGame {
namespace {

class RankWindowTest : public testing::UITest {
 protected:
  ~RankWindowTest() override { DropCurPlayerData(); }
};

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

// The world boss's news scrolls while the ranking is open: the banner's strip, dark even between loops, stands over
// none of the board's name button, its head row, its list or the player's own row.
TEST_F(RankWindowTest, TheBroadcastBannerScrollsClearOfTheBoardsHeadAndList) {
  window_table::SampleRole();
  mgr().ShowWindowAsync<PlayerRankUI>([](PlayerRankUI* window) { window->Init(101, true); });
  driver.WaitFor([&] { return mgr().GetWindow<PlayerRankUI>() != nullptr; }, 600, "the ranking window");
  net::CSBroadcastNotifyRes news;
  news.Msg = "The world boss has appeared at Jade Peak!";
  GameEvent::Get<ICommUI>()->ShowGameWorldTip(news);
  driver.WaitFor([&] { return mgr().GetWindow<GameWorldTip>() != nullptr; }, 600, "the banner");
  driver.Step(10);
  const auto rect = [&](const std::string& window, const std::string& node) {
    return engine::ui::RectTransform::Of(driver.Find(PathOf(window, node))).WorldRect();
  };
  const engine::Rect banner = rect("GameWorldTip", "m_tfTipPanel");
  for (const std::string node : {"m_btnRankName", "m_goInfoTitle", "m_goInfo", "m_goSelf"}) {
    const engine::Rect shown = rect("PlayerRankUI", node);
    EXPECT_FALSE(testing::RectsOverlap(banner, shown))
        << "the banner (y " << banner.y << ", h " << banner.h << ") over " << node << " (y " << shown.y << ", h "
        << shown.h << ")";
  }
  driver.Screenshot("rank-with-banner");
}

}  // namespace
}  // namespace LumoGame
