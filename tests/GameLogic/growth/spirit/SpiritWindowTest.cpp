// The spirit window over the sample spirits: the row's pages and arrows, and the name block of the selection.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "SpiritSamples.h"

namespace LumoGame {
namespace {

// Each test makes its own player and then opens the window on it; TearDown drops that player so
// the next test starts without one.
class SpiritWindowTest : public testing::UITest {
 protected:
  // The sample spirits and `extra` owned spirits more, which have no table rows.
  SpiritUI* OpenWith(uint32_t extra) {
    // The samples leave three spirits in the list, the fox, the crane and the unowned hare, so
    // `extra` 6 makes nine.
    testing::FillSpiritSamples();
    // A reference to the live list: the additions must be in it before the window opens below and
    // builds its row.
    auto& list = CurPlayerData()->SpiritData().GetSpiritInfos();
    for (uint32_t i = 0; i < extra; ++i) {
      auto info = std::make_shared<SpiritInfo>();
      // Ids from 10 up keep clear of the sample spirits 1 to 3.
      info->UpdateInfo(net::CSSpiritEntry{.SpiritID = 10 + i, .Level = 1, .StarLevel = 1});
      list.push_back(info);
    }
    return Open<SpiritUI>();
  }
  void TearDown() override { DropCurPlayerData(); }

  std::string Text(const std::string& node) {
    return driver.Find(PathOf("SpiritUI", node)).GetComponent<engine::ui::Text>()->GetText();
  }
  bool Active(const std::string& node) { return driver.Find(PathOf("SpiritUI", node)).ActiveInHierarchy(); }
  float BarValue() {
    return driver.Find(PathOf("SpiritUI", "m_rectContainer/tfItem/ScrollRect/ScrollBar"))
        .GetComponent<engine::ui::Scrollbar>()
        ->Value();
  }
};

TEST_F(SpiritWindowTest, NineSpiritsMakeThreePagesAndTheRightArrowStopsAtTheLast) {
  SpiritUI* window = OpenWith(6);
  ASSERT_NE(window, nullptr);
  // Four spirits fill a page, so nine need three: 4 + 4 + 1.
  EXPECT_EQ(window->MaxPageIdx(), 3);
  EXPECT_TRUE(Active("m_rectContainer/tfItem/m_btnLeft"));
  EXPECT_TRUE(Active("m_rectContainer/tfItem/m_btnRight"));
  // Two taps lead from the first page to the third. The third tap must change nothing.
  for (int i = 0; i < 3; ++i) {
    driver.Tap(PathOf("SpiritUI", "m_rectContainer/tfItem/m_btnRight"));
    driver.Step(2);
  }
  EXPECT_EQ(window->CurPageIdx(), 3);
  EXPECT_FLOAT_EQ(BarValue(), 1.0f);
  driver.Tap(PathOf("SpiritUI", "m_rectContainer/tfItem/m_btnLeft"));
  driver.Step(2);
  EXPECT_EQ(window->CurPageIdx(), 2);
  // Nine items have the indexes 0 to 8, so 9 must give false instead of reading beyond the list.
  EXPECT_FALSE(window->GetItemRedState(9));  // past the row
}

TEST_F(SpiritWindowTest, FourSpiritsOrFewerHideTheArrowsAndTheFightingSpiritLeads) {
  // Three samples and one more make four, the most that fit on a single page.
  SpiritUI* window = OpenWith(1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MaxPageIdx(), 1);
  EXPECT_FALSE(Active("m_rectContainer/tfItem/m_btnLeft"));
  EXPECT_FALSE(Active("m_rectContainer/tfItem/m_btnRight"));
  EXPECT_EQ(window->CurSelectSpiritId(), 1u);  // the fox fights, so it is listed and chosen first
  EXPECT_EQ(Text("m_rectContainer/m_rectName/m_textName"), "Jade fox");
  EXPECT_EQ(Text("m_rectContainer/m_rectName/m_textLv"), "LV.2");
  EXPECT_EQ(Text("m_rectContainer/m_rectName/m_textStep"), "Second star");
  EXPECT_NE(Text("m_rectContainer/m_rectFightLayout/m_textFight"), "0");
}

}  // namespace
}  // namespace LumoGame
