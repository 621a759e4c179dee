// The all-windows test's rows for the role's equipment and the forge (the windows of src/GameLogic/growth/equipment/,
// growth/forge/). A window of one of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include <memory>

#include "../framework/player/PlayerTables.h"
#include "../growth/horse/GrowthSamples.h"
#include "../growth/tianfu/TianFuSamples.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/equipment/EquipQualitySuitUI.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeTipUI.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeUI.h"
#include "GameLogic/growth/forge/CompoundItems.h"
#include "GameLogic/growth/forge/EquipChooseStoneUI.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "devserver/frame/GameService.h"

namespace LumoGame::window_table {
namespace {

// A role with a levelled bronze sword in its bag and a silver ring worn.
void SampleArmedRole() {
  SampleRole();
  net::CSBagData bag;
  bag.IsAll = 1;
  bag.ItemData.push_back(lumo::test::Equip(21, 5201, {.Level = 3, .Quality = 3, .Prefix = 2, .StarLv = 1}));
  bag.ItemData.push_back(lumo::test::Goods(22, 1003, 2));
  CurPlayerData()->UpdateBagItemData(bag);
  CurPlayerData()->UpdateBagSize({.Size = 100});  // the server pushes the capacity with the bag
  CurPlayerData()->FightVal = 1260;
  net::CSEquipData worn{.IsOpen = 1};
  worn.EquipList.push_back(lumo::test::Equip(31, 5201, {.Level = 1, .Quality = 1, .Prefix = 1}));
  worn.EquipList.push_back(lumo::test::Equip(32, 5301, {.Level = 0, .Quality = 1, .Prefix = 1}));
  CurPlayerData()->UpdataEquipData(worn);
}

// The attributes the development server gives the armed role for its two worn pieces.
void SampleArmedRoleAttributes() {
  SampleArmedRole();
  devserver::StoredRole role;
  role.equips.push_back({.gid = 31, .itemId = 5201, .level = 1, .quality = 1, .prefix = 1, .position = 1});
  role.equips.push_back({.gid = 32, .itemId = 5301, .level = 0, .quality = 1, .prefix = 1, .position = 2});
  net::CSRoleData data;
  data.BagData = net::CSBagData{};
  devserver::AddEquipment(data, role);
  CurPlayerData()->UpdateShowAttrData(*data.KvAttrData);
}

// The armed role with spare pieces and a decomposable stack in its bag.
void SampleDecomposeBag() {
  SampleArmedRole();
  UICommonCfg::Init();  // the rich-text icon prefix, which the session sets up in the game
  net::CSBagData bag;
  bag.ItemData.push_back(lumo::test::Equip(23, 5301, {.Quality = 1, .Prefix = 1}));
  bag.ItemData.push_back(lumo::test::Equip(24, 5401, {.Quality = 1, .Prefix = 1, .ReforgeUseQiHun = 60}));
  bag.ItemData.push_back(lumo::test::Equip(25, 5202, {.Level = 1, .Quality = 2, .Prefix = 1}));
  bag.ItemData.push_back(lumo::test::Goods(26, 2001, 5));
  CurPlayerData()->UpdateBagItemData(bag);
}

// A role at level 1 holding two stamina buns (a consumable) and a sect chest (a booty box).
void SampleConsumablesBag() {
  SampleArmedRole();
  UICommonCfg::Init();
  net::CSBagData bag;
  bag.ItemData.push_back(lumo::test::Goods(27, 1001, 2));
  bag.ItemData.push_back(lumo::test::Goods(28, 3101, 1));
  CurPlayerData()->UpdateBagItemData(bag);
  CurPlayerData()->SetLevel(1);
}

// The same role at level 52, as a player who decomposes is: the grade filter starts at grade 5 and weapon souls
// stop at that level's daily limit. Filters another test chose are forgotten.
void SampleDecomposingRole() {
  SampleDecomposeBag();
  CurPlayerData()->SetLevel(52);
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  flags.Equip_DecomposePinJie = -1;
  flags.Equip_DecomposeQuality = -1;
}

// The forge's gems, re-roll and stars: a ruby in the sword's first hole and one more in the bag, a re-rolled ring
// waiting for the player's choice, and six worn pieces of five stars or more for the first wake-up suit.
void SampleForgeRole() {
  SampleRole();
  net::CSBagData bag{.IsAll = 1};
  bag.ItemData.push_back(lumo::test::Goods(22, 4001, 1));
  bag.ItemData.push_back(lumo::test::Goods(23, 2001, 12));
  CurPlayerData()->UpdateBagItemData(bag);
  net::CSEquipDetail sword{.Level = 1, .Quality = 1, .Prefix = 1, .StarLv = 6};
  sword.EquipHoleStone = {{.HoleID = 1, .StoneID = 4001}};
  net::CSEquipDetail ring{.Level = 1, .Quality = 3, .Prefix = 1, .StarLv = 5};
  ring.ExtraAttrData.ExtraAttrList = {{.AttrID = 2, .AddType = 1, .AttrValue = 12},
                                      {.AttrID = 1, .AddType = 1, .AttrValue = 30}};
  net::CSExtraAttrData rerolled;
  rerolled.ExtraAttrList = {{.AttrID = 2, .AddType = 1, .AttrValue = 27}, {.AttrID = 1, .AddType = 1, .AttrValue = 8}};
  ring.XiLianTmpExtraAttrData = rerolled;
  net::CSEquipData worn{.IsOpen = 1};
  worn.EquipList.push_back(lumo::test::Equip(31, 5201, sword));
  worn.EquipList.push_back(lumo::test::Equip(32, 5301, ring));
  CurPlayerData()->UpdataEquipData(worn);
}

// Six worn pieces of one quality and star level, the sword of grade 3 the lowest.
void WearSixPieces(int32_t quality, uint32_t starLv) {
  net::CSEquipData worn{.IsOpen = 1};
  uint32_t gid = 41;
  for (uint32_t item : {5201u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
    worn.EquipList.push_back(
        lumo::test::Equip(gid++, item, {.Level = 1, .Quality = quality, .Prefix = 1, .StarLv = starLv}));
  }
  CurPlayerData()->UpdataEquipData(worn);
}

// Compound cells: picked, locked, with a count, and marked as ready to compound.
void FillCompoundCells(ItemShelfUI& shelf) {
  const struct {
    uint32_t itemId, count;
    bool selected, sameStone, canCompound, empty;
  } samples[] = {{4001, 3, true, true, false, false},
                 {2001, 12, false, false, false, false},
                 {4001, 0, false, true, false, false},
                 {2001, 40, false, true, true, true}};
  int slot = 0;
  for (const auto& sample : samples) {
    engine::Transform* parent = &shelf.Require("m_goSlot" + std::to_string(slot)).GetTransform();
    auto* cell = shelf.CreateWidgetByType<CompoundBagEquipItem>(parent, true);
    auto info = std::make_shared<GoodsInfo>();
    info->UpdateData(lumo::test::Goods(static_cast<uint32_t>(60 + slot++), sample.itemId, sample.count));
    cell->Init(info, sample.selected, sample.sameStone, sample.canCompound, sample.empty, sample.count);
  }
}

BootyBaseShowData ShelfItem(int32_t itemId, int32_t num, int32_t type, int32_t quality, const char* icon) {
  BootyBaseShowData data;
  data.ItemId = itemId;
  data.Num = num;
  data.type = type;
  data.Quality = quality;
  data.Icon = icon;
  return data;
}

void FillItemCells(ItemShelfUI& shelf) {
  const BootyBaseShowData samples[] = {ShelfItem(5201, 1, 2, 4, "icon_sword"),
                                       ShelfItem(2001, 12, 1, 2, "icon_mountain"),
                                       ShelfItem(4001, 250000, 1, 3, "icon_gem"), ShelfItem(5202, 1, 2, 5, "icon_fan")};
  int row = 0;
  for (const auto& sample : samples) {
    engine::Transform* slot = &shelf.Require("m_goSlot" + std::to_string(row++)).GetTransform();
    auto* cell = shelf.CreateWidgetByType<EquipItem>(slot, true);
    cell->RefreshData(sample, static_cast<uint32_t>(sample.Num), sample.type == 2 ? 12 : 0, {});
  }
}

std::vector<WindowRow> EquipmentRows() {
  return {
      {"equipment-item-cells", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillItemCells); }},
      // Equipment and forge.
      {"equipment-tips", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleArmedRole();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(21, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      // The bag's sword beside the sword worn in its slot, as a tap on it in the bag shows them.
      {"equipment-tips-compare", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleArmedRole();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(21, false), true, false);
           tips->SetOtherInfo(CurrentPlayerEquipData()->GetEquippedEquipDataByPos(1), true);
         });
       }},
      // Iron ore, with the ways to get it.
      {"equipment-tips-goods", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleDecomposeBag();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(26, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      // A consumable: its count and use level, its use, and no contents header.
      {"equipment-tips-consumable", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleConsumablesBag();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(27, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      {"equipment-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         SampleArmedRoleAttributes();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::player);
       }},
      {"forge-level-up", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipForgeUI::Open(EquipForgeType::LevelUp);
       }},
      {"forge-reforge", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipForgeUI::Open(EquipForgeType::ReForge);
       }},
      {"forge-star-up", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {210}});
         EquipForgeUI::Open(EquipForgeType::UpStar);
       }},
      {"forge-inlay", "EquipForgeUI",
       [](UIManager&) {
         SampleForgeRole();
         EquipForgeUI::Open(EquipForgeType::Inlay);
       }},
      {"forge-choose-stone", "EquipChooseStoneUI",
       [](UIManager& mgr) {
         SampleForgeRole();
         mgr.ShowWindowAsync<EquipChooseStoneUI>([](EquipChooseStoneUI* window) { window->Init(1, 2, 31); });
       }},
      {"forge-xilian", "EquipXiLianUI",
       [](UIManager&) {
         SampleForgeRole();
         GameEvent::Get<IEquipUI>()->ShowXiLianUI(32);
       }},
      {"forge-wake-up", "EquipWakeUpUI",
       [](UIManager&) {
         SampleForgeRole();
         WearSixPieces(1, 4);  // the first wake-up suit
         IEquipUI_Event::ShowWakeUpUI.Send();
       }},
      // Below the first suit: how a suit is reached and what the first one gives.
      {"forge-wake-up-none", "EquipWakeUpUI",
       [](UIManager&) {
         SampleForgeRole();
         WearSixPieces(1, 1);
         IEquipUI_Event::ShowWakeUpUI.Send();
       }},
      // The suits of six worn pieces: a quality suit with the next quality's gains, a wake-up suit with the next.
      {"equipment-quality-suit", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleRole();
         WearSixPieces(2, 4);
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI);
       }},
      {"equipment-wake-up-suit", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleRole();
         WearSixPieces(2, 4);
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN);
       }},
      // The same windows of a role that wears two pieces: no suit applies yet and each strip says what it needs.
      {"equipment-quality-suit-none", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI);
       }},
      {"equipment-wake-up-suit-none", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN);
       }},
      {"forge-compound-cells", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillCompoundCells); }},
      // Decomposition: the window on its equipment tab and the one-piece pop-up.
      {"equipment-decompose", "EquipDecomposeUI",
       [](UIManager&) {
         SampleDecomposingRole();
         EquipDecomposeUI::Open();
       }},
      {"equipment-decompose-items", "EquipDecomposeUI",
       [](UIManager& mgr) {
         SampleDecomposingRole();
         mgr.ShowWindowAsync<EquipDecomposeUI>([](EquipDecomposeUI* window) {
           if (window != nullptr) window->SwitchTab(DecomposeTabType::Other);
         });
       }},
      {"equipment-decompose-tip", "EquipDecomposeTipUI",
       [](UIManager&) {
         SampleDecomposeBag();
         EquipDecomposeTipUI::Open(CurrentPlayerEquipData()->GetItemDataByGID(24, false), 2);
       }},
      {"horse-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::horse);
       }},
      {"wing-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::wing);
       }},
      {"tianfu-attr-detail", "EquipPropertyDetailUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<EquipPropertyDetailUI>([](EquipPropertyDetailUI* window) {
           if (window != nullptr) window->ShowTianFuProperty();
         });
       }},
      // The tips of the cloud robe in the bag, with its base attribute and power, and the forge's level page of a
      // piece at its cap.
      {"equipment-tips-robe", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleDecomposeBag();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(24, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      {"forge-level-cap", "EquipForgeUI",
       [](UIManager&) {
         SampleRole();
         net::CSEquipData worn{.IsOpen = 1};
         worn.EquipList.push_back(lumo::test::Equip(31, 5201, {.Level = 2, .Quality = 1, .Prefix = 1}));
         CurPlayerData()->UpdataEquipData(worn);
         EquipForgeUI::Open(EquipForgeType::LevelUp);
       }},
      // The role page with six pieces worn and more growth buttons open than the strip shows at once: the model
      // stands between the slots, clear of the fight value and the strip, and the bag's size sits above the bar.
      {"equipment-role-page", "GameMainUI",
       [](UIManager& mgr) {
         SampleArmedRole();
         WearSixPieces(3, 1);
         FuncOpenMgr::Instance().CheckOpenList(
             net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 3, 105, 202, 203, 204, 205, 208, 210, 213, 217}});
         mgr.ShowWindowAsync<GameMainUI>([](GameMainUI* home) { home->JumpPage(BtnRole, 0); });
       },
       40},  // the pages slide to the role page
  };
}

const WindowRowFile kEquipmentRowsFile("equipment", &EquipmentRows);

}  // namespace
}  // namespace LumoGame::window_table
