// Pets outside the pet window: another player's pets in their model and as item cells with their tips, and the
// spirit that floats beside a model in a window.

#include <gtest/gtest.h>

#include <memory>

#include "../../framework/ui/UITestSupport.h"
#include "../spirit/SpiritSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerPetData.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/pet/ChongWuItem.h"
#include "GameLogic/growth/pet/SelectChongWuFightUI.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/RoleDetail.h"
#include "PetSamples.h"
#include "Support/Ref.h"

namespace LumoGame {
namespace {

class PetWindowTest : public testing::UITest {
 protected:
  // There is no matching SetUp: a test that needs the role fills the samples itself, while the
  // clearing is the same for all.
  void TearDown() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // Another player's detail, of a player with these pets.
  PlayerDetailUI* OpenDetail(const std::vector<net::CSPetEntry>& pets) {
    // Builds the role data as a server reply would bring it and hands the window a player model
    // made from it. The result is null when the window did not open, so callers assert on it
    // first.
    net::CSPublicRoleData role;
    role.BaseData = {.RoleID = 900002, .WorldID = 1, .RoleName = "Jade Lotus", .BodyType = 2, .Level = 24};
    role.PetData.PetList = pets;
    auto other = std::make_shared<OtherPlayerData>();
    other->ProcessRoleData(role);
    auto* window = Open<PlayerDetailUI>();
    if (window != nullptr) window->Init(other);
    return window;
  }
};

TEST_F(PetWindowTest, AnotherPlayersPetsAreKeptOncePerPetInTheirOwnModel) {
  OtherPlayerData other;
  net::CSPublicRoleData data;
  // Three entries name two pets, out of order. The list comes back by ascending id, with the bat
  // first and the tiger once.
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
  // A pet that was not sent gives null here, unlike the role's own manager, which also has a state
  // for pets not owned.
  EXPECT_EQ(other.PetData().GetPetInfoByGid(3), nullptr);
}

// The cell keeps its pet after the viewed player's model has gone; its tips show the model of the worn skin.
TEST_F(PetWindowTest, APetCellShowsItsLevelAndOpensItsTipsWithTheWornSkin) {
  testing::FillPetSamples();
  auto pet = std::make_shared<ChongWuInfo>(1);
  // Level 7 and skin 6 differ from the role's own bat, which is level 30 and wears no skin, so the
  // cell's text tells which of the two is shown.
  pet->Update({.PetID = 1, .Quality = 1, .Level = 7, .HuanHuaID = 6, .HuanHuaList = {6}});
  // The window serves only as a parent for the cell, which needs an open window to be drawn and
  // tapped in.
  auto* host = Open<SelectChongWuFightUI>();
  ASSERT_NE(host, nullptr);
  auto* cell = host->CreateWidgetByType<ChongWuItem>(host->transform(), true);
  ASSERT_NE(cell, nullptr);
  cell->Init(pet);
  // Gives up the test's share before the cell is read and tapped. A cell that held a plain pointer
  // would be left with a dead one.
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

// The push field Quality carries the step and not the grade, hence the parameter's name; the grade
// follows from the step through the tables.
std::shared_ptr<ChongWuInfo> OwnedPet(uint32_t id, uint32_t step, uint32_t level) {
  auto pet = std::make_shared<ChongWuInfo>(id);
  pet->Update({.PetID = id, .Quality = step, .Level = level});
  return pet;
}

// Steps 1, 2 and 3 are the grades green, blue and purple for every sample pet.
TEST_F(PetWindowTest, AnotherPlayersPetsListByGradeThenLevelThenId) {
  const auto sorted = SortedDetailPets(
      {OwnedPet(1, 2, 12), OwnedPet(3, 1, 40), OwnedPet(2, 2, 12), OwnedPet(2, 3, 5), OwnedPet(1, 2, 20)});
  std::vector<std::pair<uint32_t, uint32_t>> order;
  for (const auto& pet : sorted) order.emplace_back(pet->PetID(), pet->Level());
  // The purple tiger leads in spite of its level 5. Of the three blue pets level 20 comes first,
  // and the two at level 12 go by id. The green hawk is last although its level 40 is the highest.
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {{2, 5}, {1, 20}, {1, 12}, {2, 12}, {3, 40}};
  EXPECT_EQ(order, expected);
}

// Reads the levels in the order shown. A cell without a number adds an empty string, so it still
// counts and makes a comparison fail.
std::vector<std::string> PetCellLevels(const PlayerDetailUI& window) {
  std::vector<std::string> levels;
  const engine::Transform& cells = window.Require("m_tfChongWuContent").GetTransform();
  for (size_t i = 0; i < cells.ChildCount(); ++i) {
    const engine::Transform* num = cells.GetChild(i)->GetChild(0)->Find("m_textNum");  // the item cell comes first
    levels.push_back(num == nullptr ? "" : num->GetNode().GetComponent<engine::ui::Text>()->GetText());
  }
  return levels;
}

TEST_F(PetWindowTest, TheDetailShowsAnotherPlayersPetsBestFirstAndHidesTheSectionWithout) {
  testing::FillPetSamples();
  PlayerDetailUI* window =
      OpenDetail({{.PetID = 1, .Quality = 1, .Level = 30}, {.PetID = 2, .Quality = 2, .Level = 12}});
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  EXPECT_TRUE(window->Require("m_tfChongWu").ActiveInHierarchy());
  EXPECT_EQ(PetCellLevels(*window), (std::vector<std::string>{"Lv12", "Lv30"}))
      << "the blue tiger before the green bat";
  // The first window is closed and given steps to go, so the second detail starts without its
  // cells.
  window->Close();
  driver.Step(3);

  window = OpenDetail({});
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  EXPECT_FALSE(window->Require("m_tfChongWu").ActiveSelf());
  // Hiding the section is not enough: no cell may have been made for it either.
  EXPECT_TRUE(PetCellLevels(*window).empty());
}

// The power of the fighting pet is not told for another player, so the row stays hidden until there is some.
TEST_F(PetWindowTest, TheDetailsPetPowerRowShowsOnlyWithPower) {
  PlayerDetailUI* window = OpenDetail({{.PetID = 1, .Quality = 1, .Level = 30}});
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  PlayerDetailAttrItem* row = window->PetPowerRow();
  ASSERT_NE(row, nullptr);
  const engine::Transform& list = window->Require("m_tfattrcontent").GetTransform();
  // The row has to be the list's last child even while it is hidden, so that it appears below the
  // other attributes once it shows.
  EXPECT_EQ(list.GetChild(list.ChildCount() - 1), row->transform()) << "the power row comes last";
  EXPECT_FALSE(row->gameObject()->ActiveSelf());
  row->InitPetPower(1200);
  EXPECT_TRUE(row->gameObject()->ActiveSelf());
  EXPECT_EQ(row->transform()->Find("m_textAttrName")->GetNode().GetComponent<engine::ui::Text>()->GetText(),
            "Companion power");
  EXPECT_EQ(row->transform()->Find("m_textAttrVal")->GetNode().GetComponent<engine::ui::Text>()->GetText(), "1200");
  // Zero means there is no power to tell, so the row hides again and does not show a 0.
  row->InitPetPower(0);
  EXPECT_FALSE(row->gameObject()->ActiveSelf());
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
  // The Ref turns empty when its node is destroyed, which a plain pointer could not tell. The old
  // spirit must really be gone and not merely be missing from SpiritGo.
  lumo::Ref<engine::Node> first(model->SpiritGo());
  // Id 0 selects no spirit; the steps after it give the removal time to happen.
  model->SetSpiritID(0);
  driver.Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(model->SpiritGo(), nullptr);
}

}  // namespace
}  // namespace LumoGame
