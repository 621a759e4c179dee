// The world boss's lobby as drawn: its fights-left line reads against what lies behind it, the fights' news on the
// broadcast banner scroll clear of the lobby's and its exchange's headings, and its own battle news keeps every line
// in its panel.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UITextChecks.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "WorldBossSamples.h"

namespace LumoGame {
namespace {

class WorldBossLobbyTest : public testing::UITest {
 protected:
  ~WorldBossLobbyTest() override { WorldBossDataMgr::Instance().OnRoleLogout(); }
};

// The line's two colours are its own ("Fights left" dark brown, the count green), so what lies behind them must
// be pale: the lair's backdrop is dark at the edges and brown in the middle.
TEST_F(WorldBossLobbyTest, TheFightsLeftLineReadsAgainstItsBackdrop) {
  testing::FillWorldBoss(2, 1, 0);
  WorldBossMainUI* lobby = Open<WorldBossMainUI>();
  ASSERT_NE(lobby, nullptr);
  driver.Step(30);
  const engine::Node& line = driver.Find(PathOf("WorldBossMainUI", "m_rectContainer/m_textLeftCnt"));
  ASSERT_TRUE(line.ActiveInHierarchy());
  EXPECT_NE(line.GetComponent<engine::ui::Text>()->GetText().find("2/3"), std::string::npos);

  const auto shot = driver.Screenshot("worldboss-lobby-fights-left");
  ASSERT_NE(shot, nullptr);
  const glm::vec2 centre = driver.WindowPoint(line);
  const engine::Color ink[] = {engine::Color{0x64 / 255.0f, 0x4e / 255.0f, 0x3b / 255.0f, 1},
                               engine::Color{0x25 / 255.0f, 0x89 / 255.0f, 0x52 / 255.0f, 1}};
  // The line's box left and right of its centred words, where only the backdrop shows.
  for (const float dx : {-190.0f, -170.0f, 170.0f, 190.0f}) {
    for (const float dy : {-12.0f, 0.0f, 12.0f}) {
      const engine::Color behind =
          engine::FromColor32(shot->Pixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)));
      for (const engine::Color& colour : ink) {
        EXPECT_GE(testing::Contrast(colour, behind), 3.0f) << "at " << dx << "," << dy;
      }
    }
  }
}

// A fight's news scrolls on the banner while the lobby or its reputation exchange is open: the headings, the figures
// and the boss bar stay clear of it.
TEST_F(WorldBossLobbyTest, TheBannersNewsScrollsClearOfTheLobbysAndTheExchangesHeadings) {
  testing::FillWorldBoss(2, 1, 0);
  net::CSBroadcastNotifyRes news;
  news.Msg = "Old Hand dealt 125121 damage to Iron-horn ogre.";
  GameEvent::Get<ICommUI>()->ShowGameWorldTip(news);
  const auto rect = [](const UIWindow& window, std::string_view node) {
    return engine::ui::RectTransform::Of(window.Require(node)).WorldRect();
  };
  WorldBossMainUI* lobby = Open<WorldBossMainUI>();
  ASSERT_NE(lobby, nullptr);
  mgr().ShowWindowAsync<MenPaiExchangeUI>([](MenPaiExchangeUI* window) { window->Init(13); });
  driver.Step(6);
  const GameWorldTip* tip = mgr().GetWindow<GameWorldTip>();
  const MenPaiExchangeUI* exchange = mgr().GetWindow<MenPaiExchangeUI>();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(exchange, nullptr);
  const engine::Rect banner = rect(*tip, "m_tfTipPanel");
  const struct {
    const UIWindow* window;
    std::string_view node;
  } headings[] = {
      {lobby, "m_rectContainer/m_textFixTitle"},
      {lobby, "m_rectContainer/m_textTitle"},
      {lobby, "m_rectContainer/m_textTime"},
      {lobby, "m_rectContainer/m_goBossHp"},
      {exchange, "gongXian"},
      {exchange, "bkg/Image"},
  };
  for (const auto& heading : headings)
    EXPECT_FALSE(testing::RectsOverlap(banner, rect(*heading.window, heading.node))) << heading.node;
}

// A day of fights told in the battle news, each with the longest role name the game allows and the largest damage a
// report can carry: every line wraps inside its width without losing a letter, and the panel, which clips what lies
// beyond it, shows the newest line whole.
TEST_F(WorldBossLobbyTest, TheBattleNewsKeepsItsLongestLinesWholeAndShowsTheNewest) {
  testing::FillWorldBoss(2, 1, 0);
  net::CSBroadcastNotifyRes news{.Type = 4, .Msg = "{0} dealt {1} damage to {2}."};
  news.FormatMsg.Params = {"WWWWWWWWWWWW", "18446744073709551615", "Iron-horn ogre"};
  for (int fight = 0; fight < 12; ++fight) WorldBossDataMgr::Instance().HandBossEvent(news);
  WorldBossMainUI* lobby = Open<WorldBossMainUI>();
  ASSERT_NE(lobby, nullptr);
  driver.Step(10);
  driver.Screenshot("worldboss-lobby-battle-news");
  engine::Node& list = lobby->Require("m_rectContainer/m_tfBattleInfo");
  std::vector<engine::ui::Text*> lines = list.GetComponentsInChildren<engine::ui::Text>(false);
  ASSERT_EQ(lines.size(), 12u);
  for (const engine::ui::Text* line : lines) {
    EXPECT_EQ(line->GetText(), "WWWWWWWWWWWW dealt 18446744073709551615 damage to Iron-horn ogre.");
    EXPECT_TRUE(testing::TextFitsItsRect(*line)) << "a line runs out of its box";
    testing::ExpectReadableCaption(*line, 22, 2);
  }
  engine::Node& panel = *list.Parent();
  EXPECT_NE(panel.GetComponent<engine::ui::RectMask2D>(), nullptr) << "the lines beyond the panel show over the lobby";
  const engine::Rect frame = engine::ui::RectTransform::Of(panel).WorldRect();
  EXPECT_TRUE(testing::RectHolds(frame, engine::ui::RectTransform::Of(lines.back()->GetNode()).WorldRect()))
      << "the newest line is not shown whole";
}

}  // namespace
}  // namespace LumoGame
