// The arena's season reward window on sample data: the season-end page names each division beside its badge and
// tags the player's own clear of both.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/pvpui/PvpAwardUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UITextChecks.h"
#include "GameProto/net/Pvp.h"
#include "PvpSamples.h"

namespace LumoGame {
namespace {

class PvpAwardWindowTest : public testing::UITest {
 protected:
  ~PvpAwardWindowTest() override { PvpDataMgr::Instance().OnRoleLogout(); }

  // The season rewards of the sample standing, on their season-end page; null when the page is not there.
  PvpAwardShowPageUI* OpenSeasonEndPage() {
    testing::FillPvpSampleStanding();
    IPvpUI_Event::ShowWulinMengZhuAwardUI.Send();
    driver.WaitFor([&] { return mgr().GetWindow<PvpAwardUI>() != nullptr; }, 600, "the season rewards");
    driver.Step(3);
    mgr().GetWindow<PvpAwardUI>()->PageMgr()->SwichPage(static_cast<int32_t>(PvpAwardUIType::eSaijiAward));
    driver.Step(10);
    PvpAwardShowPageUI* page = nullptr;
    mgr().GetWindow<PvpAwardUI>()->PageMgr()->TryGetChildPage(page);
    return page;
  }
};

// The season-end page lists what each division earns when the season ends: a row shows the division's badge, its
// name and its rewards, the player's own division marked.
TEST_F(PvpAwardWindowTest, TheSeasonEndRowsNameTheirDivisions) {
  PvpAwardShowPageUI* page = OpenSeasonEndPage();
  driver.Screenshot("pvp-season-end-rewards");
  ASSERT_NE(page, nullptr);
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

// The "Yours" tag stands in its row's icon column above the badge: it covers neither the badge nor the name, in
// the player's own row (the sample's Silver) as in every other, where it shows when that division is the player's.
TEST_F(PvpAwardWindowTest, TheOwnDivisionsTagCoversNeitherItsBadgeNorItsName) {
  PvpAwardShowPageUI* page = OpenSeasonEndPage();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->Rows().empty());
  int tagged = 0;
  for (size_t i = 0; i < page->Rows().size(); ++i) {
    engine::Node& row = *page->Rows()[i]->gameObject();
    auto rect = [&](const char* name) {
      engine::Node* node = row.FindByName(name);
      EXPECT_NE(node, nullptr) << name;
      return node != nullptr ? engine::ui::RectTransform::Of(*node).WorldRect() : engine::Rect{};
    };
    const engine::Rect tag = rect("m_goCurDuanwei");
    EXPECT_FALSE(testing::RectsOverlap(tag, rect("m_imgDuanwei"))) << "row " << i << ": the tag covers the badge";
    EXPECT_FALSE(testing::RectsOverlap(tag, rect("m_textDuanwei"))) << "row " << i << ": the tag covers the name";
    const engine::Rect frame = engine::ui::RectTransform::Of(row).WorldRect();
    EXPECT_TRUE(testing::RectHolds(frame, tag)) << "row " << i << ": the tag leaves its row";
    tagged += row.FindByName("m_goCurDuanwei")->ActiveInHierarchy() ? 1 : 0;
  }
  EXPECT_EQ(tagged, 1);
}

}  // namespace
}  // namespace LumoGame
