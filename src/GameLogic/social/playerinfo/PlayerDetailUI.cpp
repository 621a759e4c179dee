/*
 * Fills the window that shows another player's role from one OtherPlayerData object. Init keeps
 * that object and copies the ids and name the buttons need, then paints the base page, the
 * equipment page and the buttons in turn. Lists are built by bringing a vector of cells to the
 * wanted length and filling each cell from sorted data. Costume tabs read the kept object again on
 * every switch, while friend and team events repaint only the buttons. The button handlers send
 * requests and leave the button states to those events.
 */
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerPetData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/costume/FashionItem.h"
#include "GameLogic/growth/costume/FashionText.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuItem.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/social/chat/ChatData.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- PlayerDetailAttrItem ----

void PlayerDetailAttrItem::ScriptGenerator() {
  Bind(m_textAttrName, "m_textAttrName");
  Bind(m_textAttrVal, "m_textAttrVal");
}

// The base is taken off before the 0.1 test, so the test sees only what the player has above it.
// With a base of 100, a plain attribute of 150.7 shows as 50, while 100 itself hides the row.
std::optional<int64_t> PlayerDetailAttrItem::DisplayValue(const ResDef::AttrDataConfig* config, float value) {
  if (config != nullptr && config->FightValCalcBase != 0) value -= config->FightValCalcBase;
  // The comparison is written negated so that a NaN also hides the row, since every comparison
  // with NaN is false.
  if (!(value >= 0.1f) || config == nullptr || config->IsShow == 0) return std::nullopt;
  double shown = 0;
  if (config->IsShowPercent != 0) {
    shown = static_cast<float>(std::round(static_cast<double>(value) * 100 * 10000) / 10000) / 100.0;
  } else {
    shown = std::floor(value);
    // A value from 0.1 up to just under 1 floors to 0; it is shown as 1 so that a visible row does
    // not read as zero. For example, 0.4 shows as 1.
    if (shown == 0) shown = 1;
  }
  return static_cast<int64_t>(std::floor(shown));
}

// DisplayValue gives no value for a null config, so config may be dereferenced once the early
// return is passed. The row's active state is set on both paths, because a reused row may have
// been hidden by an earlier fill.
void PlayerDetailAttrItem::Init(const ResDef::AttrDataConfig* config, float value) {
  std::optional<int64_t> shown = DisplayValue(config, value);
  gameObject()->SetActive(shown.has_value());
  if (!shown) return;
  Init(config->AttrName, std::to_string(*shown));
}

void PlayerDetailAttrItem::Init(const std::string& name, const std::string& value) {
  m_textAttrName->SetText(name);
  m_textAttrVal->SetText(value);
}

// The texts are written even when the power is 0 and the row is hidden, so a hidden row never
// keeps the power of the player shown before.
void PlayerDetailAttrItem::InitPetPower(uint32_t power) {
  gameObject()->SetActive(power != 0);
  Init(G::R(TextDefine::ID_LABEL_PET_FIGHT_VAL), std::to_string(power));
}

void PlayerDetailAttrItem::SetFontSize(int32_t size) {
  m_textAttrName->SetFontSize(size);
  m_textAttrVal->SetFontSize(size);
}

// Moves only the value text, relative to its anchor; a text node without a RectTransform is left
// where it is.
void PlayerDetailAttrItem::SetValuePos(float x, float y) {
  if (auto* rect = m_textAttrVal->GetNode().GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition({x, y});
  }
}

// ---- PlayerDetailUI ----

void PlayerDetailUI::ScriptGenerator() {
  // The paths must match the node tree of the window's layout. The buttons that RefreshBtn shows
  // and hides are bound as nodes as well as given a click handler; close and chat need only the
  // handler.
  OnClick("title/m_btnClose", &PlayerDetailUI::Close);
  OnClick("BtnNode/m_rectBtnRoot/m_btnAddFriend", &PlayerDetailUI::OnClickAddFriend);
  OnClick("BtnNode/m_rectBtnRoot/m_btnAddblack", &PlayerDetailUI::OnClickAddBlack);
  OnClick("BtnNode/m_rectBtnRoot/m_btnTeamKick", &PlayerDetailUI::OnClickTeamKick);
  OnClick("BtnNode/m_rectBtnRoot/m_btnChat", &PlayerDetailUI::OnClickChat);
  Bind(m_btnAddFriend, "BtnNode/m_rectBtnRoot/m_btnAddFriend");
  Bind(m_btnAddblack, "BtnNode/m_rectBtnRoot/m_btnAddblack");
  Bind(m_btnTeamKick, "BtnNode/m_rectBtnRoot/m_btnTeamKick");
  Bind(m_dimgSex, "InfoPanel/m_itemBaseInfoPage/m_dimgSex");
  Bind(m_itemAttrtemp, "m_itemAttrtemp");
  Bind(m_gridEquip, "m_gridEquip");
  Bind(m_tfFasionTabContent, "m_tfFasionTabContent");
  Bind(m_tfFashionContent, "m_tfFashionContent");
  Bind(m_tfFashion, "m_tfFashion");
  Bind(m_itemFashionTab, "templates/m_itemFashionTab");
  Bind(m_itemFashion, "templates/m_itemFashion");
  Bind(m_itemEquipedTemp, "templates/m_itemEquipedTemp");
  Bind(m_tfZhaoShi, "m_tfZhaoShi");
  Bind(m_tfZhaoShiContent, "m_tfZhaoShiContent");
  Bind(m_tfChongWu, "m_tfChongWu");
  Bind(m_tfChongWuContent, "m_tfChongWuContent");
  Bind(m_itemChongwu, "templates/m_itemChongwu");
  // The head and the model are child widgets whose creation may yield null, so later uses test
  // them first. The head's own click is switched off because here it is only a picture.
  m_head = CreateWidgetByType<PlayerHeadItem>("InfoPanel/m_itemBaseInfoPage/m_tfIcon", true);
  if (m_head != nullptr) m_head->SetIconBtnCanClick(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(
      "InfoPanel/m_itemEquipInfoPage/ScrollView/Viewport/m_tfContent/modelRow/m_rectMainActorModel", true);
}

// Both events lead to RefreshBtn, which does nothing while m_roleID is 0, so an event that comes
// before Init has no effect.
void PlayerDetailUI::RegisterEvent() {
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &PlayerDetailUI::RefreshBtn);
  AddUIEvent(IFriendUI_Event::UpdateFriendData, &PlayerDetailUI::RefreshBtn);
}

// Tells the chat UI that the detail window is open; OnDestroy sends the matching close notice, so
// the two must stay paired.
void PlayerDetailUI::OnCreate() { GameEvent::Get<IChatUI>()->OnShowPlayerDetail(); }

void PlayerDetailUI::OnDestroy() { GameEvent::Get<IChatUI>()->OnClosePlayerDetail(); }

// Null data leaves the window as it was. m_data has to be set before InitEquip runs, because
// GetTabData reads the costumes from it and returns an empty list without it. RefreshBtn needs
// m_roleID for the same reason.
void PlayerDetailUI::Init(const std::shared_ptr<OtherPlayerData>& data) {
  if (!data) return;
  m_data = data;
  m_roleID = data->roleid;
  m_worldID = data->worldID;
  m_roleName = data->roleName;
  m_bodyType = data->BodyType;
  InitBase(*data);
  InitEquip(*data);
  RefreshBtn();
}

// Paints the base page from data alone and may run again for another player, so optional parts
// such as division and title are switched off explicitly when they do not apply.
void PlayerDetailUI::InitBase(const OtherPlayerData& data) {
  const std::string page = "InfoPanel/m_itemBaseInfoPage/";
  SetText(page + "m_textName", data.roleName);
  SetText(page + "Image/m_textSign",
          data.Sign.empty() ? G::R(TextDefine::ID_LABLE_PLAYERDETAIL_SIGN_EMPTY) : data.Sign);
  if (m_head != nullptr) m_head->SetValue(data, true);
  UISpriteHelper::Instance().SetSprite(*m_dimgSex, UICommonCfg::GetSexIcon(data.BodyType));
  SetText(page + "m_textID", G::R(TextDefine::LabelId21180014, data.roleNO));
  // An id without a sect row gives null, and the label then shows the common "none" text instead
  // of a name.
  const ResDef::MenPaiBaseConfig* sect = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(data.MenPaiID);
  SetText(page + "m_textmenpai",
          G::R(TextDefine::LabelId21180015, sect != nullptr ? sect->Name : G::R(TextDefine::ID_LABEL_COMM_NONE)));
  // The division line depends on whether the viewer has the function open, not on the viewed
  // player. When it is open but the division id has no row, the "no rank" text stands in.
  const bool pvp = FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_WLMZ);
  Require(page + "m_textbiwu").SetActive(pvp);
  if (pvp) {
    const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(data.PvpDivisionID);
    SetText(page + "m_textbiwu", division != nullptr ? division->Name : G::R(TextDefine::ID_LABEL_SETTING_NO_RANK));
  }
  auto& levels = LevelCfgMgr::Instance();
  const int32_t chapterId = data.GetCurUnlockChapterID(1, 1, true);
  if (const ResDef::ChapterConfig* chapter = levels.GetChapterCfg(chapterId)) {
    uint32_t passed = data.GetMaxPassStage(1, chapterId);
    const ResDef::ChapterConfig* shown = chapter;
    // A chapter just unlocked has no passed stage yet, so the previous chapter is shown with its
    // own count. If chapter 5 is unlocked with 0 passed and chapter 4 has 10 of 10 stages passed,
    // the line reads chapter 4 with "10/10". Without a previous chapter, the current one stays
    // with a count of 0.
    if (passed == 0) {
      if (const ResDef::ChapterConfig* previous = levels.GetPreviousChapterCfg(chapterId)) {
        shown = previous;
        passed = data.GetMaxPassStage(1, previous->ChapterID);
      }
    }
    const std::string count = std::to_string(passed) + "/" + std::to_string(shown->StageCount);
    SetText(page + "m_textjindu", G::R(TextDefine::LabelId21180016, shown->Name, count));
  }
  const PlayerHeadItemParam* title =
      data.TitleId != 0 ? HeadDataMgr::Instance().GetTitleParamById(data.TitleId) : nullptr;
  // A title counts only if the id is not 0, its parameters are found and they carry a config.
  // PaintTitle takes the config by reference, so all three must hold before it is called.
  const bool hasTitle = title != nullptr && title->m_titleConfig != nullptr;
  SetText(page + "m_textchenghao", G::R(hasTitle ? TextDefine::LabelId21180226 : TextDefine::LabelId21180225));
  Require(page + "m_textchenghao/m_imgTitle").SetActive(hasTitle);
  if (hasTitle) {
    PlayerTitleItem::PaintTitle(
        *Require(page + "m_textchenghao/m_imgTitle").GetComponent<engine::ui::Image>(),
        *Require(page + "m_textchenghao/m_imgTitle/m_textTitle").GetComponent<engine::ui::Text>(),
        *title->m_titleConfig);
  }
}

// CreateFashionTabs must come before ShowFashionTab, which walks the tab cells to hide, show and
// mark them; with no cells it could not pick a tab.
void PlayerDetailUI::InitEquip(const OtherPlayerData& data) {
  SetText("m_textFightVal", std::to_string(data.FightVal));
  if (m_mainActorModel != nullptr) {
    m_mainActorModel->UpdateMainPlayerModel(data, true);
    PlaceModel(m_mainActorModel);
  }
  ShowWornEquipment(data);
  ShowSuitMarks(data);
  ShowMartialMoves(data);
  ShowPets(data);
  CreateFashionTabs();
  ShowFashionTab(m_curTabType);
  ShowAttributes(data);
}

// One row a listed attribute, then the fighting pet's power; English rows take a smaller font.
void PlayerDetailUI::ShowAttributes(const OtherPlayerData& data) {
  constexpr int32_t kEnglishFontSize = 20;
  constexpr float kEnglishValueX = 40;
  constexpr float kEnglishValueY = 1;
  std::vector<const ResDef::AttrDataConfig*> rows;
  for (const ResDef::AttrDataConfig* row : AttrDataConfigMgr::Instance().GetShowAttrCfg()) {
    // Rows with attribute id 0 stand for no attribute and are left out before the list is sized.
    if (row->AttrID != 0) rows.push_back(row);
  }
  const uint32_t petPower = data.PetData().GetFightingPetPower();
  // One cell more than the attributes is asked for, and the last index becomes the pet's power.
  // With 12 attributes there are 13 cells, and index 12 is the pet row. PetPowerRow in the header
  // relies on this by returning the last cell.
  FillList(m_attrItems, rows.size() + 1, m_itemAttrtemp->GetTransform().Parent(), m_itemAttrtemp,
           [&](PlayerDetailAttrItem& item, size_t i) {
             if (i == rows.size()) {
               item.InitPetPower(petPower);
             } else {
               item.Init(rows[i], static_cast<float>(data.GetAttrVal(rows[i]->AttrID)));
             }
           });
  // The font and position are changed after the fill and on every cell, hidden ones included, so a
  // row that becomes visible on a later fill already has the right look.
  if (!LocalizationManager::Instance().IsEnglish()) return;
  for (PlayerDetailAttrItem* item : m_attrItems) {
    item->SetFontSize(kEnglishFontSize);
    item->SetValuePos(kEnglishValueX, kEnglishValueY);
  }
}

// The list is taken by value, so sorting leaves the caller's order alone. The pointers must not be
// null, as the comparison reads through them. Pets with quality, level and id of (5, 10, 7), (4,
// 99, 1) and (5, 10, 3) come out with ids 3, 7, 1.
std::vector<std::shared_ptr<ChongWuInfo>> SortedDetailPets(std::vector<std::shared_ptr<ChongWuInfo>> pets) {
  std::sort(pets.begin(), pets.end(), [](const ChongWuInfoPtr& a, const ChongWuInfoPtr& b) {
    if (a->Quality() != b->Quality()) return a->Quality() > b->Quality();
    if (a->Level() != b->Level()) return a->Level() > b->Level();
    return a->PetID() < b->PetID();
  });
  return pets;
}

// The viewed player's pets, one cell each; the section hides when there are none.
void PlayerDetailUI::ShowPets(const OtherPlayerData& data) {
  const std::vector<ChongWuInfoPtr> pets = SortedDetailPets(data.PetData().GetAllPetInfos());
  m_tfChongWu->SetActive(!pets.empty());
  // The fill also runs for an empty list, with a wanted length of 0, after the section itself has
  // been hidden.
  FillList(m_chongWuItems, pets.size(), &m_tfChongWuContent->GetTransform(), m_itemChongwu,
           [&](ChongWuItem& item, size_t i) { item.Init(pets[i]); });
}

// ---- costumes ----

void TableFashioItem::ScriptGenerator() {
  Bind(m_textTap, "m_textTap");
  Bind(m_tfSelet, "m_tfSelet");
}

// The name table is indexed by the enum's number, so its order must follow FashionTableType: 0
// clothes, 1 weapon, 2 horse, 3 wing. A number past the table takes the general clothes label.
void TableFashioItem::Init(FashionTableType type) {
  m_tapType = type;
  static constexpr TextDefine kNames[] = {TextDefine::ID_LABEL_SETTING_CLOTHES, TextDefine::ID_LABEL_SETTING_WEAPON,
                                          TextDefine::ID_LABEL_SETTING_HORSE, TextDefine::ID_LABEL_SETTING_WING};
  const auto index = static_cast<size_t>(type);
  m_textTap->SetText(G::R(index < std::size(kNames) ? kNames[index] : TextDefine::ID_LABEL_EQUIP_CLOTH));
}

// Paints the tab as chosen or not by comparing its own type with the chosen one. ShowFashionTab
// calls it on the tabs with the same argument, so one tab lights up and the others go back to the
// plain colours.
void TableFashioItem::OnClick(FashionTableType selected) {
  const bool on = selected == m_tapType;
  m_tfSelet->SetActive(on);
  m_textTap->SetColor(UICommonCfg::ParseColor(on ? "956126" : "C5E5C9"));
  // The outline is optional; a tab text without one changes only its own colour.
  if (auto* outline = m_textTap->GetNode().GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(UICommonCfg::ParseColor(on ? "EADDB2" : "58816F"));
  }
}

// Weapons come from their own query, the other three tabs from the query by fashion type. Before
// Init has stored a player, the result is empty, which makes every tab count as having nothing.
FashionInfoList PlayerDetailUI::GetTabData(FashionTableType tab) const {
  if (!m_data) return {};
  const PlayerFashionData& looks = m_data->FashionData();
  FashionInfoList list;
  switch (tab) {
    case FashionTableType::ClothFashionType:
      list = looks.GetFashionInfosByFashionType(FashionType::ClothFashionType, true);
      break;
    case FashionTableType::WeaponType:
      list = looks.GetWeaponFashionInfo(true);
      break;
    case FashionTableType::HorseFashionType:
      list = looks.GetFashionInfosByFashionType(FashionType::HorseFashionType, true);
      break;
    case FashionTableType::WingFashionType:
      list = looks.GetFashionInfosByFashionType(FashionType::WingFashionType, true);
      break;
  }
  // Better quality comes first and the lower id breaks a tie: two costumes of equal quality with
  // ids 205 and 201 are listed as 201, 205.
  std::stable_sort(list.begin(), list.end(), [](const FashionInfoPtr& a, const FashionInfoPtr& b) {
    auto& items = ItemConfigMgr::Instance();
    const auto* rowA = items.GetFashionConfig(a->FashionID());
    const auto* rowB = items.GetFashionConfig(b->FashionID());
    if (rowA != nullptr && rowB != nullptr && rowA->Quality != rowB->Quality) return rowA->Quality > rowB->Quality;
    return a->FashionID() < b->FashionID();
  });
  return list;
}

void PlayerDetailUI::CreateFashionTabs() {
  // The count must equal the number of FashionTableType values, because the loop index is cast
  // straight to the enum.
  constexpr size_t kTabs = 4;
  AdjustIconNum(m_fashionTabs, kTabs, &m_tfFasionTabContent->GetTransform(), m_itemFashionTab);
  for (size_t i = 0; i < m_fashionTabs.size(); ++i) {
    const auto type = static_cast<FashionTableType>(i);
    m_fashionTabs[i]->Init(type);
    // The type is captured by value, since the handler runs long after the loop has ended and each
    // tab must keep its own.
    m_fashionTabs[i]->BindClickEvent([this, type](TableFashioItem&) {
      AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
      ShowFashionTab(type);
    });
  }
}

// The first tab with costumes, in tab order, is chosen; empty tabs hide, and so does the section when all are.
void PlayerDetailUI::ShowFashionTab(FashionTableType tab) {
  // The cells are refilled only for a tab that has costumes. While isShowTab is false the chosen
  // tab may still change below, so an empty list here is no reason to stop.
  const FashionInfoList list = GetTabData(tab);
  if (!list.empty()) {
    AdjustIconNum(m_fashionItems, list.size(), &m_tfFashionContent->GetTransform(), m_itemFashion);
    for (size_t i = 0; i < list.size(); ++i) m_fashionItems[i]->Init(list[i].get());
    m_tfFashion->SetActive(true);
  }
  m_curTabType = tab;
  for (TableFashioItem* item : m_fashionTabs) {
    const bool has = !GetTabData(item->TapType()).empty();
    item->gameObject()->SetActive(has);
    if (has) {
      // This runs until a tab has been settled on. If only horses and wings are owned and tab 0 is
      // asked for, tabs 0 and 1 hide, tab 2 has costumes but is not the one asked for, and the
      // method calls itself with tab 2. That inner call meets tab 2 first, sets isShowTab and
      // finishes the painting, so the outer call must return at once or it would mark tab 0 again.
      if (!isShowTab && item->TapType() != tab) {
        ShowFashionTab(item->TapType());
        return;
      }
      isShowTab = true;
    }
    item->OnClick(tab);
  }
  m_tfFashion->SetActive(isShowTab);
}

// The quality suit of the lowest worn grade and quality, and the star suit of the lowest-starred worn piece.
void PlayerDetailUI::ShowSuitMarks(const OtherPlayerData& data) {
  const PlayerEquipData& worn = data.EquipData();
  // The suit is looked up by the minimum grade and minimum quality over the worn pieces, so one
  // weak piece lowers the mark for the whole set. No matching row hides the mark.
  const auto* quality = ItemConfigMgr::Instance().GetEquipQualitySuitCfg(
      static_cast<uint32_t>(worn.GetEquippedMinPinJie()), static_cast<uint32_t>(worn.GetEquippedMinQuality()));
  Require("m_textPinZhi").SetActive(quality != nullptr);
  if (quality != nullptr) {
    UICommonCfg::SetSprite(*Require("m_imgPinZhi").GetComponent<engine::ui::Image>(), quality->Icon);
    SetText("m_textPinZhi", std::to_string(quality->Level));
  }
  // There may be no lowest piece, for instance with nothing worn; star then stays null and the
  // mark is hidden.
  const GoodsInfoPtr lowest = worn.GetMinStarLvInfo();
  const auto* star = lowest != nullptr ? lowest->GetEquipStarLvSuitConfig() : nullptr;
  Require("m_textCuiLian").SetActive(star != nullptr);
  if (star != nullptr) {
    UICommonCfg::SetSprite(*Require("m_imgCuiLian").GetComponent<engine::ui::Image>(), star->Icon);
    SetText("m_textCuiLian", std::to_string(star->Level));
  }
}

// The learnt moves, highest level first and then by art id; the section hides when there are none.
void PlayerDetailUI::ShowMartialMoves(const OtherPlayerData& data) {
  // The lookup may return null for a player without moves. The list is copied before sorting so
  // that the player's own data keeps its order.
  const WuXueInfoList* found = data.WuXueData().GetWuXueInfosByWuXueType(WuXueConfigType::ZhaoShi, false);
  WuXueInfoList moves = found != nullptr ? *found : WuXueInfoList{};
  std::stable_sort(moves.begin(), moves.end(), [](const WuXueInfoPtr& a, const WuXueInfoPtr& b) {
    if (a->WuXueLevel() != b->WuXueLevel()) return a->WuXueLevel() > b->WuXueLevel();
    return a->WuXueID() < b->WuXueID();
  });
  m_tfZhaoShi->SetActive(!moves.empty());
  FillList(m_zhaoShiItems, moves.size(), &m_tfZhaoShiContent->GetTransform(), nullptr,
           [&](ZhaoShiItem& item, size_t i) { item.Init(*moves[i]); });
}

// Six cells, one a position; a tap on a piece opens its tips as another player's item.
void PlayerDetailUI::ShowWornEquipment(const OtherPlayerData& data) {
  constexpr int32_t kSlots = 6;
  constexpr int32_t kTipsOffset = -50;
  AdjustIconNum(m_equipItems, kSlots, &m_gridEquip->GetTransform(), m_itemEquipedTemp);
  for (int32_t i = 0; i < kSlots && static_cast<size_t>(i) < m_equipItems.size(); ++i) {
    // Equipment positions start at 1 while cells start at 0: cell 0 shows position 1 and cell 5
    // shows position 6. The same shifted number goes to InitShow.
    GoodsInfoPtr piece = data.EquipData().GetEquippedEquipDataByPos(i + 1);
    EquipPageEquipItem* cell = m_equipItems[static_cast<size_t>(i)];
    cell->InitShow(piece, i + 1, &data);
    // The handler holds its own pointer to the piece, so the tap does not have to look it up
    // again. A cell whose piece is not equipment ignores the tap.
    cell->BindClickEvent([piece](EquipPageEquipItem&) {
      if (GoodsInfo::IsEquip(piece.get()))
        EquipItem::CommonClickFunc(piece, kTipsOffset, true, true, false, true, false);
    });
  }
}

// The buttons follow the relation: a friend is offered no friend request, and a role already on the black list is
// offered no second entry.
void PlayerDetailUI::RefreshBtn() {
  if (m_roleID == 0) return;
  const bool teammate = TeamSys::Instance().IsTeammate(m_roleID);
  const FriendMgr& friends = FriendMgr::Instance();
  m_btnAddFriend->SetActive(!friends.IsFriend(m_roleID));
  m_btnTeamKick->SetActive(teammate);
  m_btnAddblack->SetActive(!teammate && !friends.IsBlack(m_roleID));
}

// Nothing is sent while the friend function is closed or no player is set. The button stays as it
// is here and is repainted by RefreshBtn when the friend data event arrives.
void PlayerDetailUI::OnClickAddFriend() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND, true) || m_roleID == 0) return;
  FriendNetMsgMgr::Instance().FriendAddReq(m_roleID, m_worldID);
}

// Uses the same two conditions as the friend request, since the black list belongs to the friend
// function.
void PlayerDetailUI::OnClickAddBlack() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND, true) || m_roleID == 0) return;
  FriendNetMsgMgr::Instance().SetFriendBlackReq(m_roleID, m_worldID);
}

void PlayerDetailUI::OnClickTeamKick() {
  // Membership is tested again because the team may have changed since the buttons were last
  // painted.
  if (m_roleID == 0 || !TeamSys::Instance().IsTeammate(m_roleID)) return;
  if (!TeamSys::Instance().IsSelfCaptain()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_TEAM_ONLY_TEAMER_CAN_KICK);
    return;
  }
  // The callback runs when the request is answered, by which time the window may be gone, so it
  // reaches the window through a reference that it tests before closing.
  TeamNetMsgMgr::Instance().KickBattleTeamPlayerReq(m_roleID, [window = lumo::Ref<PlayerDetailUI>(this)] {
    if (window) window->Close();
  });
}

void PlayerDetailUI::OnClickChat() {
  // A private chat needs both an id and a name. The partner is built from the fields Init copied,
  // and the chat UI opens the channel; this window is not closed here.
  if (m_roleID == 0 || m_roleName.empty()) return;
  ChatBaseData partner;
  partner.roleId = m_roleID;
  partner.roleName = m_roleName;
  partner.worldID = m_worldID;
  partner.bodyType = m_bodyType;
  GameEvent::Get<IChatUI>()->CreatePrivateChatChannal(partner);
}

}  // namespace LumoGame
