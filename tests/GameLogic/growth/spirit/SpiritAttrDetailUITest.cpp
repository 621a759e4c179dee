// The spirit attribute window on the sample spirits: the level, star and formation groups, their total and the
// power, and following the spirit window's selection.

#include "GameLogic/growth/spirit/SpiritAttrDetailUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../FeatureTables.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "SpiritSamples.h"

namespace LumoGame {
namespace {

class SpiritAttrDetailUITest : public testing::UITest {
 protected:
  static void SetUpTestSuite() { test::LoadBuiltLevelTables(); }
  SpiritAttrDetailUITest() { testing::FillSpiritSamples(); }
  ~SpiritAttrDetailUITest() override { DropCurPlayerData(); }

  SpiritAttrDetailUI& Open(uint32_t spiritId) {
    mgr().ShowWindowAsync<SpiritAttrDetailUI>([spiritId](SpiritAttrDetailUI* w) { w->RefreshCurSpiritInfo(spiritId); });
    driver.Step(4);
    return *mgr().GetWindow<SpiritAttrDetailUI>();
  }
  // The shown rows of a group as "name value".
  static std::vector<std::string> Rows(SpiritAttrDetailUI& window, std::string_view grid) {
    std::vector<std::string> rows;
    engine::Transform& list = window.Require(grid).GetTransform();
    for (size_t i = 0; i < list.ChildCount(); ++i) {
      engine::Node& row = list.GetChild(i)->GetNode();
      if (!row.ActiveSelf()) continue;
      rows.push_back(row.Find("m_textName")->GetComponent<engine::ui::Text>()->GetText() + " " +
                     row.Find("m_textValue")->GetComponent<engine::ui::Text>()->GetText());
    }
    return rows;
  }
  static std::string Power(SpiritAttrDetailUI& window) {
    return window.Require("goPower/imgPowerBg/m_textPower").GetComponent<engine::ui::Text>()->GetText();
  }
};

using Lines = std::vector<std::string>;

TEST_F(SpiritAttrDetailUITest, TheFightingSpiritAddsItsLevelStarsAndFormationsIntoOneTotal) {
  SpiritAttrDetailUI& window = Open(1);
  // Vigour counts from its base of 100; the crit share is a percentage.
  EXPECT_EQ(Rows(window, "m_gridLvAttr"), (Lines{"Attack 90", "Vigour 20", "Critical chance 5.00 %"}));
  // Star shares of the role's 5000 damage and 800 health.
  EXPECT_EQ(Rows(window, "m_gridStepAttr"), (Lines{"Damage 750", "Health 80"}));
  // Only the complete formation passes on: half the crane's and the hare's level attributes, and 5 % of damage.
  EXPECT_EQ(Rows(window, "m_gridFormatAttr"), (Lines{"Guard 20", "Armour 12", "Attack 40", "Damage 250"}));
  EXPECT_EQ(Rows(window, "m_gridAllAttr"), (Lines{"Attack 130", "Vigour 20", "Critical chance 5.00 %", "Damage 1000",
                                                  "Health 80", "Guard 20", "Armour 12"}));
  // Damage weighs 2 and health 0.5: 210.05 + (1500 + 40) + (20 + 12.5 + 40 + 500).
  EXPECT_EQ(Power(window), "2322");
}

TEST_F(SpiritAttrDetailUITest, AnotherSpiritHasNoFormationRowsUntilTheSelectionMovesToTheFightingOne) {
  SpiritAttrDetailUI& window = Open(2);
  EXPECT_EQ(Rows(window, "m_gridLvAttr"), (Lines{"Guard 40", "Armour 25"}));
  EXPECT_EQ(Rows(window, "m_gridStepAttr"), (Lines{"Health 80"}));
  EXPECT_TRUE(Rows(window, "m_gridFormatAttr").empty());
  EXPECT_EQ(Rows(window, "m_gridAllAttr"), (Lines{"Guard 40", "Armour 25", "Health 80"}));

  GameEvent::Get<ISpiritUI>()->SetCurSelectSpirit(99);  // not held: nothing changes
  EXPECT_EQ(Rows(window, "m_gridAllAttr"), (Lines{"Guard 40", "Armour 25", "Health 80"}));
  GameEvent::Get<ISpiritUI>()->SetCurSelectSpirit(1);
  driver.Step(2);
  EXPECT_EQ(Rows(window, "m_gridFormatAttr").size(), 4u);
  EXPECT_EQ(Rows(window, "m_gridAllAttr").front(), "Attack 130");  // rebuilt, not added to the crane's
}

TEST(SpiritDataTest, AFullPushListsOwnedSpiritsFirstAndTheRestAtLevelOneAndStarOne) {
  test::LoadBuiltLevelTables();
  PlayerData& player = CreateCurPlayerData();
  SpiritData& spirits = player.SpiritData();
  spirits.UpdateSpiritData({.IsAll = 1,
                            .SpiritList = {{.SpiritID = 3, .Level = 1, .StarLevel = 1},
                                           {.SpiritID = 1, .IsWear = 1, .Level = 2, .StarLevel = 1}}});
  std::vector<uint32_t> order;
  for (const auto& info : spirits.GetSpiritInfos()) order.push_back(info->SpiritId());
  EXPECT_EQ(order, (std::vector<uint32_t>{3, 1, 2}));
  const SpiritInfo& crane = *spirits.GetSpiritInfo(2);
  EXPECT_FALSE(crane.IsActive());
  EXPECT_EQ(crane.Level(), 1u);
  EXPECT_EQ(crane.StarLv(), 1u);
  EXPECT_EQ(spirits.GetFightingSpiritId(), 1u);

  spirits.UpdateSpiritData({.SpiritList = {{.SpiritID = 2, .Level = 1, .StarLevel = 1}}});  // now owned
  EXPECT_EQ(spirits.GetSpiritInfos().size(), 3u);
  EXPECT_TRUE(spirits.GetSpiritInfo(2)->IsActive());
  // One spirit may fight and the fox does.
  EXPECT_FALSE(spirits.CheckSpiritCanFight(spirits.GetSpiritInfo(2)));
  SpiritData::SortSpiritUI(spirits.GetSpiritInfos());
  EXPECT_EQ(spirits.GetSpiritInfos().front()->SpiritId(), 1u);

  spirits.UpdateSpiritSkillBagDAta({.SkillList = {{.SkillID = 7, .Level = 2}}, .DelSkillList = {{.SkillID = 7}}});
  EXPECT_EQ(spirits.GetSpiritSkillBagEntry(7), nullptr);
  DropCurPlayerData();
}

}  // namespace
}  // namespace LumoGame
