// The worn slots, the bag tabs and the growth buttons of the role page.

#include <array>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/EquipFuncBtnItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The Y value handed to the arrow's tween in ShowCanLvUp, where m_animTime gives the duration.
constexpr float kArrowBob = 40;

// The icons stand in the order of EquipPosDefine, which starts at 1, hence the minus one:
// EquipNecklace, 4, takes index 3, js_icon_zbk_peishi. Any position outside 1 to 6 gets the
// general picture instead of reading past the array.
const char* EmptySlotIcon(int32_t position) {
  static constexpr std::array<const char*, 6> kIcons{"js_icon_zbk_wuqi",   "js_icon_zbk_jiezhi", "js_icon_zbk_yifu",
                                                     "js_icon_zbk_peishi", "js_icon_zbk_kuzi",   "js_icon_zbk_xiezi"};
  return position >= 1 && position <= 6 ? kIcons[static_cast<size_t>(position - 1)] : "juese_gj";
}

}  // namespace

// ---- EquipPageEquipItem ----

void EquipPageEquipItem::BindMemberProperty() {
  Bind(m_goBg, "m_goBg");
  Bind(m_imgBg, "m_goBg/m_imgBg");
  Bind(m_goCanLvUpSign, "m_goCanLvUp");
  // The later methods test m_equipItem before use, so a slot whose cell could not be created still
  // shows its background and arrow.
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem) m_equipItem->transform()->SetSiblingIndex(1);
}

void EquipPageEquipItem::RegisterEvent() {
  AddUIEvent(IEquipUI_Event::OnEquipLevelUpResult, &EquipPageEquipItem::OnEquipLevelUpResult);
}

// Cancels a running tween, which would otherwise go on moving a node that is being destroyed.
void EquipPageEquipItem::OnDestroy() { ShowCanLvUp(false); }

// A null pointer leaves the slot as it was. To clear a slot, pass a record for which
// GoodsInfo::IsNull is true; that one goes on to the empty picture below.
void EquipPageEquipItem::Init(const GoodsInfoPtr& equipData, int32_t equipPosDefine) {
  if (equipData == nullptr) return;
  m_curGoodsInfo = equipData;
  m_curEquipGID = equipData->ItemGID();
  GoodsInfoPtr piece = equipData;
  // The handler holds its own copy of the pointer, so a tap opens the piece given to this call and
  // does not depend on the slot's members.
  BindClickEvent(
      [piece](EquipPageEquipItem&) { EquipItem::CommonClickFunc(piece, 0, true, false, false, true, false); });
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_playerEquipData = &player->EquipData();
  // Comes before the empty test so that the cell is also told about an empty record and does not
  // keep the previous piece.
  if (m_equipItem) m_equipItem->RefreshData(equipData, true);
  if (GoodsInfo::IsNull(equipData.get())) {
    ShowEmpty(equipPosDefine);
    ShowCanLvUp(false);
    return;
  }
  m_goBg->SetActive(false);
  if (m_equipItem) m_equipItem->ShowType(EquipItemShowType::Equipped);
  ShowCanLvUp(m_playerEquipData->CheckCanLevelUpByData(*equipData));
}

// Unlike Init, this takes a null pointer as an empty slot. It leaves m_playerEquipData unset, so
// in a slot filled only this way OnEquipLevelUpResult returns at once.
void EquipPageEquipItem::InitShow(const GoodsInfoPtr& equipData, int32_t equipPosDefine,
                                  const OtherPlayerData* playerData) {
  ShowCanLvUp(false);
  m_curGoodsInfo = equipData;
  if (m_equipItem) {
    // The owner has to be set before RefreshData, so that the refresh already works with that
    // player.
    m_equipItem->SetOtherPlayer(playerData);
    m_equipItem->RefreshData(equipData, true);
  }
  if (GoodsInfo::IsNull(equipData.get())) {
    ShowEmpty(equipPosDefine);
    return;
  }
  if (m_equipItem) m_equipItem->ShowType(EquipItemShowType::Equipped);
  m_goBg->SetActive(false);
}

void EquipPageEquipItem::ShowEmpty(int32_t position) {
  m_goBg->SetActive(true);
  UISpriteHelper::Instance().SetSprite(*m_imgBg, EmptySlotIcon(position));
}

void EquipPageEquipItem::ShowCanLvUp(bool shown) {
  if (m_goCanLvUpSign == nullptr) return;
  m_goCanLvUpSign->SetActive(shown);
  // An id of -1 means that no tween is running. The test keeps repeated calls with true from
  // stacking tweens on the arrow, and resetting the id after the cancel lets the next call start a
  // new one.
  if (shown && m_signUpTweenID == -1) {
    m_signUpTweenID = engine::Tween::MoveLocalY(*m_goCanLvUpSign, kArrowBob, m_animTime).SetPingPong().Id();
  } else if (!shown && m_signUpTweenID != -1) {
    engine::Tween::Cancel(m_signUpTweenID);
    m_signUpTweenID = -1;
  }
}

bool EquipPageEquipItem::CanLvUpShown() const { return m_goCanLvUpSign && m_goCanLvUpSign->ActiveSelf(); }

// Can only turn the arrow off. Results for other pieces and failed attempts are ignored, and after
// a success the arrow stays if the piece can be levelled again.
void EquipPageEquipItem::OnEquipLevelUpResult(uint32_t gid, bool success) {
  if (gid != m_curEquipGID || !success || m_playerEquipData == nullptr || m_curGoodsInfo == nullptr) return;
  if (!m_playerEquipData->CheckCanLevelUpByData(*m_curGoodsInfo)) ShowCanLvUp(false);
}

void EquipPageEquipItem::RefreshSortOrder() {
  if (m_equipItem != nullptr) m_equipItem->OnSortOrderChange();
}

// ---- EquipPageTapItem ----

void EquipPageTapItem::ScriptGenerator() {
  Bind(m_goChoose, "m_goChoose");
  Bind(m_textTap, "m_textTap");
}

// The type is kept for OnClick to compare with. A type without its own case gets the caption for
// all items.
void EquipPageTapItem::Init(int32_t tapType) {
  m_tapType = tapType;
  switch (static_cast<EquipPageTapType>(tapType)) {
    case EquipPageTapType::Equip:
      m_textTap->SetText(G::R(TextDefine::ID_LABEL_EQUIP));
      break;
    case EquipPageTapType::Material:
      m_textTap->SetText(G::R(TextDefine::ID_LABEL_EQUIP_GOODS_TYPE_RES));
      break;
    case EquipPageTapType::Consumable:
      m_textTap->SetText(G::R(TextDefine::ID_LABEL_EQUIP_GOODS_TYPE_CONSUMABLE));
      break;
    default:
      m_textTap->SetText(G::R(TextDefine::ID_LABEL_XIALV_TAB_ALL));
      break;
  }
}

// Takes the type chosen on the page, not this tab's own. A change of tab has to be passed to each
// tab, since the one chosen before clears its mark only through this call.
void EquipPageTapItem::OnClick(int32_t tapType) {
  const bool chosen = tapType == m_tapType;
  m_goChoose->SetActive(chosen);
  // The outline is optional: a caption without that component still changes its colour.
  if (auto* outline = m_textTap->GetNode().GetComponent<engine::ui::Outline>()) outline->SetEnabled(chosen);
  m_textTap->SetColor(UICommonCfg::ParseColor(chosen ? "6B4D22" : "CAD8D3"));
}

// ---- EquipFuncBtnItem ----

void EquipFuncBtnItem::ScriptGenerator() {
  Bind(m_imgFunc, "m_imgFunc");
  Bind(m_textFunc, "m_textFunc");
  Bind(m_goFashionRed, "m_goFashionRed");
}

// The first parameter is unused; the picture and caption depend on the feature id alone. Without a
// config row the button falls back to a fixed icon and an empty caption.
void EquipFuncBtnItem::Init(int32_t, int32_t fType) {
  const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(fType));
  const std::string icon = row ? row->FuncIcon : "zb_btn_yigui";
  UISpriteHelper::Instance().SetSprite(*m_imgFunc, icon);
  m_textFunc->SetText(row ? row->FuncName : "");
  // The English edition's translated icons carry their words, so the caption gives way to such an icon only.
  LocalizationManager& language = LocalizationManager::Instance();
  // The translated atlas is looked up in English only, because the first test already decides for
  // other languages.
  m_textFunc->GetNode().SetActive(!language.IsEnglish() || !language.TryGetTranslateAtlas(icon));
}

void EquipFuncBtnItem::ShowRed(bool isShow) { m_goFashionRed->SetActive(isShow); }

bool EquipFuncBtnItem::RedShown() const { return m_goFashionRed->ActiveSelf(); }

}  // namespace LumoGame
