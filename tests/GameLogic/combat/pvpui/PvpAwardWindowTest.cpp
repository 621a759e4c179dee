// The arena's season reward window on sample data: the season-end page names each division beside its badge.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/pvpui/PvpAwardUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/net/Pvp.h"
#include "PvpSamples.h"

namespace LumoGame {
namespace {

class PvpAwardWindowTest : public testing::UITest {
 protected:
  ~PvpAwardWindowTest() override { PvpDataMgr::Instance().OnRoleLogout(); }
};

// The season-end page lists what each division earns when the season ends: a row shows the division's badge, its
// name and its rewards, the player's own division marked.
TEST_F(PvpAwardWindowTest, TheSeasonEndRowsNameTheirDivisions) {
  testing::FillPvpSampleStanding();
  IPvpUI_Event::ShowWulinMengZhuAwardUI.Send();
  driver.WaitFor([&] { return mgr().GetWindow<PvpAwardUI>() != nullptr; }, 600, "the season rewards");
  driver.Step(3);
  mgr().GetWindow<PvpAwardUI>()->PageMgr()->SwichPage(static_cast<int32_t>(PvpAwardUIType::eSaijiAward));
  driver.Step(10);
  driver.Screenshot("pvp-season-end-rewards");
  PvpAwardShowPageUI* page = nullptr;
  ASSERT_TRUE(mgr().GetWindow<PvpAwardUI>()->PageMgr()->TryGetChildPage(page));
  ASSERT_EQ(page->Rows().size(), 5u);
  for (size_t i = 0; i < page->Rows().size(); ++i) {
    const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(static_cast<int32_t>(i + 1));
    ASSERT_NE(division, nullptr);
    engine::Node* name = page->Rows()[i]->gameObject()->FindByName("m_textDuanwei");
    ASSERT_NE(name, nullptr) << "row " << i << " has no name";
    EXPECT_TRUE(name->ActiveInHierarchy());
    EXPECT_EQ(name->GetComponent<engine::ui::Text>()->GetText(), division->Name);
  }
  // The longest name, the top division's, still reads beside the others.
  net::CSPvpAwardDivisionCfgEntry top{.DivisionID = 6};
  page->Rows().front()->SetData(top);
  driver.Step(2);
  testing::ExpectReadableCaption(
      *page->Rows().front()->gameObject()->FindByName("m_textDuanwei")->GetComponent<engine::ui::Text>(), 18, 1);
}

}  // namespace
}  // namespace LumoGame
