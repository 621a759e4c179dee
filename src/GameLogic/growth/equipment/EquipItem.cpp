/*
 * Draws one item cell from an owned item, a reward record, a costume or a pet, and opens the tips
 * that suit a clicked item. The item and reward fills store a GoodsInfo in m_curInfo, which
 * ShowType, SetSuit and the costume-range lookup read afterwards, so a fill comes before them.
 * ShowType then adjusts the marks for the place where the cell is shown. Cells are refilled in
 * place, so a fill has to switch off marks as well as switch them on. The costume-range effect is
 * the one thing the cell creates at run time, and it is destroyed with the cell.
 */
#include "GameLogic/growth/equipment/EquipItem.h"

#include <string_view>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"
#include "GameLogic/martial/shenji/ShenJiItemTipsUI.h"

#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kGoods = 1;
constexpr int32_t kRangeEffectSortOrder = 3;

// Null when the item has no config data or its config has no equipment row, so callers test the
// result before use.
const ResDef::EquipConfig* EquipRow(const GoodsInfo& info) {
  return info.ConfigData() ? info.ConfigData()->EquipCfg() : nullptr;
}

// The logged-in player's body type decides the picture; an empty IconFemale falls back to Icon.
std::string EquipIcon(const ResDef::EquipConfig& row) {
  if (CurrentPlayerBodyType() == 1 || row.IconFemale.empty()) return row.Icon;
  return row.IconFemale;
}

}  // namespace

void EquipItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgFahionRange, "m_imgFahionRange");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goCardType, "m_goCardType");
  Bind(m_imgCard, "m_goCardType/m_imgCard");
  Bind(m_textNum, "m_textNum");
  Bind(m_goHasGet, "m_goHasGet");
  Bind(m_goPinJie, "m_goPinJie");
  Bind(m_textPinJie, "m_goPinJie/m_textPinJie");
  Bind(m_goSuit, "m_goSuit");
  Bind(m_textSuit, "m_goSuit/m_textSuit");
  Bind(m_goLock, "m_goLock");
  Bind(m_imgStar, "m_imgStar");
  Bind(m_textStar, "m_imgStar/m_textStar");
  Bind(m_tfEffectRoot2, "m_tfEffectRoot2");
  Bind(m_tfEffectRoot, "m_tfEffectRoot");
}

// The range picture stays hidden until a fill finds a range row for it.
void EquipItem::OnCreate() { m_imgFahionRange->GetNode().SetActive(false); }

void EquipItem::SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

void EquipItem::SetRoot(bool shown) { gameObject()->SetActive(shown); }

// ---- fills ----

void EquipItem::RefreshData(GoodsInfoPtr data, bool showPinJie) {
  // Stored before the null test, so CurInfo() reflects the latest call even when the cell is
  // hidden.
  m_curInfo = std::move(data);
  if (GoodsInfo::IsNull(m_curInfo.get())) {
    SetRoot(false);
    return;
  }
  SetRoot(true);
  FillFromItem(showPinJie);
}

void EquipItem::SetCountText(uint32_t count, uint32_t level, const char* levelPrefix) {
  // A real count takes the text before a level does. Count 1 with level 5 and prefix "Lv" reads
  // "Lv5", count 1 with level 0 reads empty, and from 2 upwards the formatted count shows and the
  // level is dropped.
  if (count < 2) {
    m_textNum->SetText(level == 0 ? std::string() : levelPrefix + std::to_string(level));
  } else {
    m_textNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(count));
  }
}

void EquipItem::ShowGoodsRange() {
  const auto& config = m_curInfo->ConfigData();
  const ResDef::GoodsConfig* goods = config ? config->GoodsConfig() : nullptr;
  // Passing 0 is how an item without a range look clears the picture and effect that an earlier
  // fill left on the cell.
  SetEquipFashionRange(GoodsInfo::IsFashionRangeItem(m_curInfo.get()) && goods ? goods->ActiveFashionID : 0);
}

void EquipItem::FillFromItem(bool showPinJie) {
  const GoodsInfo& info = *m_curInfo;
  const auto& config = info.ConfigData();
  // RefreshData has just shown the cell; without config data there is nothing to draw, so it is
  // hidden again.
  if (!config) {
    SetRoot(false);
    return;
  }
  const ResDef::EquipConfig* equip = EquipRow(info);
  if (GoodsInfo::IsEquip(&info)) {
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(info.EquipQuality()));
    if (equip != nullptr) UICommonCfg::SetSprite(*m_imgIcon, EquipIcon(*equip));
  } else {
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(config->Quality())));
    UICommonCfg::SetSprite(*m_imgIcon, config->IconName());
  }
  SetCountText(info.ItemNum(), info.Level(), "Lv");
  // Goods carry no equipment marks. They are switched off here because the cell may have shown a
  // piece of equipment before, and the return keeps the equipment steps below from turning them on
  // again.
  if (config->ItemType() == kGoods) {
    SetShown(m_goPinJie, false);
    SetShown(m_goLock, false);
    SetShown(m_goSuit, false);
    SetShown(&m_imgStar->GetNode(), false);
    SetShown(&m_textNum->GetNode(), true);
    ShowGoodsRange();
    return;
  }
  SetShown(m_goPinJie, showPinJie);
  // Without an equipment row the grade counts as 1.
  m_textPinJie->SetText(UICommonCfg::GetEquipGradeMark(equip ? equip->PinJie : 1));
  const ResDef::EquipSuitConfig* suit = info.GetEquipSuitConfig();
  SetShown(m_goSuit, suit != nullptr && showPinJie);
  if (suit != nullptr) m_textSuit->SetText(GetSuitWords(suit->SuitName));
  // Worn is judged against m_otherPlayer when one is set, so SetOtherPlayer has to be called
  // before the fill.
  if (IsWearing(&info, m_otherPlayer)) {
    FillWornMarks(true);
  } else {
    SetShown(m_goLock, info.EquipLockState());
    // A piece that is not worn has no range look, so 0 removes any left from an earlier fill.
    SetEquipFashionRange(0);
  }
}

// A worn piece shows its star level above the wake-up minimum; the lock only on a piece without stars.
void EquipItem::FillWornMarks(bool withRange) {
  const GoodsInfo& info = *m_curInfo;
  SetShown(m_goLock, info.EquipLockState() && info.EquipStarLv() == 0);
  SetShown(&m_imgStar->GetNode(), info.EquipStarLv() != 0);
  // With a star level of 12 and a wake-up minimum of 10 the text is "2". Widening to signed 64
  // bits comes before the subtraction, so that a level under the minimum does not wrap round in 32
  // bits.
  m_textStar->SetText(std::to_string(static_cast<int64_t>(info.EquipStarLv()) - info.EquipWakeUpMinStarLv()));
  UISpriteHelper::Instance().SetSprite(*m_imgStar, UICommonCfg::GetEquipStarImageName(m_curInfo.get(), false, false));
  // The owned-item fill asks for the worn look here; the reward fill passes false and leaves the
  // range alone.
  if (withRange) SetEquipFashionRange();
}

void EquipItem::RefreshDataByItemId(uint32_t itemId, uint32_t count, int32_t bootyType) {
  BootyBaseShowData data =
      BootyHelper::GetBaseShowData(static_cast<int32_t>(itemId), static_cast<int32_t>(count), bootyType);
  // Level 0 and no run parameters: a reward given by id shows a count from 2 upwards and otherwise
  // no text.
  RefreshData(data, count, 0, {});
}

void EquipItem::RefreshData(const net::CSBootyAwardItem* srvData) {
  if (srvData == nullptr) {
    SetRoot(false);
    return;
  }
  // An earlier null record may have hidden the cell, and the record fill below does not touch the
  // root's visibility, so it is shown here.
  SetRoot(true);
  BootyBaseShowData data = BootyHelper::GetBaseShowData(*srvData);
  RefreshData(data, static_cast<uint32_t>(data.Num), 0, {});
}

void EquipItem::RefreshData(const BootyBaseShowData& cfgData, uint32_t count, uint32_t level,
                            std::span<const int32_t> runParam) {
  // A reward has no owned item behind it, so one is built from the record. That lets ShowType,
  // SetSuit and CurInfo() work as they do for an item from the bag.
  m_curInfo = std::make_shared<GoodsInfo>();
  m_curInfo->UpdateData(cfgData.type, static_cast<uint32_t>(cfgData.ItemId), count, runParam);
  m_curInfo->SetBootyQuality(static_cast<uint32_t>(cfgData.Quality));
  UICommonCfg::SetSprite(*m_imgIcon, cfgData.Icon);
  m_imgIcon->GetNode().SetActive(true);
  m_goCardType->SetActive(false);
  UICommonCfg::SetSprite(*m_imgCard, cfgData.Icon);
  if (m_curInfo->ItemType() == kGoods) ShowGoodsRange();
  // Equipment takes its frame from the item built above, after the booty quality has been set on
  // it; other rewards use the record's quality directly.
  int32_t quality = GoodsInfo::IsEquip(m_curInfo.get()) ? m_curInfo->EquipQuality() : cfgData.Quality;
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(quality));
  SetCountText(count, level, "LV");
  // The row is looked up by item id rather than through m_curInfo, and its presence alone decides
  // whether the equipment marks below are filled.
  const ResDef::EquipConfig* equip = ItemConfigMgr::Instance().GetEquipCfg(static_cast<uint32_t>(cfgData.ItemId));
  if (equip == nullptr) {
    SetShown(m_goPinJie, false);
    SetShown(m_goSuit, false);
    SetShown(m_goLock, false);
    SetShown(&m_imgStar->GetNode(), false);
    return;
  }
  SetShown(m_goPinJie, true);
  m_textPinJie->SetText(UICommonCfg::GetEquipPinJieLabel(equip->PinJie));
  const ResDef::EquipSuitConfig* suit = m_curInfo->GetEquipSuitConfig();
  SetShown(m_goSuit, suit != nullptr);
  if (suit != nullptr) m_textSuit->SetText(GetSuitWords(suit->SuitName));
  // This asks GoodsInfo directly, so a viewed player set through SetOtherPlayer has no say in the
  // reward fill.
  if (GoodsInfo::IsWearing(m_curInfo.get())) {
    FillWornMarks(false);
  } else {
    SetShown(m_goLock, m_curInfo->EquipLockState());
  }
}

void EquipItem::RefreshDataByFashionInfo(const FashionInfo* data) {
  if (data == nullptr) {
    SetRoot(false);
    return;
  }
  // The costume and pet fills do not replace m_curInfo, so CurInfo() and ShowType still refer to
  // the last item or reward filled in, if there was one.
  SetRoot(true);
  if (const FashionConfigData* config = data->FashionCfgData()) {
    UICommonCfg::SetSprite(*m_imgIcon, config->FashionIcon());
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(config->FashionQuality()));
    SetEquipFashionRange(data->FashionID());
    SetShown(m_goHasGet, false);
    SetShown(&m_textNum->GetNode(), false);
  }
  SetShown(m_goPinJie, false);
  SetShown(m_goSuit, false);
}

// A pet: its picture (the worn skin's head picture), the frame of its grade and its level.
void EquipItem::RefreshDataByPetInfo(const ChongWuInfo* data) {
  if (data == nullptr) {
    SetRoot(false);
    return;
  }
  SetRoot(true);
  UICommonCfg::SetSprite(*m_imgIcon, data->GetCurPetIcon());
  // A pet without a base config counts as quality 0, and 0 hides the frame instead of choosing a
  // frame picture for it.
  const uint32_t quality = data->BaseConfig() == nullptr ? 0 : data->Quality();
  SetShown(&m_imgQuality->GetNode(), quality != 0);
  if (quality != 0) {
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(quality)));
  }
  m_textNum->SetText("Lv" + std::to_string(data->Level()));
  SetShown(&m_textNum->GetNode(), true);
  SetShown(m_goHasGet, false);
}

// ---- marks ----

void EquipItem::ShowType(EquipItemShowType showType) {
  // Works on the item stored by the last fill and changes visibility only; texts and pictures stay
  // as that fill wrote them.
  if (!m_curInfo) return;
  const GoodsInfo& info = *m_curInfo;
  bool hasSuit = info.GetEquipSuitConfig() != nullptr;
  bool leveled = info.Level() != 0;
  switch (showType) {
    case EquipItemShowType::Equipped:
      SetPinJieShow(true);
      SetShown(m_goSuit, hasSuit);
      SetStarState(false);
      SetTextNumState(leveled);
      SetShown(m_goLock, false);
      break;
    // The star mark is not touched here, so it stays as the fill set it; the lock follows the
    // item's state again.
    case EquipItemShowType::BagEquip:
      SetPinJieShow(true);
      SetShown(m_goSuit, hasSuit);
      SetTextNumState(false);
      SetShown(m_goLock, info.EquipLockState());
      break;
    // The one type that shows the number text without a condition, since a plain item's count
    // matters here and the equipment marks do not.
    case EquipItemShowType::BagItem:
      SetPinJieShow(false);
      SetShown(m_goSuit, false);
      SetTextNumState(true);
      SetShown(m_goLock, false);
      break;
    // The star mark is set from the item again, because another type such as Equipped may have
    // hidden it.
    case EquipItemShowType::Forge:
      SetPinJieShow(true);
      SetShown(m_goSuit, false);
      SetStarState(info.EquipStarLv() != 0);
      SetTextNumState(leveled);
      SetShown(m_goLock, false);
      break;
    case EquipItemShowType::Tips: {
      PlayerEquipData* bag = CurrentPlayerEquipData();
      SetPinJieShow(false);
      SetShown(m_goSuit, false);
      SetStarState(false);
      // The number shows only for an item that the player's equipment data does not hold under
      // this GID, or when there is no such data to ask.
      SetTextNumState(bag == nullptr || bag->GetItemDataByGID(info.ItemGID(), false) == nullptr);
      SetShown(m_goLock, false);
      break;
    }
    case EquipItemShowType::Max:
      break;
  }
}

void EquipItem::SetPinJieShow(bool isShow) { SetShown(m_goPinJie, isShow); }

void EquipItem::SetSuit(bool show) {
  // The argument is a wish: the mark still stays hidden without an item or when the item belongs
  // to no suit.
  SetShown(m_goSuit, show && m_curInfo && m_curInfo->GetEquipSuitConfig() != nullptr);
}

void EquipItem::SetTextNumState(bool state) { m_textNum->GetNode().SetActive(state); }
void EquipItem::SetTextNumString(const std::string& numString) { m_textNum->SetText(numString); }
void EquipItem::SetStarState(bool state) { m_imgStar->GetNode().SetActive(state); }

void EquipItem::SetItemScale(float scale) { transform()->SetLocalScale({scale, scale, scale}); }

void EquipItem::SetEquipFashionRange(uint32_t fashionID) {
  // Id 0 means no look and skips the lookup. An id without a row ends the same way: the picture is
  // hidden and the effect destroyed.
  const ResDef::FashionRangeConfig* row =
      fashionID != 0 ? ItemConfigMgr::Instance().GetFashionRangeCfg(fashionID) : nullptr;
  m_imgFahionRange->GetNode().SetActive(row != nullptr);
  if (row == nullptr) {
    DestroyFashionRangeEffect();
    return;
  }
  UICommonCfg::SetSprite(*m_imgFahionRange, row->Icon);
  LoadFashionRangeEffect(row->EffectPath);
}

void EquipItem::OnSortOrderChange() {
  // The layer exists only while a range effect is loaded, so a cell without one has nothing to
  // sort again.
  if (m_effectLayerFashionRange != nullptr) m_effectLayerFashionRange->ResetLayer();
}

void EquipItem::OnDestroy() {
  // Runs before the base class cleanup, while the cell's own nodes are still in place.
  DestroyFashionRangeEffect();
  UILoopItemWidget::OnDestroy();
}

// The look's window effect sits under a root of its own, sorted above the cell.
void EquipItem::LoadFashionRangeEffect(const std::string& effectPath) {
  // Refilling a cell with the same look keeps the running effect, so it does not restart on each
  // refresh.
  if (effectPath == m_curEffectPath && m_goFashionRangeEffectRoot != nullptr) return;
  // This clears m_curEffectPath, so the new path is stored after it. For the same reason the
  // argument must not be a reference to m_curEffectPath itself, or it would be empty from here on.
  DestroyFashionRangeEffect();
  m_curEffectPath = effectPath;
  if (effectPath.empty()) return;
  engine::Node& root = engine::World::Current().CreateNode("FashionRangeEffectRoot", transform());
  engine::ui::RectTransform::Of(root);
  m_goFashionRangeEffectRoot = &root;
  // The layer is added and given its order before the effect is created, because the effect
  // receives it as an argument.
  m_effectLayerFashionRange = &root.AddComponent<UIEffectSortingLayer>();
  m_effectLayerFashionRange->SetSortOrder(kRangeEffectSortOrder);
  m_goEffectFashionRange =
      UIEffectHelper::CreateUIEffectGo(effectPath, &root.GetTransform(), m_effectLayerFashionRange);
}

void EquipItem::DestroyFashionRangeEffect() {
  // The effect goes before the root it hangs under. Each pointer is cleared afterwards, so a
  // second call finds nothing to destroy, and the emptied path lets the same look load again
  // later.
  if (m_goEffectFashionRange != nullptr) UIEffectHelper::DestroyGoUiEffect(m_goEffectFashionRange);
  m_goEffectFashionRange = nullptr;
  if (m_goFashionRangeEffectRoot != nullptr) engine::World::Current().Destroy(*m_goFashionRangeEffectRoot);
  m_goFashionRangeEffectRoot = nullptr;
  m_effectLayerFashionRange = nullptr;
  m_curEffectPath.clear();
}

void EquipItem::SetEquipFashionRange() {
  // The look the player (or the viewed player) wears for the piece's slot.
  PlayerData* player = CurPlayerData();
  if ((player == nullptr && m_otherPlayer == nullptr) || m_curInfo == nullptr) {
    SetEquipFashionRange(0);
    return;
  }
  auto kind = static_cast<FashionType>(GoodsInfo::GetEquipRangeFashionType(m_curInfo->EquipPos()));
  // A viewed player's looks win over the logged-in player's. The test above has already returned
  // when both are absent, so player is not null whenever it is used here.
  PlayerFashionData& looks = m_otherPlayer != nullptr ? m_otherPlayer->FashionData() : player->FashionData();
  SetEquipFashionRange(looks.GetWearingWeaponFashion(kind));
}

// ---- static ----

bool EquipItem::IsWearing(const GoodsInfo* itemInfo, const OtherPlayerData* other) {
  if (other == nullptr) return GoodsInfo::IsWearing(itemInfo);
  if (!GoodsInfo::IsEquip(itemInfo)) return false;
  const auto& worn = other->EquipData().GetEquippedEquipDataByPos(itemInfo->EquipPos());
  // The GID decides, not the item id: a second piece of the same kind lying in the bag is not
  // worn. The IsEquip test comes first because the slot may hold no piece to compare with.
  return GoodsInfo::IsEquip(worn.get()) && worn->ItemGID() == itemInfo->ItemGID();
}

// The English sample names end in " suit" where the others end in the suit mark: the cell's small mark shows the
// word alone either way ("Cloud suit" reads "Cloud"), as a whole name does not fit it.
std::string EquipItem::GetSuitWords(const std::string& suit) {
  static constexpr std::string_view kEnglishMark = " suit";
  size_t dot = suit.find("·");
  // The separator takes more than one byte in UTF-8, hence its size() and not 1. In "A·Cloud suit"
  // it sits at 1, so the word starts at 3.
  size_t start = dot == std::string::npos ? 0 : dot + std::string("·").size();
  size_t end = suit.find("套装", start);
  // Tried only when the Chinese mark is absent. The size test asks for at least one character
  // before the mark, so a name that is just " suit" is returned whole. "Cloud suit" has 10
  // characters, so end becomes 5.
  if (end == std::string::npos && suit.size() > start + kEnglishMark.size() && suit.ends_with(kEnglishMark)) {
    end = suit.size() - kEnglishMark.size();
  }
  return suit.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void EquipItem::SimpleClickFunc(uint32_t itemId, int32_t yOffset, bool activeCloseBtn, uint32_t count, bool isShowNum) {
  // The tips need a GoodsInfo, so a throwaway one is built from the id and count; the flags below
  // mark it as the player's own, without a lock and not meant for a window that is already open.
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, count);
  CommonClickFunc(info, yOffset, activeCloseBtn, false, false, isShowNum, false);
}

void EquipItem::SimpleClickBootyFunc(const BootyBaseShowData& data, int32_t yOffset, bool activeCloseBtn,
                                     bool activeLock, bool isShowNum, bool hasRemain) {
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(static_cast<uint32_t>(data.ItemId), 0, static_cast<uint32_t>(data.Num));
  info->SetBootyQuality(static_cast<uint32_t>(data.Quality));
  // Prefix and extra attributes come from the reward's equipment record; without that record the
  // item keeps only its id, count and quality.
  if (data.EqBtyCfg != nullptr) {
    info->SetEquipPrefix(static_cast<int32_t>(data.EqBtyCfg->EquipPrefix));
    info->SetExtraAttrData(data.EqBtyCfg->EquipExtraAttr);
  }
  CommonClickFunc(info, yOffset, activeCloseBtn, true, activeLock, isShowNum, hasRemain);
}

void EquipItem::CommonClickFunc(const GoodsInfoPtr& info, int32_t yOffset, bool activeCloseBtn, bool isOtherPlayer,
                                bool activeLock, bool isShowNum, bool hasRemain) {
  if (!info) return;
  // The order decides: each special tips window is offered the item in turn and the first that
  // accepts it ends the search. EquipPropertyTipsUI takes what is left, and yOffset and the
  // display flags reach only that window.
  if (ChongWuInfoTipsUI::OpenFor(info, false)) return;
  if (FaBaoNewSuiPianTipsUI::OpenForWholeTreasure(*info)) return;
  if (LookItemTipsUI::OpenFor(info, true, false)) return;
  if (ShenJiItemTipsUI::IsShenJiItem(info.get())) {
    ShenJiItemTipsUI::Open(info, 1, false);
    return;
  }
  // With hasRemain set and the tips already open, the item goes into that window through
  // SetOtherInfo, and its position and buttons stay as they were. Otherwise a window is requested
  // below.
  if (auto* open = UISys::Mgr().GetWindow<EquipPropertyTipsUI>(); hasRemain && open != nullptr) {
    open->SetOtherInfo(info, false);
    return;
  }
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>(
      [info, yOffset, activeCloseBtn, isOtherPlayer, activeLock, isShowNum](EquipPropertyTipsUI* tips) {
        if (tips == nullptr) return;
        tips->Init(info, false, isOtherPlayer);
        // An offset of 0 means centred, so a caller cannot ask for a Y position of exactly 0.
        if (yOffset != 0) {
          tips->SetPosY(static_cast<float>(yOffset));
        } else {
          tips->SetPosOnCenter();
        }
        tips->SetIconNumActive(isShowNum);
        tips->SetCloseBtnState(activeCloseBtn);
        tips->SetLockState(activeLock);
        tips->SetShowNum(isShowNum);
      });
}

}  // namespace LumoGame
