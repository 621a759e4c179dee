/*
 * Shows the detail tips for one item: a window holds a panel that fills itself from a GoodsInfo,
 * and a second panel can be put beside it for comparison. The window forwards its calls to the
 * panels and keeps no item of its own. In a panel, Init stores the item and ShowInfo redraws it,
 * first the top block, then the visibility of sections and buttons, then the parts for equipment
 * or for other goods. Button handlers read the stored item and either send a network request or
 * open another window. SetOtherInfo needs an earlier Init, because a panel without an item draws
 * nothing.
 */
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/choose/ChooseBoxUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/player/property/GeGoodsWayItem.h"
#include "GameLogic/framework/player/property/PropertyEquipItem.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeTipUI.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/martial/compound/StoneCompoundUI.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Null when the item has no config or its config has no equipment row, so callers test the result
// before reading it.
const ResDef::EquipConfig* EquipRowOf(const GoodsInfo& info) {
  return info.ConfigData() ? info.ConfigData()->EquipCfg() : nullptr;
}

// The horizontal distance between the two centres, negative because the compared piece goes left:
// half of it puts that panel at -182.5 and the current one at +182.5.
constexpr float kOtherPanelX = -365;
// Two panels side by side: each drawn smaller so that both fit the screen's width with their centres
// kOtherPanelX apart, the compared piece on the left.
constexpr float kComparedPanelScale = 0.66f;
constexpr float kCenterY = -400;
constexpr int32_t kNotchOffset = 50;
// Compared with the equipment row's Type in ShowWeaCharacterInfo and with EquipPos in OnClickWear,
// so the two numberings must agree on this value.
constexpr int32_t kWeaponSlot = 1;
// This and the next constant are function ids for FuncOpenMgr, asked before the compound and forge
// windows open.
constexpr uint32_t kFuncStoneCompound = 205;
constexpr uint32_t kFuncForge = 105;
// This and the next two are values of a goods row's Func.FuncValue. OnClickUse gives each its own
// branch, and other values fall through to the plain use request.
constexpr uint8_t kFuncRenameCard = 7;
constexpr uint8_t kFuncMartialBook = 6;
constexpr uint8_t kFuncChooseBox = 3;
constexpr int32_t kEnglishNameSize = 20;

// May be null, so callers test it before each use.
IEquipUI* EquipUi() { return GameEvent::Get<IEquipUI>(); }

// With no current player the level counts as 1, so an item asking for more than level 1 is shown
// as not yet wearable.
uint32_t RoleLevel() {
  const PlayerData* player = CurPlayerData();
  return player ? player->Level() : 1;
}

const ResDef::GoodsConfig* GoodsRow(const GoodsInfo& info) {
  return info.ConfigData() ? info.ConfigData()->GoodsConfig() : nullptr;
}

// An item without config counts as level 1, which RoleLevel meets even when there is no player.
uint32_t WearLevel(const GoodsInfo& info) { return info.ConfigData() ? info.ConfigData()->WearMinLv() : 1; }

const char* BoardSprite(uint32_t quality) {
  static constexpr const char* kBoards[] = {"common_tips_board_00_white",  "common_tips_board_00_green",
                                            "common_tips_board_00_blue",   "common_tips_board_00_purple",
                                            "common_tips_board_00_orange", "common_tips_board_00_red",
                                            "common_tips_board_00_colour"};
  // Qualities run from 1 while the array runs from 0: quality 5 takes kBoards[4], the orange
  // board. Quality 0 or anything above 7 gives null, and Init then leaves the background sprite as
  // it was.
  return quality >= 1 && quality <= 7 ? kBoards[quality - 1] : nullptr;
}

// Equipment carries its quality on the piece itself, other goods in their config. A negative
// equipment quality becomes a huge number in the cast, so BoardSprite's range check rejects it
// too.
uint32_t QualityOf(const GoodsInfo& info) {
  if (GoodsInfo::IsEquip(&info)) return static_cast<uint32_t>(info.EquipQuality());
  return info.ConfigData() ? info.ConfigData()->Quality() : 0;
}

}  // namespace

// ---- the window ----

void EquipPropertyTipsUI::ScriptGenerator() {
  // The strings are node paths in the window's prefab. Moving or renaming a node there means
  // changing its path here.
  Bind(m_btnClose, "m_btnClose");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_itemProperty, "m_rectContainer/m_itemProperty");
  OnClick("m_btnClose", &EquipPropertyTipsUI::Close);
  OnClick("tapAway", &EquipPropertyTipsUI::Close);
}

// The container stays clear of a notch or of the mini-game bar.
void EquipPropertyTipsUI::BindMemberProperty() {
  int32_t offset = 0;
  // The mini-game bar takes precedence: the fixed notch offset applies only when the screen is not
  // a mini-game screen.
  if (ZavPlatform::IsMiniGameScreen()) {
    offset = UISys::MiniGameScreenOffset();
  } else if (ZavPlatform::IsNotchScreen()) {
    offset = kNotchOffset;
  }
  if (auto* rect = m_rectContainer->GetComponent<engine::ui::RectTransform>()) {
    if (offset != 0) {
      // The offset counts downwards from the top, hence the minus sign: on a notch screen the top
      // offset becomes -50 and the size delta's height -50.
      rect->SetOffsetMax({375, static_cast<float>(-offset)});
      rect->SetSizeDelta({750, static_cast<float>(-offset)});
    } else {
      rect->SetAnchoredPosition({0, 0});
    }
  }
  // The panel is created from the m_itemProperty node, which is then hidden but kept, because
  // SetOtherInfo creates the second panel from the same node.
  m_curTipsWidget = CreateWidgetByPrefab<EquipPropertyTipsWidget>(*m_itemProperty, &m_rectContainer->GetTransform());
  m_itemProperty->SetActive(false);
}

// A successful item use closes the whole window, while a RefreshEquipTips event redraws only the
// current panel through ForceFresh.
void EquipPropertyTipsUI::RegisterEvent() {
  AddUIEvent(IShopUI_Event::UseItemSuccessRes, &EquipPropertyTipsUI::Close);
  AddUIEvent(IEquipUI_Event::RefreshEquipTips, &EquipPropertyTipsUI::ForceFresh);
}

void EquipPropertyTipsUI::OnCreate() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundShowEquipProTipsUI); }

void EquipPropertyTipsUI::Init(const GoodsInfoPtr& info, bool showBtn, bool isOtherPlayer) {
  if (m_curTipsWidget) m_curTipsWidget->Init(info, showBtn, isOtherPlayer);
}

// Adds the comparison panel or refills the one made earlier, so repeated calls never stack up more
// panels. The current panel must already have its item, since SetOtherGoodInfo redraws it at once.
void EquipPropertyTipsUI::SetOtherInfo(const GoodsInfoPtr& info, bool needShowBtn) {
  if (m_curTipsWidget == nullptr) return;
  if (otherTipsWidget == nullptr) {
    otherTipsWidget = CreateWidgetByPrefab<EquipPropertyTipsWidget>(*m_itemProperty, &m_rectContainer->GetTransform());
  }
  m_itemProperty->SetActive(false);
  if (otherTipsWidget == nullptr) return;
  otherTipsWidget->Init(info, needShowBtn, false);
  // The compared piece shows no lock button. This comes after Init because SetEquipLockState looks
  // at the stored item, and Init's redraw does not turn the button back on.
  otherTipsWidget->SetEquipLockState(false);
  // Redraws the current panel with the compared piece known to it. The comparison goes one way:
  // the other panel is not told about the current item.
  m_curTipsWidget->SetOtherGoodInfo(info);
  otherTipsWidget->SetScale(kComparedPanelScale);
  m_curTipsWidget->SetScale(kComparedPanelScale);
  otherTipsWidget->SetPosX(kOtherPanelX / 2);
  m_curTipsWidget->SetPosX(-kOtherPanelX / 2);
  // The height is copied once. SetPosY later moves only the current panel, so a caller who wants
  // the two level sets the height before calling SetOtherInfo.
  otherTipsWidget->SetPosY(m_curTipsWidget->GetPosY());
}

void EquipPropertyTipsUI::SetLoopItemIndex(int32_t index) {
  if (m_curTipsWidget) m_curTipsWidget->SetLoopBagItemIndex(index);
}

void EquipPropertyTipsUI::ForceFresh() {
  if (m_curTipsWidget) m_curTipsWidget->ForceFresh();
}

void EquipPropertyTipsUI::SetPosOnCenter() { SetPosY(kCenterY); }

void EquipPropertyTipsUI::SetPosY(float y) {
  if (m_curTipsWidget) m_curTipsWidget->SetPosY(y);
}

void EquipPropertyTipsUI::SetIconNumActive(bool active) {
  if (m_curTipsWidget) m_curTipsWidget->SetIconNumActive(active);
}

void EquipPropertyTipsUI::SetShowNum(bool show) {
  if (m_curTipsWidget) m_curTipsWidget->SetShowNum(show);
}

// Hides only the close button. A tap on tapAway still closes the window.
void EquipPropertyTipsUI::SetCloseBtnState(bool state) { m_btnClose->SetActive(state); }

// Affects the current panel only; the compared one has its lock button switched off in
// SetOtherInfo.
void EquipPropertyTipsUI::SetLockState(bool state) {
  if (m_curTipsWidget) m_curTipsWidget->SetEquipLockState(state);
}

// ---- the panel ----

void EquipPropertyTipsWidget::ScriptGenerator() {
  // The paths are relative to the panel, so the same bindings serve both the current and the
  // compared copy.
  Bind(m_imgTopBg, "m_goTop/m_imgTopBg");
  Bind(m_textEquipName, "m_goTop/m_textEquipName");
  Bind(m_btnLock, "m_goTop/m_btnLock");
  Bind(m_imgLock, "m_goTop/m_btnLock/m_imgLock");
  Bind(m_vlayGood, "m_goTop/m_vlayGood");
  Bind(m_textGoodType, "m_goTop/m_vlayGood/m_textGoodType");
  Bind(m_textGoodQuality, "m_goTop/m_vlayGood/m_textGoodQuality");
  Bind(m_textGoodCondition, "m_goTop/m_vlayGood/m_textGoodCondition");
  Bind(m_goGoodNum, "m_goTop/m_vlayGood/m_goGoodNum");
  Bind(m_textGoodNum, "m_goTop/m_vlayGood/m_goGoodNum/m_textGoodNum");
  Bind(m_vlaySuit, "m_goTop/m_vlaySuit");
  Bind(m_textSuitPower, "m_goTop/m_vlaySuit/m_textSuitPower");
  Bind(m_textSuitStep, "m_goTop/m_vlaySuit/m_textSuitStep");
  Bind(m_textSuitPos, "m_goTop/m_vlaySuit/m_textSuitPos");
  Bind(m_textSuitCondition, "m_goTop/m_vlaySuit/m_textSuitCondition");
  Bind(m_textGoodDes, "m_textGoodDes");
  Bind(m_goStar, "m_goStar");
  Bind(m_goDes, "m_goDes");
  Bind(m_goRateTipText, "m_goDes/m_goRateTipText");
  Bind(m_itemReward, "m_goDes/m_itemReward");
  Bind(m_goWeaCharacter, "m_goWeaCharacter");
  Bind(m_textWeaCharacter, "m_goWeaCharacter/m_textWeaCharacter");
  Bind(m_goBasePro, "m_goBasePro");
  Bind(m_textReforge, "m_goBasePro/goLine/m_textReforge");
  Bind(m_goAddPro, "m_goAddPro");
  Bind(m_itemPro, "m_itemPro");
  Bind(m_goStonePro, "m_goStonePro");
  Bind(m_gridLgStonePro, "m_goStonePro/m_gridLgStonePro");
  Bind(m_itemStone, "m_goStonePro/m_gridLgStonePro/m_itemStone");
  Bind(m_goSuitPro, "m_goSuitPro");
  Bind(m_textSuitName, "m_goSuitPro/goName/m_textSuitName");
  Bind(m_goActiveSuitCnt, "m_goSuitPro/goName/m_goActiveSuitCnt");
  Bind(m_textActiveSuitCnt, "m_goSuitPro/goName/m_goActiveSuitCnt/m_textActiveSuitCnt");
  Bind(m_goTextSuit, "m_goSuitPro/m_goTextSuit");
  Bind(m_goGetWay, "m_goGetWay");
  Bind(m_tfContents, "m_goGetWay/m_tfContents");
  Bind(m_itemGetWay, "m_goGetWay/m_tfContents/m_itemGetWay");
  Bind(m_goBtn, "m_goBtn");
  Bind(m_textWear, "m_goBtn/m_btnWear/m_textWear");
  Bind(m_goGm, "m_goGm");
  OnClick("m_goBtn/m_btnWear", &EquipPropertyTipsWidget::OnClickWear);
  OnClick("m_goBtn/m_btnResolve", &EquipPropertyTipsWidget::OnClickResolve);
  OnClick("m_goBtn/m_btnForge", &EquipPropertyTipsWidget::OnClickForge);
  OnClick("m_goBtn/m_btnCompound", &EquipPropertyTipsWidget::OnClickCompound);
  OnClick("m_goBtn/m_btnClipCompound", &EquipPropertyTipsWidget::OnClickClipCompound);
  OnClick("m_goBtn/m_btnStoneSet", &EquipPropertyTipsWidget::OnClickStoneSet);
  OnClick("m_goBtn/m_btnUse", &EquipPropertyTipsWidget::OnClickUse);
  OnClick("m_goBtn/m_btnUseJump", &EquipPropertyTipsWidget::OnClickUseJump);
  OnClick("m_goTop/m_btnLock", &EquipPropertyTipsWidget::OnClickLock);
  // One handler serves both developer buttons, and the lambdas fix the amount: 1 for the first,
  // 100 for the second.
  OnClick("m_goGm/m_btnGmAddOne", [this] { OnClickGm(1); });
  OnClick("m_goGm/m_btnGmAdd", [this] { OnClickGm(100); });
  Bind(m_btnWear, "m_goBtn/m_btnWear");
  Bind(m_btnResolve, "m_goBtn/m_btnResolve");
  Bind(m_btnForge, "m_goBtn/m_btnForge");
  Bind(m_btnCompound, "m_goBtn/m_btnCompound");
  Bind(m_btnClipCompound, "m_goBtn/m_btnClipCompound");
  Bind(m_btnStoneSet, "m_goBtn/m_btnStoneSet");
  Bind(m_btnUse, "m_goBtn/m_btnUse");
  Bind(m_btnWuXingLingCompose, "m_goBtn/m_btnWuXingLingCompose");
  Bind(m_btnUseJump, "m_goBtn/m_btnUseJump");
}

void EquipPropertyTipsWidget::BindMemberProperty() {
  m_equipItem = CreateWidget<PropertyEquipItem>("m_goTop/m_itemEquipTemp");
  if (m_equipItem) m_equipItem->transform()->SetAsLastSibling();
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&m_goStar->GetTransform(), true);
  // These nodes are patterns for list entries and stay hidden themselves. Entries made from them
  // are switched on one by one, as ShowGetWay does for m_itemGetWay.
  m_itemPro->SetActive(false);
  m_itemStone->SetActive(false);
  m_itemGetWay->SetActive(false);
  m_goTextSuit->SetActive(false);
  m_itemReward->SetActive(false);
  if (LocalizationManager::Instance().IsEnglish()) m_textEquipName->SetFontSize(kEnglishNameSize);
}

void EquipPropertyTipsWidget::RegisterEvent() {
  // A lock or unlock request gets its visible result here: when the main player's equipment
  // changes, the piece is fetched again and the icon redrawn.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &EquipPropertyTipsWidget::RefreshLockState);
}

// A null item leaves the panel exactly as it was. Otherwise the fields are stored before ShowInfo
// runs, since the drawing methods read m_goodsInfo rather than take the item as an argument.
void EquipPropertyTipsWidget::Init(const GoodsInfoPtr& info, bool showBtn, bool isOtherPlayer) {
  if (info == nullptr) return;
  m_goodsInfo = info;
  m_showBtn = showBtn;
  m_isOtherPlayer = isOtherPlayer;
  if (m_equipItem) m_equipItem->Init(info);
  if (const char* board = BoardSprite(QualityOf(*info))) UISpriteHelper::Instance().SetSprite(*m_imgTopBg, board);
  ShowInfo(showBtn, false);
  // A developer's buttons: they grant the item through the server's GM line, which a player's server refuses.
  const bool gm = !ZavPlatform::IsSDKVersion() && ClientGm::Instance().ShowDeveloperTools();
  m_goGm->SetActive(gm);
}

// Runs again on the same panel, for example when a compared piece arrives, so each step must set
// both the shown and the hidden state and not count on a fresh prefab. isOtherInfo goes on to
// ShowBaseInfo alone.
void EquipPropertyTipsWidget::ShowInfo(bool showBtn, bool isOtherInfo) {
  if (m_goodsInfo == nullptr) return;
  // For equipment this step may exchange m_goodsInfo for the player's current data, so the steps
  // after it must read the member anew and not hold a reference taken earlier.
  ShowTopInfo();
  SetItemState(showBtn);
  ShowWeaCharacterInfo();
  if (GoodsInfo::IsEquip(m_goodsInfo.get())) {
    ShowBaseInfo(isOtherInfo);
    ShowAddInfo();
    ShowStoneInfo();
    ShowSuitInfo();
    ShowEquipStar();
    ShowBtnInfo();
    m_textReforge->SetActive(m_goodsInfo->ReforgeReturnQiHun() > 0);
    return;
  }
  // The reforge label sits under m_goBasePro, which is also shown for stones, so it needs hiding
  // here or a stone could keep the label of an earlier piece.
  m_textReforge->SetActive(false);
  ShowGoodInfo();
}

// Keeps the piece to compare with and redraws with the button setting from the last Init. A null
// piece is ignored and an earlier one stays in place.
void EquipPropertyTipsWidget::SetOtherGoodInfo(const GoodsInfoPtr& info) {
  if (info == nullptr) return;
  m_otherGoodsInfo = info;
  ShowInfo(m_showBtn, true);
}

// Changes x and keeps y; SetPosY does the reverse. The two can therefore be called in either
// order.
void EquipPropertyTipsWidget::SetPosX(float x) {
  auto* rect = rectTransform();
  if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void EquipPropertyTipsWidget::SetScale(float scale) {
  if (auto* rect = rectTransform()) rect->GetTransform().SetLocalScale({scale, scale, 1});
}

void EquipPropertyTipsWidget::SetPosY(float y) {
  auto* rect = rectTransform();
  if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

float EquipPropertyTipsWidget::GetPosY() const {
  auto* rect = rectTransform();
  return rect ? rect->AnchoredPosition().y : 0;
}

void EquipPropertyTipsWidget::SetIconNumActive(bool active) {
  if (m_equipItem) m_equipItem->SetTextNumState(active);
}

// The number line lies inside the goods block, which ShowEquipTop hides, so this has no visible
// effect while the panel shows equipment. The number on the icon is separate, under
// SetIconNumActive.
void EquipPropertyTipsWidget::SetShowNum(bool show) { m_goGoodNum->SetActive(show); }

// The lock button needs both the caller's wish and a piece of equipment, so passing true for other
// goods still hides it.
void EquipPropertyTipsWidget::SetEquipLockState(bool state) {
  m_btnLock->SetActive(state && GoodsInfo::IsEquip(m_goodsInfo.get()));
}

// Exchanges the held items for the player's current data with the same GID. An item the player's
// equipment data does not return, such as one that belongs to somebody else, keeps the object it
// was given.
void EquipPropertyTipsWidget::RefreshGoodsInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const auto& equip = player->EquipData();
  if (m_goodsInfo) {
    if (GoodsInfoPtr fresh = equip.GetItemDataByGID(m_goodsInfo->ItemGID(), true)) m_goodsInfo = fresh;
  }
  if (m_otherGoodsInfo) {
    if (GoodsInfoPtr fresh = equip.GetItemDataByGID(m_otherGoodsInfo->ItemGID(), true)) m_otherGoodsInfo = fresh;
  }
}

void EquipPropertyTipsWidget::RefreshLockState() {
  if (!GoodsInfo::IsEquip(m_goodsInfo.get())) return;
  // Fetched first, because the lock state is read from the held object and that may date from
  // before the last server update.
  RefreshGoodsInfo();
  UISpriteHelper::Instance().SetSprite(*m_imgLock,
                                       m_goodsInfo->EquipLockState() ? "common_icon_onlock" : "common_icon_lock");
}

// ---- top block ----

void EquipPropertyTipsWidget::ShowTopInfo() {
  if (GoodsInfo::IsNull(m_goodsInfo.get())) return;
  const uint32_t wearLevel = WearLevel(*m_goodsInfo);
  std::string condition = G::R(TextDefine::ID_LABEL_EQUIP_LEVEL, wearLevel);
  // Wraps the finished level text in a colour. For an item needing level 40, a level 39 role sees
  // it in ff4040 and a level 40 role sees it plain.
  if (RoleLevel() < wearLevel) condition = G::R(TextDefine::ID_LABEL_CHOOSE_BOX_DES_COLOR, "ff4040", condition);
  if (GoodsInfo::IsEquip(m_goodsInfo.get())) {
    ShowEquipTop(condition);
  } else {
    ShowGoodsTop(condition);
  }
}

void EquipPropertyTipsWidget::ShowEquipTop(const std::string& condition) {
  const GoodsInfo& piece = *m_goodsInfo;
  const auto* prefix = piece.GetEquipPrefixParamConfig();
  const std::string itemName = piece.ConfigData() ? piece.ConfigData()->ItemName() : "";
  // A piece with a named prefix shows prefix, dot and item name; one with no prefix row or an
  // empty prefix name shows the item name alone, without a stray dot.
  m_textEquipName->SetText(prefix && !prefix->PrefixName.empty() ? prefix->PrefixName + "·" + itemName : itemName);
  m_textSuitCondition->SetText(G::R(TextDefine::ID_LABEL_EQUIP_SUIT_CONDITION, condition));
  const int32_t quality = piece.EquipQuality();
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&m_textEquipName->GetNode(), UICommonCfg::GetHasOutlineQualityColor(quality, true),
                            UICommonCfg::GetHasOutlineQualityColor(quality, false), white, white, false, 0, 0);
  m_vlayGood->SetActive(false);
  m_vlaySuit->SetActive(true);
  const auto* row = EquipRowOf(piece);
  // A piece without an equipment row is labelled with step 1.
  m_textSuitStep->SetText(
      G::R(TextDefine::ID_LABEL_EQUIP_PRO_PINJIE, UICommonCfg::GetEquipPinJieName(row ? row->PinJie : 1)));
  m_textSuitPos->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_POS, UICommonCfg::GetEquipPosName(piece.EquipPos())));
  // The power is worked out only when there is a current player, otherwise it reads 0. It is
  // rounded down for display, so 1234.9 shows as 1234.
  const float fight = CurPlayerData() ? PlayerEquipData::GetFightByGoodsInfo(piece, 0, true) : 0;
  m_textSuitPower->SetText(std::to_string(static_cast<int64_t>(std::floor(fight))));
  // Stays last: it may replace m_goodsInfo, and piece refers to the object held before, which
  // could be freed at that moment.
  RefreshLockState();
}

// Swaps the equipment block for the goods block before looking at the config, so the right block
// is up even for an item without config. Its texts are then left as they were.
void EquipPropertyTipsWidget::ShowGoodsTop(const std::string& condition) {
  m_btnLock->SetActive(false);
  m_vlayGood->SetActive(true);
  m_vlaySuit->SetActive(false);
  const auto config = m_goodsInfo->ConfigData();
  if (config == nullptr) return;
  m_textEquipName->SetText(config->ItemName());
  const auto quality = static_cast<int32_t>(config->Quality());
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&m_textEquipName->GetNode(), UICommonCfg::GetHasOutlineQualityColor(quality, true),
                            UICommonCfg::GetHasOutlineQualityColor(quality, false), white, white, false, 0, 0);
  const auto* goods = GoodsRow(*m_goodsInfo);
  m_textGoodType->SetText(
      G::R(TextDefine::ID_LABEL_EQUIP_PRO_TYPE, UICommonCfg::GetGoodTypeName(goods ? goods->ItemType : 1)));
  m_textGoodQuality->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_QUALITY, UICommonCfg::GetEquipQualityName(quality)));
  // Shows how many the player holds, which CurrentPlayerHeldNum works out from the item id and the
  // item's own count, not simply the count in this GoodsInfo.
  m_textGoodNum->SetText(std::to_string(CurrentPlayerHeldNum(m_goodsInfo->ItemID(), m_goodsInfo->ItemNum())));
  m_textGoodCondition->SetText(G::R(TextDefine::ID_LABEL_EQUIP_SUIT_CONDITION, condition));
}

// ---- visibility ----

void EquipPropertyTipsWidget::SetItemState(bool showBtn) {
  const GoodsInfo& info = *m_goodsInfo;
  const bool equip = GoodsInfo::IsEquip(&info);
  const bool worn = GoodsInfo::IsWearing(&info);
  const bool stone = GoodsInfo::IsStone(info);
  const bool debris = GoodsInfo::IsFashionDebris(info);
  const auto* goods = GoodsRow(info);
  const int32_t type = goods ? goods->ItemType : 0;
  m_goBasePro->SetActive(equip || stone);
  m_goStonePro->SetActive(equip);
  m_goSuitPro->SetActive(equip);
  m_goStar->SetActive(equip);
  m_goDes->SetActive(type == 2);
  m_textGoodDes->GetNode().SetActive(!equip);
  m_btnWear->SetActive(equip && !worn);
  m_btnForge->SetActive(equip && worn);
  m_btnResolve->SetActive(equip && !worn);
  m_btnCompound->SetActive(stone);
  m_btnStoneSet->SetActive(stone);
  m_btnClipCompound->SetActive(debris);
  m_btnUse->SetActive(type == 2 && !debris);
  m_btnWuXingLingCompose->SetActive(false);
  if (goods != nullptr) {
    // The jump button belongs to goods of type 1 with a panel id. Type 2 goods get the use button
    // instead, so the two do not appear together.
    m_btnUseJump->SetActive(type == 1 && goods->UseJumpPanel != 0);
    ShowGetWay(showBtn);
  }
  // Must follow the button settings above, because HasShownButton reads the states they have just
  // set.
  m_goBtn->SetActive(showBtn && HasShownButton());
}

// The button row takes no room under an item with nothing to do, so the tip ends with its text.
bool EquipPropertyTipsWidget::HasShownButton() const {
  for (const engine::Node* btn : {m_btnWear, m_btnForge, m_btnResolve, m_btnCompound, m_btnStoneSet, m_btnClipCompound,
                                  m_btnUse, m_btnWuXingLingCompose, m_btnUseJump}) {
    // Asks for the button's own flag. The row that holds the buttons may be hidden from an earlier
    // item, and that must not count against them.
    if (btn->ActiveSelf()) return true;
  }
  return false;
}

// Lists where the item can be obtained. The section hides when there are no ways or the caller
// wants no buttons, but the entries are filled either way.
void EquipPropertyTipsWidget::ShowGetWay(bool showBtn) {
  const auto ways = ItemConfigMgr::Instance().GetGoodsWayIdList(static_cast<int32_t>(m_goodsInfo->ItemID()));
  m_goGetWay->SetActive(!ways.empty() && showBtn);
  AdjustIconNum(m_goodsWayItemList, ways.size(), &m_tfContents->GetTransform(), m_itemGetWay);
  // Bounded by both lists, so a pool shorter than the ways is never read past its end. A way id
  // without a config row hides its entry and leaves the others in place.
  for (size_t i = 0; i < ways.size() && i < m_goodsWayItemList.size(); ++i) {
    const auto* way = ItemConfigMgr::Instance().GetGetGoodsWayConfig(ways[i]);
    m_goodsWayItemList[i]->gameObject()->SetActive(way != nullptr);
    if (way != nullptr) m_goodsWayItemList[i]->Init(way, m_goodsInfo->ItemID());
  }
}

// A weapon without a tendency leaves no empty line under its stars.
void EquipPropertyTipsWidget::ShowWeaCharacterInfo() {
  const auto* row = EquipRowOf(*m_goodsInfo);
  m_goWeaCharacter->SetActive(row != nullptr && row->Type == kWeaponSlot && !row->TendencyDescription.empty());
  if (row != nullptr) m_textWeaCharacter->SetText(row->TendencyDescription);
}

void EquipPropertyTipsWidget::ShowEquipStar() {
  if (m_fashionStarNode) UICommonCfg::SetEquipStar(m_goodsInfo.get(), *m_fashionStarNode);
}

void EquipPropertyTipsWidget::ShowBtnInfo() {
  m_textWear->SetText(
      G::R(GoodsInfo::IsWearing(m_goodsInfo.get()) ? TextDefine::ID_LABEL_UNLOAD : TextDefine::ID_LABEL_EQUIP));
}

// ---- buttons ----

void EquipPropertyTipsWidget::CloseTips() {
  // Closes through the event interface, so the panel needs no pointer to the window that owns it.
  // Without a registered IEquipUI nothing happens.
  if (auto* ui = EquipUi()) ui->CloseEquipProTipUI();
}

// The tips stay open; a successful reply closes them.
void EquipPropertyTipsWidget::OnClickWear() {
  const GoodsInfo& piece = *m_goodsInfo;
  if (GoodsInfo::IsWearing(&piece)) {
    // The weapon slot may not be left empty: a worn weapon only brings up a tip, and no request
    // goes out.
    if (piece.EquipPos() == kWeaponSlot) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CAN_NOT_UNWEAR_WEAPON);
      return;
    }
    EquipNetMgr::Instance().UnWearEquipReq(piece.ItemGID());
    return;
  }
  // Checked before sending: a level 30 role tapping a level 35 piece gets a tip with 35 in it and
  // no request. An equal level passes.
  if (RoleLevel() < WearLevel(piece)) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_EQUIP_MIN_PLAYER_LV),
                          {std::to_string(WearLevel(piece))});
    return;
  }
  EquipNetMgr::Instance().WearEquipReq(piece.ItemGID());
}

void EquipPropertyTipsWidget::OnClickForge() {
  EquipForgeUI::Open(m_goodsInfo);
  CloseTips();
}

// A locked piece cannot be decomposed. The player gets a tip and this panel stays open, so the
// piece can be unlocked right here.
void EquipPropertyTipsWidget::OnClickResolve() {
  if (m_goodsInfo->EquipLockState()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CAN_NOT_DEC_LOCK_ITEM);
    return;
  }
  EquipDecomposeTipUI::Open(m_goodsInfo, loopItemIndex);
  CloseTips();
}

void EquipPropertyTipsWidget::OnClickCompound() {
  // If the function is not open the handler stops here and the tips stay up; they close only once
  // the compound window has been asked for.
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncStoneCompound, true)) return;
  StoneCompoundUI::Open(false);
  CloseTips();
}

void EquipPropertyTipsWidget::OnClickStoneSet() {
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncForge, true)) return;
  EquipForgeUI::Open(EquipForgeType::Inlay);
  CloseTips();
}

// Fills the parameters for the shared use window and hands over the item. No use request is sent
// from here; the button and title texts tell the two callers' cases apart.
void EquipPropertyTipsWidget::ShowBatchWindow(UseGoodsType type, ResDef::TextDefine button, ResDef::TextDefine title) {
  UseGoodsParam param;
  param.m_UseGoodsType = type;
  param.m_textBtnName = G::R(button);
  param.m_textTitle = G::R(title);
  param.m_GoodsInfo = m_goodsInfo;
  if (auto* ui = GameEvent::Get<IEquipUI>()) ui->ShowUseGoodsUI(param);
}

void EquipPropertyTipsWidget::OnClickClipCompound() {
  const auto* goods = GoodsRow(*m_goodsInfo);
  if (goods == nullptr) return;
  // With a maximum below 2 there is no amount to choose, so the request goes out at once. From 2
  // upwards the batch window opens instead.
  if (GoodsInfo::MaxFashionDebrisNum(*m_goodsInfo) < 2) {
    // The count sent is the row's first function parameter, not 1 as for ordinary goods. If that
    // parameter is 30, one tap asks to use 30 pieces.
    ShopNetMsgMgr::Instance().ItemUseReq(m_goodsInfo->ItemGID(), static_cast<uint32_t>(goods->Func.ArrFuncParam[0]),
                                         m_goodsInfo->ItemID());
  } else {
    ShowBatchWindow(UseGoodsType::BatchCompound, ResDef::TextDefine::LabelId21180095,
                    ResDef::TextDefine::LabelId21180096);
  }
  CloseTips();
}

// Picks the action from the row's function value. Branches that break close the tips at the end;
// those that return early because a rename is refused or there is no player leave them open.
void EquipPropertyTipsWidget::OnClickUse() {
  const auto* goods = GoodsRow(*m_goodsInfo);
  if (goods == nullptr) return;
  switch (goods->Func.FuncValue) {
    case kFuncRenameCard:
      if (!ActorHelper::CheckCanChangeName(true)) return;
      if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowChangeNameUI();
      break;
    case kFuncMartialBook:
      if (CurPlayerData() == nullptr) return;
      UseMartialBook(*goods);
      break;
    case kFuncChooseBox: {
      // The window opens asynchronously, by which time these tips have been told to close, so the
      // callback holds its own shared pointer to the item and does not touch this panel.
      const GoodsInfoPtr item = m_goodsInfo;
      const auto bootyId = static_cast<uint32_t>(goods->Func.ArrFuncParam[0]);
      UISys::Mgr().ShowWindowAsync<ChooseBoxUI>([item, bootyId](ChooseBoxUI* window) {
        if (window != nullptr) window->Init(item, bootyId);
      });
      break;
    }
    default: {
      const PlayerData* player = CurPlayerData();
      // Holding one, or having no player data, sends a request for a single use. Holding 5 opens
      // the batch window instead.
      if (player == nullptr || player->EquipData().GetItemNum(m_goodsInfo->ItemID()) < 2) {
        CloseTips();
        ShopNetMsgMgr::Instance().ItemUseReq(m_goodsInfo->ItemGID(), 1, m_goodsInfo->ItemID());
        return;
      }
      ShowBatchWindow(UseGoodsType::BatchUse, ResDef::TextDefine::ID_LABEL_EQUIP_USE,
                      ResDef::TextDefine::ID_LABEL_EQUIP_BATCH_USE);
      break;
    }
  }
  CloseTips();
}

// An art not yet learnt is learnt; a learnt one trades the book for its reward after a confirmation.
void EquipPropertyTipsWidget::UseMartialBook(const ResDef::GoodsConfig& goods) {
  PlayerData* player = CurPlayerData();
  // The first function parameter is the art's id; the second, read further down, is the id of the
  // reward given for an art already learnt.
  const auto artId = static_cast<uint32_t>(goods.Func.ArrFuncParam[0]);
  if (player == nullptr) return;
  if (!player->WuXueData().CheckIsActive(artId)) {
    WuXueNetMgr::Instance().StudyWuXueReq(artId);
    return;
  }
  const auto* rows =
      BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(goods.Func.ArrFuncParam[1]));
  if (rows == nullptr || rows->empty()) return;
  // A temporary item built from the reward row, used only to look up its name for the question.
  // The question names the first reward row and its count, even if there are more rows.
  auto reward = std::make_shared<GoodsInfo>();
  reward->UpdateData(*rows->front());
  const ResDef::WuXueBaseConfig* art = WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(artId);
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(ResDef::TextDefine::ID_LABEL_COMM_TIP);
  param.m_content =
      G::R(ResDef::TextDefine::ID_LABEL_WUXUE_EXCHANGE_GOOD, art == nullptr ? std::string() : std::string(art->Name),
           reward->ConfigData() == nullptr ? std::string() : reward->ConfigData()->ItemName(), rows->front()->ItemCnt);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  // GetConfirmUIBtnIcon writes the outline colour into this string as a side result. It must be
  // copied into the parameter after each call, before the next call overwrites it.
  std::string outline;
  param.SetButtonInfo(0, texts.GetText(ResDef::TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.m_arrBtnOutLineColor[0] = outline;
  // Copied as plain values because OnClickUse closes the tips as soon as this method returns,
  // while the answer comes later. The callback must not depend on this panel.
  const uint32_t gid = m_goodsInfo->ItemGID();
  const uint32_t itemId = m_goodsInfo->ItemID();
  param.SetButtonInfo(1, texts.GetText(ResDef::TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                      [gid, itemId] { ShopNetMsgMgr::Instance().ItemUseReq(gid, 1, itemId); });
  param.m_arrBtnOutLineColor[1] = outline;
  param.m_defaultIsOn = false;
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void EquipPropertyTipsWidget::OnClickUseJump() {
  const auto* goods = GoodsRow(*m_goodsInfo);
  if (goods == nullptr || goods->UseJumpPanel == 0) return;
  // UseJumpPanel is looked up in the same table as the ways in ShowGetWay. A missing row or a
  // function not yet open stops the jump, and the tips are not closed here in either case.
  const auto* way = ItemConfigMgr::Instance().GetGetGoodsWayConfig(goods->UseJumpPanel);
  if (way == nullptr || !FuncOpenMgr::Instance().CheckFuncOpenUint(way->FuncID, true)) return;
  UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>(way->ParameterList.begin(), way->ParameterList.end()));
}

// The icon changes once the server's role update arrives.
void EquipPropertyTipsWidget::OnClickLock() {
  if (m_goodsInfo == nullptr) return;
  // The request is chosen from the state last known to the client, so a second tap before the
  // update arrives sends the same request again.
  if (m_goodsInfo->EquipLockState()) {
    EquipNetMgr::Instance().EquipUnLockReq(m_goodsInfo->ItemGID());
  } else {
    EquipNetMgr::Instance().EquipLockReq(m_goodsInfo->ItemGID());
  }
  RefreshGoodsInfo();
  RefreshLockState();
}

// Developer builds only: adds the item through the server's GM line.
void EquipPropertyTipsWidget::OnClickGm(uint32_t count) {
  if (ZavPlatform::IsSDKVersion() || m_goodsInfo == nullptr) return;
  // For item 1001 and count 100 the line reads "additem 1001 100". The same text is then shown as
  // a tip, so the developer sees what was sent.
  const std::string line = lumo::Format("additem {0} {1}", m_goodsInfo->ItemID(), count);
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSGMReq{.input = line}));
  UIManager::ShowTipMsg(line);
}

}  // namespace LumoGame
