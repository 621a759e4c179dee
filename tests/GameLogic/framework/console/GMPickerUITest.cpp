// The equipment picker offers the pieces of the item table, each by its name.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameLogic/framework/console/GMPickerUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {
namespace {

class GMPickerUITest : public testing::UITest {};

TEST_F(GMPickerUITest, TheEquipmentPickerListsOnlyNamedPiecesAndNeverTheEmptyWeapon) {
  auto* picker = mgr().ShowWindow<GMEquipUI>();
  driver.Step(2);
  ASSERT_NE(picker, nullptr);
  std::vector<uint32_t> ids;
  for (const GMPickerRow* row : picker->Shown()) {
    ids.push_back(row->id);
    const ResDef::EquipConfig* cfg = ItemConfigMgr::Instance().GetEquipCfg(row->id);
    ASSERT_NE(cfg, nullptr) << row->id;
    EXPECT_FALSE(row->name.empty()) << row->id;
    EXPECT_EQ(row->name, cfg->Name);
  }
  // The battle's weapon rows share the table: 0 stands for no weapon, 5001 and 5002 are a new role's.
  for (uint32_t battleOnly : {0u, 5001u, 5002u}) {
    EXPECT_EQ(std::count(ids.begin(), ids.end(), battleOnly), 0) << battleOnly;
  }
  EXPECT_EQ(ids.front(), 5201u);
  picker->Search("Jade");
  ASSERT_EQ(picker->Shown().size(), 1u);
  EXPECT_EQ(picker->Shown().front()->id, 5202u);
}

}  // namespace
}  // namespace LumoGame
