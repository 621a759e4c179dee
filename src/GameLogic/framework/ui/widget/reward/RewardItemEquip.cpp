/*
 * Fills an item cell from a goods record, an award entry or a bare item id, and sends clicks to
 * the tips window that suits the item. Picture, quality frame and count sit in a nested
 * RewardItemNew made in OnCreate, so no fill may come before it; the tier, suit, lock, star and
 * costume marks belong to the cell itself. Fills store the item in m_curInfo, which ShowType and
 * the mark helpers read. The static click functions work without a cell and meet in
 * CommonClickFunc.
 */
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"

#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/equipment/EquipItem.h"

#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {
namespace {

constexpr int32_t kGoodsItemType = 1;

// Accepts null because the number background and the costume effect root may be absent.
void SetActive(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

// "12", "Lv3" or nothing: a count of two or more wins over a level.
std::string CountText(uint32_t count, uint32_t level, const char* levelPrefix) {
  // A count of 1 falls through to the level: count 1 with level 3 gives "Lv3", count 5 with level
  // 3 gives the count, and count 1 with level 0 gives an empty text.
  if (count >= 2) return TextConfigMgr::Instance().GetThousandFormatStr(count);
  if (level != 0) return levelPrefix + std::to_string(level);
  return "";
}

// The equipment picture: the female icon for a role whose body is not the male one, where the row has one.
std::string EquipPicture(const ResDef::EquipConfig& equip) {
  // Without player data the body type is not asked for and the plain icon is used.
  bool female = CurPlayerData() != nullptr && CurrentPlayerBodyType() != 1 && !equip.IconFemale.empty();
  return female ? equip.IconFemale : equip.Icon;
}

}  // namespace

void RewardItemEquip::ScriptGenerator() {
  Bind(m_tfItem, "animeNode/m_tfItem");
  Bind(m_imgFahionRange, "animeNode/m_imgFahionRange");
  Bind(m_goPinJie, "animeNode/m_goPinJie");
  Bind(m_textPinJie, "animeNode/m_goPinJie/m_textPinJie");
  Bind(m_goSuit, "animeNode/m_goSuit");
  Bind(m_textSuit, "animeNode/m_goSuit/m_textSuit");
  Bind(m_goLock, "animeNode/m_goLock");
  Bind(m_imgStar, "animeNode/m_imgStar");
  Bind(m_textStar, "animeNode/m_imgStar/m_textStar");
}

void RewardItemEquip::OnCreate() {
  m_imgFahionRange->GetNode().SetActive(false);
  if (m_rewardItem == nullptr) {
    m_rewardItem = CreateWidgetByType<RewardItemNew>(&m_tfItem->GetTransform(), true);
    // The nested icon's default button is turned off because the button on "animeNode" below
    // handles the click for the whole cell.
    m_rewardItem->EnableDefaultButton(false);
    m_rewardItem->ActiveName(false);  // owned items are known by their picture; lists write names beside them
  }
  auto& button = Require("animeNode").GetOrAddComponent<engine::ui::Button>();
  button.SetTransition(engine::ui::Selectable::Transition::None);
  OnClick(button, lumo::Callback<void()>(this, &RewardItemEquip::OnClickSelf));
  m_scaleType = RewardItemScaleType::Medium;
}

void RewardItemEquip::OnDestroy() {
  // The costume effect and its root are created by this cell, so it takes them down itself before
  // the base cleanup.
  DestroyFashionRangeEffect();
  UILoopItemWidget::OnDestroy();
}

void RewardItemEquip::OnClickSelf() {
  if (m_clickAction) m_clickAction(this);
}

// ---- Fills ----

void RewardItemEquip::RefreshData(std::shared_ptr<GoodsInfo> data, bool showPinJie, const PlayerData* playerData) {
  // The record is stored before the test, so a hidden cell no longer holds the item it showed
  // before. A later valid record switches the node on again.
  m_curInfo = std::move(data);
  if (GoodsInfo::IsNull(m_curInfo.get())) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The raw config pointer stays valid during the call, since a temporary that holds it lives
  // until the end of this full expression.
  FillConfig(m_curInfo->ConfigData().get(), m_curInfo->ItemNum(), m_curInfo->Level(), showPinJie, playerData);
}

void RewardItemEquip::RefreshDataByItemId(int32_t itemId, int32_t count, int32_t bootyType) {
  RefreshData(BootyHelper::GetBaseShowData(itemId, count, bootyType), count);
}

void RewardItemEquip::RefreshData(const net::CSBootyAwardItem* srvData) {
  if (srvData == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The level is passed as 0, so an entry with a count below two shows no number text. The run
  // parameters go along for the GoodsInfo that the fill builds.
  RefreshData(BootyHelper::GetBaseShowData(*srvData), srvData->AwardItemCnt, 0, srvData->AwardItemRunParam);
}

void RewardItemEquip::FillConfig(const ItemConfigData* cfgData, uint32_t count, uint32_t level, bool showPinJie,
                                 const PlayerData* otherplayer) {
  if (cfgData == nullptr || m_curInfo == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Equipment takes its frame from the quality of the piece itself and its picture from the body
  // type; other items take both from the config row.
  if (GoodsInfo::IsEquip(m_curInfo.get())) {
    UICommonCfg::SetSprite(*m_rewardItem->QualityImage(),
                           UICommonCfg::GetItemQualityImgName(m_curInfo->EquipQuality()));
    if (const ResDef::EquipConfig* equip = cfgData->EquipCfg()) {
      UICommonCfg::SetSprite(*m_rewardItem->IconImage(), EquipPicture(*equip));
    }
  } else {
    UICommonCfg::SetSprite(*m_rewardItem->QualityImage(),
                           UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(cfgData->Quality())));
    UICommonCfg::SetSprite(*m_rewardItem->IconImage(), cfgData->IconName());
  }
  std::string text = CountText(count, level, "Lv");
  m_rewardItem->NumText()->SetText(text);
  // The background follows the text, so an empty text does not leave a bare plate behind.
  SetActive(m_rewardItem->NumBackground() ? &m_rewardItem->NumBackground()->GetNode() : nullptr, !text.empty());
  if (cfgData->ItemType() == kGoodsItemType) {
    FillGoodsMarks();
  } else {
    FillEquipMarks(showPinJie, otherplayer);
  }
  ShowFrameEffect(static_cast<int32_t>(cfgData->ItemID()));
}

void RewardItemEquip::FillGoodsMarks() {
  // The cell may have shown equipment before, so the marks that only equipment uses are cleared
  // first.
  for (engine::Node* mark : {m_goPinJie, m_goLock, m_goSuit, &m_imgStar->GetNode()}) mark->SetActive(false);
  if (!m_rewardItem->NumText()->GetText().empty()) m_rewardItem->ActiveNum(true);
  m_textPinJie->SetText("");
  const ResDef::GoodsConfig* goods = m_curInfo->ConfigData()->GoodsConfig();
  if (GoodsInfo::IsFashionRangeItem(m_curInfo.get()) && goods != nullptr) {
    // An ActiveFashionID of 0 hides the overlay inside the call, so it needs no test here.
    SetEquipFashionRange(goods->ActiveFashionID);
  } else {
    m_imgFahionRange->GetNode().SetActive(false);
  }
}

void RewardItemEquip::FillEquipMarks(bool showPinJie, const PlayerData* otherplayer) {
  const ResDef::EquipConfig* equip = m_curInfo->ConfigData()->EquipCfg();
  m_goPinJie->SetActive(showPinJie);
  // A piece without an equipment row is marked as PinJie 1.
  m_textPinJie->SetText(UICommonCfg::GetEquipGradeMark(equip != nullptr ? equip->PinJie : 1));
  SetSuitMark(showPinJie);
  if (IsWorn(otherplayer)) {
    ApplyWornMarks(true);
    // Only a worn piece gets the costume overlay here, because the overlay depends on what its
    // wearer has on.
    UpdatePlayerEquipRange(otherplayer);
  } else {
    ApplyWornMarks(false);
    m_imgFahionRange->GetNode().SetActive(false);
  }
}

void RewardItemEquip::SetSuitMark(bool show) {
  // A suit whose name holds no words between its marks would show an empty label: the mark stays hidden.
  const ResDef::EquipSuitConfig* suit = m_curInfo->GetEquipSuitConfig();
  std::string words = suit != nullptr ? SuitWords(suit->SuitName) : std::string();
  m_goSuit->SetActive(show && !words.empty());
  m_textSuit->SetText(words);
}

// A worn piece shows its awakening stars, and its lock only before it has any; a piece in the bag its lock.
void RewardItemEquip::ApplyWornMarks(bool worn) {
  uint32_t star = m_curInfo->EquipStarLv();
  if (!worn) {
    m_goLock->SetActive(m_curInfo->EquipLockState());
    return;
  }
  m_goLock->SetActive(m_curInfo->EquipLockState() && star == 0);
  m_imgStar->GetNode().SetActive(star != 0);
  if (star != 0) {
    // The number is relative to EquipWakeUpMinStarLv: star level 7 with a minimum of 5 shows "2".
    // The star level is unsigned, so the minimum must not be above it.
    m_textStar->SetText(std::to_string(star - m_curInfo->EquipWakeUpMinStarLv()));
    UICommonCfg::SetSprite(*m_imgStar, UICommonCfg::GetEquipStarImageName(m_curInfo.get(), false, false));
  }
}

bool RewardItemEquip::IsWorn(const PlayerData* otherplayer) const {
  // Without a given player GoodsInfo::IsWearing decides. For a given player, the piece in the same
  // slot must also have the same ItemGID; another copy of the same item does not count as this
  // one.
  if (otherplayer == nullptr) return GoodsInfo::IsWearing(m_curInfo.get());
  if (!GoodsInfo::IsEquip(m_curInfo.get())) return false;
  const auto& worn = otherplayer->EquipData().GetEquippedEquipDataByPos(m_curInfo->EquipPos());
  return GoodsInfo::IsEquip(worn.get()) && worn->ItemGID() == m_curInfo->ItemGID();
}

void RewardItemEquip::RefreshData(const BootyBaseShowData& cfgData, int32_t count, int32_t level,
                                  std::span<const int32_t> runParam) {
  // Award and id fills come without a goods record, so one is built here; ShowType and the mark
  // helpers then work as they do for an owned item.
  m_curInfo = std::make_shared<GoodsInfo>();
  m_curInfo->UpdateData(cfgData.type, static_cast<uint32_t>(cfgData.ItemId), static_cast<uint32_t>(count), runParam);
  m_curInfo->SetBootyQuality(static_cast<uint32_t>(cfgData.Quality));
  UICommonCfg::SetSprite(*m_rewardItem->IconImage(), cfgData.Icon);
  m_rewardItem->IconImage()->GetNode().SetActive(true);
  m_rewardItem->SetCardMark(false, cfgData.Icon);
  if (m_curInfo->ItemType() == kGoodsItemType) {
    // An id without config data yields no goods row, and the overlay is then hidden for a goods
    // item.
    const ResDef::GoodsConfig* goods = m_curInfo->ConfigData() ? m_curInfo->ConfigData()->GoodsConfig() : nullptr;
    if (GoodsInfo::IsFashionRangeItem(m_curInfo.get()) && goods != nullptr) {
      SetEquipFashionRange(goods->ActiveFashionID);
    } else {
      m_imgFahionRange->GetNode().SetActive(false);
    }
  }
  UICommonCfg::SetSprite(*m_rewardItem->QualityImage(), UICommonCfg::GetItemQualityImgName(cfgData.Quality));
  // Negative values are raised to 0 before the cast; -1 would otherwise become 4294967295 and be
  // written as a huge count.
  std::string text =
      CountText(static_cast<uint32_t>(std::max(count, 0)), static_cast<uint32_t>(std::max(level, 0)), "LV");
  m_rewardItem->NumText()->SetText(text);
  m_rewardItem->ActiveNum(!text.empty());
  m_rewardItem->NumText()->SetText(text);
  // Only equipment has a tier: a currency or goods id may also name an equipment row.
  const ResDef::EquipConfig* equip = GoodsInfo::IsEquip(m_curInfo.get()) && m_curInfo->ConfigData() != nullptr
                                         ? m_curInfo->ConfigData()->EquipCfg()
                                         : nullptr;
  if (equip != nullptr) {
    m_goPinJie->SetActive(true);
    m_textPinJie->SetText(UICommonCfg::GetEquipPinJieLabel(equip->PinJie));
    SetSuitMark(true);
    // There is no player argument on this path, so the worn state is whatever GoodsInfo::IsWearing
    // says of the new record.
    ApplyWornMarks(GoodsInfo::IsWearing(m_curInfo.get()));
  } else {
    for (engine::Node* mark : {m_goPinJie, m_goSuit, m_goLock, &m_imgStar->GetNode()}) mark->SetActive(false);
    m_textPinJie->SetText("");
  }
  ShowFrameEffect(cfgData.ItemId);
}

// ---- Places of use ----

void RewardItemEquip::ShowType(EquipItemShowType showType) {
  if (m_curInfo == nullptr) return;
  bool hasText = !m_rewardItem->NumText()->GetText().empty();
  // Equipped and Forge show the number only for an item with a level: level 5 with count 1 shows
  // its level text, while level 0 with count 12 keeps the count hidden.
  bool levelled = m_curInfo->Level() != 0;
  engine::Node* numText = &m_rewardItem->NumText()->GetNode();
  engine::Node* numBg = m_rewardItem->NumBackground() ? &m_rewardItem->NumBackground()->GetNode() : nullptr;
  engine::Node* star = &m_imgStar->GetNode();
  switch (showType) {
    case EquipItemShowType::Equipped:
      m_goPinJie->SetActive(true);
      SetSuitMark(true);
      star->SetActive(false);
      numText->SetActive(levelled);
      SetActive(numBg, hasText && levelled);
      m_goLock->SetActive(false);
      break;
    // This case and BagItem leave the star picture as the fill set it; the other three cases set
    // it themselves.
    case EquipItemShowType::BagEquip:
      m_goPinJie->SetActive(true);
      SetSuitMark(true);
      numText->SetActive(false);
      SetActive(numBg, false);
      m_goLock->SetActive(m_curInfo->EquipLockState());
      break;
    case EquipItemShowType::BagItem:
      m_goPinJie->SetActive(false);
      m_goSuit->SetActive(false);
      numText->SetActive(true);
      SetActive(numBg, hasText);
      m_goLock->SetActive(false);
      break;
    case EquipItemShowType::Forge:
      m_goPinJie->SetActive(true);
      m_goSuit->SetActive(false);
      star->SetActive(m_curInfo->EquipStarLv() != 0);
      numText->SetActive(levelled);
      SetActive(numBg, hasText && levelled);
      m_goLock->SetActive(false);
      break;
    case EquipItemShowType::Tips: {
      PlayerEquipData* equip = CurrentPlayerEquipData();
      // The piece is looked up by ItemGID, and one that the current player holds hides the number.
      // Without equipment data nothing counts as held, so the number stays.
      bool held = equip != nullptr && equip->GetItemDataByGID(m_curInfo->ItemGID(), false) != nullptr;
      m_goPinJie->SetActive(false);
      m_goSuit->SetActive(false);
      star->SetActive(false);
      numText->SetActive(!held);
      SetActive(numBg, hasText && !held);
      m_goLock->SetActive(false);
      break;
    }
    // Max and unknown values leave the cell as the fill made it.
    default:
      break;
  }
}

void RewardItemEquip::SetTextNumState(bool state) {
  m_rewardItem->NumText()->GetNode().SetActive(state);
  // With an empty text the background is not touched, so switching the number on cannot bring up a
  // bare plate.
  if (!m_rewardItem->NumText()->GetText().empty()) {
    SetActive(m_rewardItem->NumBackground() ? &m_rewardItem->NumBackground()->GetNode() : nullptr, state);
  }
}

void RewardItemEquip::SetTextNumString(const std::string& numString) {
  m_rewardItem->NumText()->SetText(numString);
  // This only ever hides the background. After an empty text, writing a new one does not bring it
  // back; SetTextNumState(true) does.
  if (numString.empty()) {
    SetActive(m_rewardItem->NumBackground() ? &m_rewardItem->NumBackground()->GetNode() : nullptr, false);
  }
}

void RewardItemEquip::SetDefalutCB(int32_t itemId) {
  // The item id is captured by value, so the click stays with that id: set for 10, it still opens
  // the tips of 10 after the cell has been filled with 20.
  SetCallBack(lumo::Callback<void(RewardItemEquip*)>(
      this, [itemId](RewardItemEquip*) { RewardItemEquip::SimpleClickFunc(itemId, 0, true, 1); }));
}

// ---- Costume overlay ----

void RewardItemEquip::SetEquipFashionRange(uint32_t fashionID) {
  // An id of 0 means no costume. The picture and the effect root are then hidden but not
  // destroyed; the next id with a range row replaces the effect.
  bool show = fashionID != 0;
  m_imgFahionRange->GetNode().SetActive(show);
  SetActive(m_goFashionRangeEffectRoot, show);
  if (!show) return;
  const ResDef::FashionRangeConfig* range = ItemConfigMgr::Instance().GetFashionRangeCfg(fashionID);
  // An id without a range row ends like 0, so the two nodes switched on above are switched off
  // again.
  if (range == nullptr) {
    m_imgFahionRange->GetNode().SetActive(false);
    SetActive(m_goFashionRangeEffectRoot, false);
    return;
  }
  UICommonCfg::SetSprite(*m_imgFahionRange, range->Icon);
  LoadFashionRangeEffect(range->EffectPath);
}

void RewardItemEquip::UpdatePlayerEquipRange(const PlayerData* otherData) {
  const PlayerData* player = otherData != nullptr ? otherData : CurPlayerData();
  if (player == nullptr || m_curInfo == nullptr) return;
  // The costume kind follows from the item's slot, and the costume itself from the wearer. A null
  // argument stands for the current player.
  auto kind = static_cast<FashionType>(GoodsInfo::GetEquipRangeFashionType(m_curInfo->EquipPos()));
  SetEquipFashionRange(player->FashionData().GetWearingWeaponFashion(kind));
}

void RewardItemEquip::DestroyFashionRangeEffect() {
  // The effect goes before the root it was created under. The sorting layer is a component of that
  // root, so its pointer is cleared with it, and a repeated call finds nothing left to destroy.
  if (m_goEffectFashionRange != nullptr) {
    UIEffectHelper::DestroyGoUiEffect(m_goEffectFashionRange);
    m_goEffectFashionRange = nullptr;
  }
  if (m_goFashionRangeEffectRoot != nullptr) {
    engine::World::Current().Destroy(*m_goFashionRangeEffectRoot);
    m_goFashionRangeEffectRoot = nullptr;
    m_effectLayerFashionRange = nullptr;
  }
}

void RewardItemEquip::LoadFashionRangeEffect(const std::string& effectPath) {
  // The old effect goes first even when the new path is empty; otherwise a range without an effect
  // would keep showing the previous one.
  DestroyFashionRangeEffect();
  if (effectPath.empty()) return;
  engine::Node& root = engine::World::Current().CreateNode("FashionRangeEffectRoot", transform());
  engine::ui::RectTransform::Of(root);
  root.GetTransform().SetLocalScale({1, 1, 1});
  m_goFashionRangeEffectRoot = &root;
  // The layer has to exist before the effect, because it is handed to the call that creates the
  // effect.
  m_effectLayerFashionRange = &root.AddComponent<UIEffectSortingLayer>();
  m_effectLayerFashionRange->SetSortOrder(3);
  m_curEffectPath = effectPath;
  m_goEffectFashionRange =
      UIEffectHelper::CreateUIEffectGo(effectPath, &root.GetTransform(), m_effectLayerFashionRange);
}

// ---- Tips ----

std::string RewardItemEquip::SuitWords(const std::string& suitName) {
  constexpr std::string_view kDot = "·";
  constexpr std::string_view kSuit = "套装";
  size_t dot = suitName.find(kDot);
  // A name without the dot has no words to show, and the empty result makes SetSuitMark hide the
  // mark.
  if (dot == std::string::npos) return "";
  // In UTF-8 the dot takes two bytes, so the start moves on by its size and not by one.
  size_t start = dot + kDot.size();
  size_t end = suitName.find(kSuit, start);
  // "A·B套装" gives "B", and so does "A·B", where the text runs to the end. "A·套装" gives an empty
  // text.
  return suitName.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

ItemTipsKind RewardItemEquip::TipsKindOf(const GoodsInfo* info) {
  // A null record and an item without config data both end as None, for which CommonClickFunc
  // opens nothing.
  if (info == nullptr || info->ConfigData() == nullptr) return ItemTipsKind::None;
  const ResDef::GoodsConfig* goods = info->ConfigData()->GoodsConfig();
  if (goods == nullptr) return ItemTipsKind::EquipProperty;
  auto func = static_cast<ResDef::GoodsFuncType>(goods->Func.FuncValue);
  int32_t param0 = goods->Func.ArrFuncParam[0];
  using enum ResDef::GoodsFuncType;
  // The order of the tests decides: a pet item with a first parameter gets the pet tips even if it
  // also names a costume. With a parameter of 0 it goes on to the tests below.
  if ((func == GOODS_FUNCTYPE_PET || func == GOODS_FUNCTYPE_PET_SUIPIAN) && param0 != 0) return ItemTipsKind::Pet;
  // The first parameter has to be the item's own id: item 500 with parameter 500 matches, with 501
  // it goes on to the costume test.
  if (func == GOODS_FUNCTYPE_FABAONEW && param0 == static_cast<int32_t>(info->ItemID())) {
    return ItemTipsKind::FaBaoFragment;
  }
  if (info->ItemType() == kGoodsItemType && goods->ActiveFashionID != 0) return ItemTipsKind::Fashion;
  return ItemTipsKind::EquipProperty;
}

void RewardItemEquip::CommonClickFunc(const std::shared_ptr<GoodsInfo>& info, float yOffset, bool activeCloseBtn,
                                      bool isOtherPlayer, bool activeLock, bool isShowNum) {
  switch (TipsKindOf(info.get())) {
    case ItemTipsKind::None:
      return;
    case ItemTipsKind::Pet:
      ChongWuInfoTipsUI::OpenFor(info, false);
      return;
    case ItemTipsKind::FaBaoFragment:
      // The record can be dereferenced here because TipsKindOf answers None for null.
      FaBaoNewSuiPianTipsUI::OpenForWholeTreasure(*info);
      return;
    case ItemTipsKind::Fashion:
      FashionItemTipsUI::Open(info, 1, false);
      return;
    case ItemTipsKind::EquipProperty:
      // Only this window takes the offset and the flags; the other kinds ignore them. The offset
      // loses its fraction, so 12.7 becomes 12.
      EquipItem::CommonClickFunc(info, static_cast<int32_t>(yOffset), activeCloseBtn, isOtherPlayer, activeLock,
                                 isShowNum, false);
      return;
  }
}

std::shared_ptr<GoodsInfo> RewardItemEquip::BootyGoods(const BootyBaseShowData& data) {
  auto info = std::make_shared<GoodsInfo>();
  // A negative count or quality becomes 0, because the cast to unsigned would turn it into a very
  // large number.
  info->UpdateData(data.type, static_cast<uint32_t>(data.ItemId), static_cast<uint32_t>(std::max(data.Num, 0)), {});
  info->SetBootyQuality(static_cast<uint32_t>(std::max(data.Quality, 0)));
  // The equipment settings are optional; when present, they give the record the configured prefix
  // and extra attributes.
  if (data.EqBtyCfg != nullptr) {
    info->SetEquipPrefix(static_cast<int32_t>(data.EqBtyCfg->EquipPrefix));
    info->SetExtraAttrData(data.EqBtyCfg->EquipExtraAttr);
  }
  return info;
}

void RewardItemEquip::ClickItemFunc(const ResDef::BootyConfig* bootyCfg, const net::CSBootyAwardItem* bootyAward,
                                    float yOffset, bool activeCloseBtn, bool activeLock) {
  auto info = std::make_shared<GoodsInfo>();
  // The config row wins when both sources are given; with neither, no window opens.
  if (bootyCfg != nullptr) {
    info->UpdateData(*bootyCfg);
  } else if (bootyAward != nullptr) {
    info->UpdateData(*bootyAward);
  } else {
    return;
  }
  CommonClickFunc(info, yOffset, activeCloseBtn, false, activeLock, true);
}

void RewardItemEquip::SimpleClickBootyFunc(const BootyBaseShowData& data, float yOffset, bool activeCloseBtn,
                                           bool activeLock, bool isShowNum) {
  // The item is passed on as another player's, unlike in the other two click functions.
  CommonClickFunc(BootyGoods(data), yOffset, activeCloseBtn, true, activeLock, isShowNum);
}

void RewardItemEquip::SimpleClickFunc(int32_t itemId, float yOffset, bool activeCloseBtn, int32_t count) {
  auto info = std::make_shared<GoodsInfo>();
  // The count is at least 1, so 0 or -3 is treated as a single item.
  info->UpdateData(static_cast<uint32_t>(itemId), 0, static_cast<uint32_t>(std::max(count, 1)));
  CommonClickFunc(info, yOffset, activeCloseBtn, false, false, true);
}

// These explicit instantiations emit the widget factories for this type here, so code that sees
// only their declarations can link to them.
template RewardItemEquip* UIWindowBase::CreateWidgetByPrefab<RewardItemEquip>(const engine::Node&, engine::Transform*,
                                                                              bool);
template RewardItemEquip* UIWindowBase::CreateWidgetByType<RewardItemEquip>(engine::Transform*, bool);

}  // namespace LumoGame
