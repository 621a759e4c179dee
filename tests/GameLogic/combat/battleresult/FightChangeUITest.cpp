// The fight-value banner shows at once over whatever window is open, and is only a banner: a tap on it lands on the
// window under it, and the back key closes that window, not the banner.

#include "GameLogic/combat/battleresult/FightChangeUI.h"

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template BannerUnderUI +Canvas
  m_imgUnder stack +Image color=#336655
)";

class BannerUnderUI : public UIWindow {
 public:
  static constexpr const char* kName = "BannerUnderUI";
};

class FightChangeUITest : public testing::UITest {
 protected:
  FightChangeUI* ShowBannerOverAWindow() {
    AddTemplatesOnce(kTemplates, "FightChangeUITest");
    mgr().ShowWindow<BannerUnderUI>();
    mgr().ShowWindowAsync<FightChangeUI>([](FightChangeUI* banner) { banner->ShowFight(17446, 17456); });
    driver.Step(3);
    return mgr().GetWindow<FightChangeUI>();
  }
  std::string HitName(const engine::Node& node) {
    const glm::vec2 point = driver.WindowPoint(node);
    engine::ui::Graphic* hit = engine::ui::EventSystem::Current().Raycast(
        {point.x, static_cast<float>(engine::ui::UiScreen::Size().y) - point.y});
    return hit == nullptr ? "nothing" : hit->GetNode().Name();
  }
};

TEST_F(FightChangeUITest, ATapOnTheBannerLandsOnTheWindowUnderIt) {
  FightChangeUI* banner = ShowBannerOverAWindow();
  ASSERT_NE(banner, nullptr);
  EXPECT_GT(banner->SortingOrder(), mgr().GetWindow<BannerUnderUI>()->SortingOrder()) << "shown over the window";
  for (const char* part : {"m_goNode", "m_goNode/TextNode/m_textCur", "m_goNode/m_goAdd/m_textAdd"}) {
    EXPECT_EQ(HitName(banner->Require(part)), "m_imgUnder") << part;
  }
}

TEST_F(FightChangeUITest, TheBackKeyClosesTheWindowUnderTheBanner) {
  testing::DesktopScope desktop;  // the back key closes windows on the desktop
  ASSERT_NE(ShowBannerOverAWindow(), nullptr);
  EXPECT_TRUE(LoginSys::Instance().CheckCloseCurTopUIWindow());
  driver.Step(2);
  EXPECT_FALSE(mgr().CheckWindowValid<BannerUnderUI>());
  EXPECT_TRUE(mgr().CheckWindowValid<FightChangeUI>()) << "the banner runs its two seconds";
}

}  // namespace
}  // namespace LumoGame
