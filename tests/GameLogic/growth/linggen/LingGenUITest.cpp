// The spirit root's window over the sample role (the pool at level 2, two metal essences fed, four metal and one
// fire essence held): the pool's level, energy and elements, the power the fed essences give, each soul's use
// against the limit of the pool's level, and a fed essence's push, which redraws the power and the row.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "../horse/GrowthSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/linggen/LingGenUI.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/net/Soul.h"

namespace LumoGame {
namespace {

class LingGenUITest : public testing::UITest {
 protected:
  void SetUp() override {
    testing::FillSpiritRootSamples();
    LingGenUI::Show();
    driver.Step(12);
    ASSERT_NE(mgr().GetWindow<LingGenUI>(), nullptr);
  }
  void TearDown() override { testing::ClearGrowthSamples(); }

  std::string Text(const std::string& node) {
    return driver.Find(PathOf("LingGenUI", "bkg/" + node)).GetComponent<engine::ui::Text>()->GetText();
  }
  // Each shown soul row's essence and its use against the limit, by the essence's name.
  std::map<std::string, std::string> Progress() {
    std::map<std::string, std::string> shown;
    engine::Node& content = driver.Find(PathOf("LingGenUI", "bkg/m_goScrollRect/m_goContent"));
    for (size_t i = 0; i < content.ChildCount(); ++i) {
      engine::Node* row = content.Child(i);
      if (!row->ActiveSelf()) continue;
      auto text = [row](const char* path) { return row->Find(path)->GetComponent<engine::ui::Text>()->GetText(); };
      shown[text("bkg/BaseInfo/m_textName")] = text("bkg/m_itemProgressBar/m_textProgress");
    }
    return shown;
  }
};

TEST_F(LingGenUITest, ThePoolAndThePowerOfItsFedEssencesShowAndAFedEssenceRedrawsThem) {
  EXPECT_EQ(Text("info/m_textLevel"), "Spirit pool Lv.2");
  EXPECT_EQ(Text("info/m_textLingQi"), "Spirit energy 120");
  EXPECT_EQ(Text("info/m_textElements"), "Metal 2   Fire 3");
  EXPECT_EQ(Text("goPower/m_textPower"), "16") << "two essences of health 16, which weighs 0.5";
  const std::map<std::string, std::string> limits = {{"Metal essence", "2/5"}, {"Fire essence", "0/5"}};
  EXPECT_EQ(Progress(), limits) << "the pool's level 2 allows five of each";

  SoulSys::Instance().GetDataMgr().OnNotifySoulData(
      {.IsTotal = 0, .SoulList = {{.SoulID = 301, .SoulType = 3, .Level = 1, .UsedItemCnt = 3}}});
  driver.Step(3);
  EXPECT_EQ(Text("goPower/m_textPower"), "24");
  EXPECT_EQ(Progress().at("Metal essence"), "3/5");
  EXPECT_EQ(LingGenUI::SoulsFight(), 24u);
}

}  // namespace
}  // namespace LumoGame
