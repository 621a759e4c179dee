// Pets outside the pet window: another player's pets in their model and as item cells with their tips, and the
// spirit that floats beside a model in a window.

#include <gtest/gtest.h>

#include <memory>

#include "../spirit/SpiritSamples.h"
#include "../ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/equipment/EquipItem.h"
#include "GameLogic/pet/ChongWuInfo.h"
#include "GameLogic/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/pet/ChongWuItem.h"
#include "GameLogic/pet/SelectChongWuFightUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerPetData.h"
#include "GameLogic/playerinfo/OtherPlayerData.h"
#include "GameLogic/spirit/SpiritUI.h"
#include "GameLogic/uimodel/UIActorModel.h"
#include "GameLogic/uimodel/UIActorWidget.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/RoleDetail.h"
#include "PetSamples.h"
#include "Support/Ref.h"

namespace LumoGame {
namespace {

class PetWindowTest : public testing::UITest {
 protected:
  void TearDown() override { DropCurPlayerData(); }
};

TEST_F(PetWindowTest, AnotherPlayersPetsAreKeptOncePerPetInTheirOwnModel) {
  OtherPlayerData other;
  net::CSPublicRoleData data;
  data.PetData.PetList = {{.PetID = 2, .Quality = 1, .Level = 4},
                          {.PetID = 1, .Quality = 1, .Level = 7, .HuanHuaID = 6, .HuanHuaList = {6}},
                          {.PetID = 2, .Quality = 2, .Level = 5}};
  other.ProcessRoleData(data);
  const auto pets = other.PetData().GetAllPetInfos();
  ASSERT_EQ(pets.size(), 2u);
  EXPECT_EQ(pets[0]->PetID(), 1u);
  EXPECT_EQ(pets[1]->Level(), 5u);  // the later entry of the tiger updated the same pet
  ASSERT_NE(other.PetData().GetPetInfoByGid(1), nullptr);
  EXPECT_EQ(other.PetData().GetPetInfoByGid(1)->HuanHuaId(), 6u);
  EXPECT_EQ(other.PetData().GetPetInfoByGid(3), nullptr);
}

// The cell keeps its pet after the viewed player's model has gone; its tips show the model of the worn skin.
TEST_F(PetWindowTest, APetCellShowsItsLevelAndOpensItsTipsWithTheWornSkin) {
  testing::FillPetSamples();
  auto pet = std::make_shared<ChongWuInfo>(1);
  pet->Update({.PetID = 1, .Quality = 1, .Level = 7, .HuanHuaID = 6, .HuanHuaList = {6}});
  auto* host = Open<SelectChongWuFightUI>();
  ASSERT_NE(host, nullptr);
  auto* cell = host->CreateWidgetByType<ChongWuItem>(host->transform(), true);
  ASSERT_NE(cell, nullptr);
  cell->Init(pet);
  pet.reset();
  engine::Transform* num = cell->transform()->GetChild(0)->Find("m_textNum");  // the item cell comes first
  ASSERT_NE(num, nullptr);
  EXPECT_EQ(num->GetNode().GetComponent<engine::ui::Text>()->GetText(), "Lv7");
  TapAt(driver.WindowPoint(*cell->gameObject()));
  driver.Step(10);
  auto* tips = mgr().GetWindow<ChongWuInfoTipsUI>();
  ASSERT_NE(tips, nullptr);
  EXPECT_NE(driver.Find(PathOf("ChongWuInfoTipsUI", "bg1/m_textName"))
                .GetComponent<engine::ui::Text>()
                ->GetText()
                .find("Dusk bat"),
            std::string::npos);
  EXPECT_FALSE(driver.Find(PathOf("ChongWuInfoTipsUI", "bg1/m_btnUse")).ActiveSelf());
}

TEST_F(PetWindowTest, TheSelectedSpiritFloatsBesideTheModelAndGoesWithAnotherSelection) {
  testing::FillSpiritSamples();
  auto* window = Open<SpiritUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(5);
  UIActorModel* model = window->ModelWidget()->UIActor();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->SpiritID(), window->CurSelectSpiritId());
  ASSERT_NE(model->SpiritGo(), nullptr);
  lumo::Ref<engine::Node> first(model->SpiritGo());
  model->SetSpiritID(0);
  driver.Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(model->SpiritGo(), nullptr);
}

}  // namespace
}  // namespace LumoGame
