// The growth features' pictures: each button of the role page's strip draws the picture of the feature it opens,
// and each mount and wing skin a picture of its own, none the feature's.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"

namespace LumoGame {
namespace {

// Registers a picture for its owner; false when another owner has it already.
bool OwnPicture(std::map<std::string, std::string>& owners, const std::string& picture, const std::string& owner) {
  const auto [found, added] = owners.try_emplace(picture, owner);
  if (!added) ADD_FAILURE() << owner << " draws " << picture << " as " << found->second << " does";
  return added;
}

TEST(GrowthArt, EveryGrowthButtonHasAPictureOfItsOwn) {
  std::map<std::string, std::string> owners;
  for (int32_t i = 0; i < static_cast<int32_t>(EquipBtnType::Max); ++i) {
    const uint32_t func = EquipBtnFunc(static_cast<EquipBtnType>(i));
    const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(func);
    ASSERT_NE(row, nullptr) << "feature " << func << " has no opening row";
    EXPECT_FALSE(row->FuncIcon.empty()) << row->FuncName;
    OwnPicture(owners, row->FuncIcon, row->FuncName);
  }
  EXPECT_EQ(EquipBtnFunc(EquipBtnType::Max), 0u);
}

TEST(GrowthArt, EveryMountAndWingSkinHasAPictureOfItsOwn) {
  std::map<std::string, std::string> owners;
  for (const uint32_t func : {EquipBtnFunc(EquipBtnType::Horse), EquipBtnFunc(EquipBtnType::Wing)}) {
    const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(func);
    ASSERT_NE(row, nullptr);
    OwnPicture(owners, row->FuncIcon, row->FuncName);
  }
  for (const uint32_t skin : {811u, 812u, 821u, 822u}) {
    const auto* row = ItemConfigMgr::Instance().GetFashionConfig(skin);
    ASSERT_NE(row, nullptr) << skin;
    OwnPicture(owners, row->IconMale, row->Name);
  }
}

}  // namespace
}  // namespace LumoGame
