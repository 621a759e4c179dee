// The growth features' pictures: each button of the role page's strip draws the picture of the feature it opens,
// each mount and wing skin a picture of its own, none the feature's, and so does each pet, the summons' line and
// each sample equipment piece; read by their pixels, no strip button looks like a line of the role page's "More"
// list.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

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
  // The mount skins of the stages and of the wardrobe.
  for (const uint32_t skin : {802u, 811u, 812u, 821u, 822u}) {
    const auto* row = ItemConfigMgr::Instance().GetFashionConfig(skin);
    ASSERT_NE(row, nullptr) << skin;
    OwnPicture(owners, row->IconMale, row->Name);
  }
}

TEST(GrowthArt, EveryPetAndTheSummonsHaveAPictureOfTheirOwn) {
  std::map<std::string, std::string> owners;
  const auto* pets = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(EquipBtnFunc(EquipBtnType::Pet));
  ASSERT_NE(pets, nullptr);
  OwnPicture(owners, pets->FuncIcon, pets->FuncName);
  const auto summons = std::find_if(RoleMoreUI::Entries().begin(), RoleMoreUI::Entries().end(),
                                    [](const auto& entry) { return entry.name == TextDefine::ID_LABEL_SUMMON_TITLE; });
  ASSERT_NE(summons, RoleMoreUI::Entries().end());
  OwnPicture(owners, summons->icon, "the summons");
  // The dusk bat, the hawk to catch and the night bat of the statistics; the stripe tiger is the pets' own picture.
  for (const uint32_t petId : {1u, 3u, 91u}) {
    const auto* pet = ActorConfigs::GetPetBaseConfig(petId);
    ASSERT_NE(pet, nullptr) << petId;
    OwnPicture(owners, pet->Icon, pet->PetName);
  }
}

// A wing skin dresses the hero in wings of its own: each skin names a model of its own, drawn from a file of its own.
TEST(GrowthArt, EveryWingSkinHasAModelOfItsOwn) {
  std::map<std::string, uint32_t> files;
  for (const uint32_t skin : {821u, 822u}) {
    const uint32_t modelId = ActorConfigs::GetWingModelCfgByFashionID(skin);
    const auto* model = ActorConfigs::GetModelConfig(modelId);
    ASSERT_NE(model, nullptr) << "skin " << skin << " names model " << modelId;
    const auto [at, fresh] = files.emplace(model->ModelFile, skin);
    EXPECT_TRUE(fresh) << "skins " << at->second << " and " << skin << " both draw " << model->ModelFile;
  }
}

TEST(GrowthArt, EverySampleEquipmentPieceHasAPictureOfItsOwn) {
  std::map<std::string, std::string> owners;
  for (const uint32_t piece : {5201u, 5202u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
    const auto* row = ItemConfigMgr::Instance().GetEquipCfg(piece);
    ASSERT_NE(row, nullptr) << piece;
    OwnPicture(owners, row->Icon, row->Name);
  }
}

using RolePageArtTest = testing::UITest;

TEST_F(RolePageArtTest, NoStripButtonDrawsThePictureOfAMoreLineOrOfAnotherButton) {
  engine::ui::Image& image = world.CreateNode("icon").AddComponent<engine::ui::Image>();
  std::map<std::vector<uint32_t>, std::string> owners;
  const auto own = [&](const std::string& sprite, const std::string& owner) {
    ASSERT_TRUE(UICommonCfg::SetSprite(image, sprite)) << owner << ": " << sprite;
    ASSERT_NE(image.GetSprite(), nullptr) << owner;
    const auto [found, added] = owners.try_emplace(testing::PictureOf(*image.GetSprite()), owner);
    EXPECT_TRUE(added) << owner << " (" << sprite << ") draws the picture of " << found->second;
  };
  for (int32_t i = 0; i < static_cast<int32_t>(EquipBtnType::Max); ++i) {
    const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(EquipBtnFunc(static_cast<EquipBtnType>(i)));
    ASSERT_NE(row, nullptr);
    own(row->FuncIcon, row->FuncName);
  }
  for (const RoleMoreUI::Entry& entry : RoleMoreUI::Entries()) {
    own(entry.icon, "the More line " + G::R(entry.name));
  }
}

// The strip's buttons are narrow: a long feature name ("Hero Chronicle") goes on two lines at a readable size.
TEST_F(RolePageArtTest, EveryStripCaptionReadsInWholeWords) {
  engine::Node& page = library().Instantiate("EquipPage");
  auto& caption =
      *engine::tpl::FindNode(page, "topNode/m_hlayBtns/m_itemFuncBtn/m_textFunc").GetComponent<engine::ui::Text>();
  for (int32_t i = 0; i < static_cast<int32_t>(EquipBtnType::Max); ++i) {
    const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(EquipBtnFunc(static_cast<EquipBtnType>(i)));
    ASSERT_NE(row, nullptr);
    caption.SetText(row->FuncName);
    testing::ExpectReadableCaption(caption, 18, 2);
  }
}

}  // namespace
}  // namespace LumoGame
