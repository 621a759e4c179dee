/*
 * Draws the equipment page: the six worn slots, fighting power, title, suit badges and the tabbed
 * bag list. Building binds the nodes and hides the templates, then a one-shot frame timer creates
 * the bag list and runs the first full refresh. After that, game events lead either to
 * ShowAllInfo, which redraws everything, or to a narrower method for one part. The bag works
 * through m_allGoodsInfos: choosing a tab fills and sorts it, RefreshBagList sets the row count
 * from it, and OnGetItemByIndex and the click handlers read it by flat index. That list must be
 * replaced before the view is refreshed.
 */
#include "GameLogic/growth/equipment/EquipPage.h"

#include "GameLogic/growth/costume/FashionItemTipsUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IFaBaoUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/IJingMaiUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/BagEquipItem.h"
#include "GameLogic/growth/equipment/EquipFuncBtnItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/equipment/EquipQualitySuitUI.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/growth/jingmai/JingMaiUI.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/martial/shenji/ShenJiItemTipsUI.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadItemTips.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"
#include "GameProto/net/HeroCard.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Slots are indexed 0 to 5 in the list, while the equipment data numbers positions 1 to 6.
constexpr int32_t kSlotCount = 6;
// Goods of this item type unlock a head frame, chat frame or title.
constexpr int32_t kHeadItemType = 3;
// Upper limit of the bag size: purchases stop here, and the count text uses it as its right-hand
// number.
constexpr int32_t kBagMax = 1024;
// The title, forge and refinement ids are passed to FuncOpenMgr; the parts of the page they gate
// appear only while the function is open.
constexpr uint32_t kFuncTitle = 395;
constexpr uint32_t kFuncForge = 105;
constexpr uint32_t kFuncRefinement = 210;
// Compared with "greater than", so the suit level shows from six worn pieces on, not from five.
constexpr int32_t kFullSuitPieces = 5;
constexpr size_t kTapCount = 4;

// Null while there is no current player. Methods fetch it anew for each call and must test it,
// because events can reach the page in that state.
PlayerEquipData* EquipDataOf() {
  PlayerData* player = CurPlayerData();
  return player ? &player->EquipData() : nullptr;
}

}  // namespace

// ---- building ----

void EquipPage::ScriptGenerator() {
  // The paths must match the node tree of the page's layout exactly; a renamed or moved node needs
  // its path changed here and in the OnClick calls below.
  Bind(m_goModelNode, "ModelNode");
  Bind(m_rectMainActorModel, "ModelNode/m_rectMainActorModel");
  Bind(m_gridEquip, "topNode/m_gridEquip");
  Bind(m_itemEquipedTemplate, "m_itemTemplate/m_itemEquipedTemplate");
  Bind(m_textCnt, "topNode/imgTitleBg/textCnt/m_textCnt");
  Bind(m_imgTitle, "topNode/imgTitleBg/m_imgTitle");
  Bind(m_textTitle, "topNode/imgTitleBg/m_imgTitle/m_textTitle");
  Bind(m_textPower, "topNode/propertyNode/m_imgPowerBg/m_textPower");
  Bind(m_imgPinZhi, "topNode/propertyNode/m_btnPinZhi");
  Bind(m_textPinZhi, "topNode/propertyNode/m_btnPinZhi/m_textPinZhi");
  Bind(m_imgCuiLian, "topNode/propertyNode/m_btnCuiLian");
  Bind(m_textCuiLian, "topNode/propertyNode/m_btnCuiLian/m_textCuiLian");
  Bind(m_itemFuncBtn, "topNode/m_hlayBtns/m_itemFuncBtn");
  Bind(m_rectBtns, "topNode/funcBtns/m_scrollViewBtns/Viewport/m_rectBtns");
  Bind(m_btnScrollbar, "topNode/funcBtns/m_scrollViewBtns");
  Bind(m_btnLeft, "topNode/funcBtns/m_btnLeft");
  // The same node is bound twice under different members, once as the button and once as its
  // image; the right button below does likewise.
  Bind(m_imgLeftBtn, "topNode/funcBtns/m_btnLeft");
  Bind(m_imgLeftRed, "topNode/funcBtns/m_btnLeft/m_imgLeftRed");
  Bind(m_btnRight, "topNode/funcBtns/m_btnRight");
  Bind(m_imgRightBtn, "topNode/funcBtns/m_btnRight");
  Bind(m_imgRightRed, "topNode/funcBtns/m_btnRight/m_imgRightRed");
  Bind(m_goJingMaiChengHao, "topNode/m_goJingMaiChengHao");
  Bind(m_textJingMaiChengHao, "topNode/m_goJingMaiChengHao/m_textJingMaiChengHao");
  Bind(m_btnReForge, "topNode/EquipBtn/m_btnReForge");
  Bind(m_imgReForge, "topNode/EquipBtn/m_btnReForge/m_imgReForge");
  Bind(m_textReForge, "topNode/EquipBtn/m_btnReForge/m_textReForge");
  Bind(m_btnUpStar, "topNode/EquipBtn/m_btnUpStar");
  Bind(m_imgUpStar, "topNode/EquipBtn/m_btnUpStar/m_imgUpStar");
  Bind(m_textUpStar, "topNode/EquipBtn/m_btnUpStar/m_textUpStar");
  Bind(m_hlayTap, "m_goBottomNode/m_hlayTap");
  Bind(m_itemTap, "m_goBottomNode/m_hlayTap/m_itemTap");
  Bind(m_scrollEquip, "m_goBottomNode/m_scrollEquip");
  Bind(m_itemGroup, "m_goBottomNode/m_scrollEquip/BottomView/Viewport/m_gridEquipContent/m_itemGroup");
  Bind(m_textBagNum, "m_goBottomNode/BagNum/m_textBagNum");
  // Has to follow the two title bindings above, because the badge is given those members.
  m_titleBadge.Bind(m_imgTitle, m_textTitle);
  OnClick("topNode/propertyNode/m_imgPowerBg", &EquipPage::OnClickPower);
  OnClick("topNode/propertyNode/m_btnPinZhi", &EquipPage::OnClickPinZhi);
  // The forge button and the quality badge share one handler, and so do the star button and the
  // refinement badge, so each pair opens the same tab of the suit window.
  OnClick("topNode/EquipBtn/m_btnReForge", &EquipPage::OnClickPinZhi);
  OnClick("topNode/propertyNode/m_btnCuiLian", &EquipPage::OnClickCuiLian);
  OnClick("topNode/EquipBtn/m_btnUpStar", &EquipPage::OnClickCuiLian);
  OnClick("topNode/funcBtns/m_btnLeft", &EquipPage::OnClickLeftBtn);
  OnClick("topNode/funcBtns/m_btnRight", &EquipPage::OnClickRightBtn);
  OnClick("m_goBottomNode/BagNum/m_textBagNum/m_btnExpandBag", &EquipPage::OnClickExpandBag);
  OnClick("topNode/m_btnMore", &EquipPage::OnClickMore);
}

void EquipPage::BindMemberProperty() {
  // Templates stay inactive themselves; the slot and tab templates are later handed to
  // AdjustIconNum, which brings the widget lists to the needed length.
  m_itemEquipedTemplate->SetActive(false);
  m_itemFuncBtn->SetActive(false);
  m_itemTap->SetActive(false);
  CreateModel();
  // Once, at the next frame: a refresh on every frame would put the bag back at its top while it is scrolled.
  m_frGameTimer =
      GameTimerMgr::Instance().CreateOnceFrameTimer("DelayFrameRefresh", {this, &EquipPage::OnDelayFrameRefresh});
  m_btnScrollbar->OnValueChanged().AddListener({this, [this](engine::Vec2) { OnScrollValueChanged(); }});
}

void EquipPage::OnDelayFrameRefresh() {
  // The list must exist before the full refresh: ShowAllInfo ends up in RefreshBagList, which does
  // nothing without the list widget, and the bag would stay empty until the next refresh.
  CreateBagList();
  ShowAllInfo();
}

// Changes to worn pieces, level, currency, fashion or riding redraw the whole page. Most other
// growth systems only affect the red dots on the function buttons, so their events go to
// RefreshAllFuncRed and leave the bag's scroll position alone.
void EquipPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &EquipPage::ShowAllInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &EquipPage::ShowAllInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerFightValChange, &EquipPage::OnFightValChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &EquipPage::OnCurrencyChange);
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &EquipPage::ShowAllInfo);
  // A raised bond changes only the bond block, which the wardrobe and mount dots read.
  AddUIEvent(IFashionUI_Event::UpdateFashionYuanFenData, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IHorseLogic_Event::OnHorseRideStateChange, &EquipPage::ShowAllInfo);
  AddUIEvent(IHeadSettingUI_Event::TitleIdChange, &EquipPage::OnTitleIdChange);
  AddUIEvent(ICommUI_Event::ShowEquipPageModel, &EquipPage::OnShowEquipPageModel);
  // ICommUI.UpdateBagSize has no sender; the bag size text redraws with the page.
  AddUIEvent(IEquipUI_Event::CloseEquipProTipUI, &EquipPage::CloseEquipProTip);
  AddUIEvent(IJingMaiUI_Event::RefreshJingMaiData, &EquipPage::ShowJingMaiChengHao);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange, &EquipPage::OnFuncOpenChange);
  AddUIEvent(IHorseLogic_Event::OnHorseDataChange, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IWingUI_Event::OnWingDataChange, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IRefineSoulUI_Event::RefreshDanYaoPage, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IRefineSoulUI_Event::UpdateRefineSoulData, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IFaBaoUI_Event::UpdateFaBaoData, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &EquipPage::RefreshAllFuncRed);
  AddUIEvent(IShenJiUI_Event::UpdateShenJiData, &EquipPage::RefreshAllFuncRed);
  // The hero cards' bag, bonds and draws tell their changes as the entry's red-dot notice.
  AddUIEvent(IFuncOpenLogic_Event::UpdateEnterRedNote, &EquipPage::OnEnterRedNote);
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingChapeterData, &EquipPage::ShowQunYingRed);
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingBagUI, &EquipPage::ShowQunYingRed);
  AddUIEvent(IQunYingLuUI_Event::UpdateTakeCardData, &EquipPage::OnTakeCardData);
  AddUIEvent(IQunYingLuUI_Event::UpdateTakeCardDataByType, &EquipPage::OnTakeCardDataByType);
}

// Runs every frame, so only the model parts are handled here; list or text work belongs in the
// event handlers.
void EquipPage::OnUpdate() { ShowModelParts(); }

// The timers call back into this page, so those still pending must be destroyed before the page
// goes away.
void EquipPage::OnDestroy() {
  StopTitle();
  GameTimerMgr::Instance().DestroyTimer(m_onceTimer);
  GameTimerMgr::Instance().DestroyTimer(m_barValueChangedCor);
  GameTimerMgr::Instance().DestroyTimer(m_frGameTimer);
}

void EquipPage::OnVisible() { SetIdleVariant(); }

void EquipPage::OnSortingOrderChg() {
  for (auto* slot : m_equippedEquipItems) slot->RefreshSortOrder();
}

void EquipPage::OnCenterOn(bool isSelf) {
  if (!isSelf) return;
  ShowFuncBtns();
  // Centering again before the timer has fired would leave two pending; dropping the old one keeps
  // a single model refresh and a single handle for OnDestroy to clean up.
  GameTimerMgr::Instance().DestroyTimer(m_onceTimer);
  m_onceTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("EquipPage", {this, &EquipPage::ShowModel});
}

// ---- the whole page ----

void EquipPage::ShowAllInfo() {
  ShowEquippedItems();
  ShowPowerAndCount();
  ShowTitle(HeadDataMgr::Instance().GetWearTitleID());
  ShowModel();
  ShowFuncBtns();
  RefreshAllFuncRed();
  ShowTaps();
  ShowSuitBtns();
  ShowChooseTapTypeItems(m_curTapType);
  ShowJingMaiChengHao();
  ShowBagSize();
  ShowReForgeAndUpStar();
}

// The meridian title shows while the meridians are open.
void EquipPage::ShowJingMaiChengHao() {
  const ResDef::JingMaiChengHaoConfig* title = JingMaiSys::Instance().GetCurChengHao();
  const bool shown = title != nullptr && FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_JING_MAI);
  m_goJingMaiChengHao->SetActive(shown);
  // The qualified name is needed: inside the class, the plain name finds this method and hides the
  // free function that fills the text.
  if (shown) LumoGame::ShowJingMaiChengHao(*m_textJingMaiChengHao, *title);
}

void EquipPage::ShowEquippedItems() {
  // Brings the list to six widgets first, since the loop below indexes it without a check.
  AdjustIconNum(m_equippedEquipItems, kSlotCount, &m_gridEquip->GetTransform(), m_itemEquipedTemplate);
  const PlayerEquipData* equip = EquipDataOf();
  for (int32_t i = 0; i < kSlotCount; ++i) {
    // Index 0 shows position 1 and index 5 shows position 6. Without equipment data, each slot is
    // still initialised, with a null piece.
    const int32_t position = i + 1;
    GoodsInfoPtr piece = equip ? equip->GetEquippedEquipDataByPos(position) : nullptr;
    auto* slot = m_equippedEquipItems[static_cast<size_t>(i)];
    slot->Init(piece, position);
    // The closure holds the piece found in this pass. Each refresh binds again, so a click after a
    // change of equipment opens the tips for the new piece rather than the old one.
    slot->BindClickEvent([piece](EquipPageEquipItem&) {
      if (!GoodsInfo::IsEquip(piece.get())) return;
      UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([piece](EquipPropertyTipsUI* tips) {
        // The window arrives through a callback and may be null, so it is tested before use, here
        // and in the other tip callbacks.
        if (tips) tips->Init(piece, true, false);
      });
    });
  }
}

// Without a player the texts read 0 and 0/1024 instead of keeping old numbers; with 37 bag items
// the count reads 37/1024.
void EquipPage::ShowPowerAndCount() {
  const PlayerData* player = CurPlayerData();
  m_textPower->SetText(std::to_string(player ? player->FightVal : 0));
  const PlayerEquipData* equip = EquipDataOf();
  m_textCnt->SetText(lumo::Format("{0}/{1}", equip ? equip->GetAllBagItemCnt() : 0, kBagMax));
}

void EquipPage::OnFightValChange() { ShowPowerAndCount(); }

// Which currency changed and by how much is ignored; each change redraws the whole page.
void EquipPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { ShowAllInfo(); }

void EquipPage::ShowBagSize() {
  const PlayerData* player = CurPlayerData();
  // The size record can be absent even when a player exists. The text then keeps its last content,
  // as there is no capacity to show.
  if (player == nullptr || !player->BagSizeData()) return;
  m_textBagNum->SetText(
      G::R(TextDefine::ID_LABEL_BAG_NUM, player->EquipData().GetAllBagItemCnt(), player->BagSizeData()->Size));
}

void EquipPage::ShowSuitBtns() {
  const PlayerEquipData* equip = EquipDataOf();
  if (equip == nullptr) return;
  // Both minimums are taken over the worn pieces, so the weakest one decides the suit. The lookup
  // takes the PinJie value first and the quality second; both are integers, so a swap would
  // compile unnoticed.
  const auto* suit = ItemConfigMgr::Instance().GetEquipQualitySuitCfg(
      static_cast<uint32_t>(equip->GetEquippedMinPinJie()), static_cast<uint32_t>(equip->GetEquippedMinQuality()));
  // Without a matching suit only the number is hidden; the icon keeps the sprite it had.
  m_textPinZhi->GetNode().SetActive(suit != nullptr);
  if (suit != nullptr) {
    UISpriteHelper::Instance().SetSprite(*m_imgPinZhi, suit->Icon);
    m_textPinZhi->SetText(std::to_string(suit->Level));
  }
  GoodsInfoPtr minStar = equip->GetMinStarLvInfo();
  // There may be no piece with a lowest star level, in which case the config is null and the level
  // text is hidden.
  const auto* star = minStar ? minStar->GetEquipStarLvSuitConfig() : nullptr;
  m_textCuiLian->GetNode().SetActive(star != nullptr);
  if (star != nullptr) {
    UISpriteHelper::Instance().SetSprite(*m_imgCuiLian, star->Icon);
    m_textCuiLian->SetText(G::R(TextDefine::ID_TIPS_HORSESKILL_LV_TEXT, star->Level));
  }
  // A star suit needs all six pieces; the button stays grey below that.
  UISpriteHelper::SetGray(*m_imgCuiLian, equip->GetEquippedCount() < kSlotCount);
}

void EquipPage::ShowReForgeAndUpStar() {
  auto& funcs = FuncOpenMgr::Instance();
  const PlayerEquipData* equip = EquipDataOf();
  // The open state is stored in the node and read back through ActiveSelf below, which saves a
  // second query. The up-star button follows the same pattern.
  m_btnReForge->SetActive(funcs.CheckFuncOpenUint(kFuncForge, false));
  if (!m_btnReForge->ActiveSelf() || equip == nullptr) return;
  const int32_t quality = equip->GetEquippedMinQuality();
  const int32_t pinJie = equip->GetEquippedMinPinJie();
  UISpriteHelper::Instance().SetSprite(*m_imgReForge, UICommonCfg::GetQualityReForge(quality));
  const bool hasSuit = ItemConfigMgr::Instance().GetEquipQualitySuitCfg(static_cast<uint32_t>(pinJie),
                                                                        static_cast<uint32_t>(quality)) != nullptr;
  // Both conditions must hold: five worn pieces hide the number even when a suit entry exists, and
  // six without an entry hide it too.
  m_textReForge->GetNode().SetActive(equip->GetEquippedCount() > kFullSuitPieces && hasSuit);
  // The text is set even while its node is hidden, so it is already right when a later refresh
  // shows it.
  m_textReForge->SetText(std::to_string(pinJie));

  m_btnUpStar->SetActive(funcs.CheckFuncOpenUint(kFuncRefinement, false));
  if (!m_btnUpStar->ActiveSelf()) return;
  GoodsInfoPtr piece = equip->GetMinStarLvInfo();
  if (piece == nullptr) return;
  // Star level 0 hides the level text, while the star image below is still chosen for the piece.
  m_textUpStar->GetNode().SetActive(piece->EquipStarLv() != 0);
  UISpriteHelper::Instance().SetSprite(*m_imgUpStar, UICommonCfg::GetEquipStarImageName(piece.get(), true, false));
  if (const auto* suit = piece->GetEquipMinStarLvSuitConfig()) {
    m_textUpStar->SetText(G::R(TextDefine::ID_LABEL_COMM_LV_EN, suit->Level));
  }
}

void EquipPage::OnClickPower() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowPropertyDetailUI(EquipPropertyDetailUIType::player);
}

void EquipPage::OnClickPinZhi() { EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI); }

void EquipPage::OnClickCuiLian() { EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN); }

void EquipPage::OnClickMore() { RoleMoreUI::Show(); }

void EquipPage::CloseEquipProTip() { UISys::Mgr().CloseWindow<EquipPropertyTipsUI>(); }

// Checks the limit, finds the price of the next step and asks for confirmation. Nothing is
// requested until the player confirms. Missing size data counts as size 0 with no purchases made.
void EquipPage::OnClickExpandBag() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const uint32_t size = player->BagSizeData() ? player->BagSizeData()->Size : 0;
  // A size of 1023 may still be expanded; from 1024 on, the player gets a tip and no window opens.
  if (size > kBagMax - 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BAG_SIZE_ARRIVED_MOST);
    return;
  }
  auto& params = ParamConfigMgr::Instance();
  const int32_t bought = player->BagSizeData() ? static_cast<int32_t>(player->BagSizeData()->BuyCnt) : 0;
  // The price ladder is asked for the coming purchase, hence the plus one: after two purchases,
  // step 3 is looked up. A step without an entry ends the method with no window.
  const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(
      params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::BuyBagSizePriceID)), bought + 1);
  if (price == nullptr) return;
  // Type and amount are copied out so that the confirm closure, which runs after this method has
  // returned, holds plain values instead of the config pointer.
  const auto type = static_cast<ResDef::CurrencyType>(price->CurrencyType);
  const auto amount = price->CurrencyNum;
  ButtonTipTitleConfirmUIParam param(
      G::R(TextDefine::ID_LABEL_BUY_BAG_SIZE_TIPS, amount, UICommonCfg::GetCurrencyName(price->CurrencyType),
           params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::BuyBagSizeCnt)), kBagMax),
      G::R(TextDefine::ID_LABEL_COMM_TIP));
  param.m_btnNum = 2;
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  // Button 0 cancels and has no handler of its own; button 1 carries the purchase. The indices
  // must stay below m_btnNum.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "common_btn_median_green", nullptr);
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "common_btn_median_yellow", [type, amount] {
    // The balance is checked on confirmation rather than on opening, since it can change while the
    // window is up. Only a sufficient balance sends the request.
    if (ActorHelper::CheckCurrencyEnough(type, amount, true)) DataCenterSys::Instance().ExpandBagReq();
  });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// ---- title ----

void EquipPage::OnTitleIdChange(uint32_t titleId) { ShowTitle(titleId); }

void EquipPage::StopTitle() { m_titleBadge.Hide(); }

void EquipPage::ShowTitle(uint32_t titleId) {
  // Hiding first means that a title id of 0 or a closed title function leaves no badge behind from
  // the previous title.
  m_titleBadge.Hide();
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncTitle, false) || titleId == 0) return;
  m_titleBadge.Show(titleId);
}

// ---- bag ----

// Once per page: each show refreshes the list it made, rather than stacking another under the scroll view.
void EquipPage::CreateBagList() {
  if (m_loopListViewWidget != nullptr) return;
  m_loopListViewWidget = CreateWidget<BagEquipList>(&m_scrollEquip->GetNode());
  if (m_loopListViewWidget == nullptr) return;
  // The row node serves as the template for CreateItem, so the original itself must not be
  // visible.
  m_itemGroup->SetActive(false);
  // Starts with zero rows because no goods are loaded yet; RefreshBagList later sets the real
  // count, and the view then asks OnGetItemByIndex for its rows.
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &EquipPage::OnGetItemByIndex});
}

void EquipPage::ShowTaps() {
  AdjustIconNum(m_tapItems, kTapCount, &m_hlayTap->GetTransform(), m_itemTap);
  for (int32_t t = 0; t < static_cast<int32_t>(m_tapItems.size()); ++t) {
    auto* tab = m_tapItems[static_cast<size_t>(t)];
    tab->Init(t);
    // The closure takes the index by value, because the loop variable has moved on and ended by
    // the time of a click. The sound is played here and not in ShowChooseTapTypeItems, so that
    // ordinary page refreshes stay silent.
    tab->BindClickEvent([this, t](EquipPageTapItem&) {
      ShowChooseTapTypeItems(t);
      AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
    });
  }
}

// Switches the bag to a tab and is also the way to reload the current one. Without equipment data
// it returns before touching any state, so the chosen tab, its highlight and the listed goods stay
// consistent.
void EquipPage::ShowChooseTapTypeItems(int32_t tapType) {
  const PlayerEquipData* equip = EquipDataOf();
  if (equip == nullptr) return;
  std::vector<GoodsInfoPtr> list = equip->GetItemListByTapType(tapType);
  const auto tab = static_cast<EquipPageTapType>(tapType);
  // These two tabs use the equipment ordering; the others are sorted by id.
  if (tab == EquipPageTapType::All || tab == EquipPageTapType::Equip) {
    PlayerEquipData::UltimateSort(list);
  } else {
    PlayerEquipData::SortByID(list);
  }
  m_curTapType = tapType;
  // Each tab is told the chosen index, not just the new one, so that the previously chosen tab can
  // drop its highlight.
  for (auto* item : m_tapItems) item->OnClick(tapType);
  // The new list must be in place before RefreshBagList, which derives the row count from it and
  // makes the view read its entries.
  m_allGoodsInfos = std::move(list);
  RefreshBagList();
}

void EquipPage::RefreshBagList() {
  if (m_loopListViewWidget == nullptr) return;
  // Goes through the rows that already exist and refreshes their cells before the view is given
  // its new count.
  for (BagEquipItemGroup* row : m_loopListViewWidget->GetItemList()) {
    for (int32_t c = 0; c < row->Count(); ++c) {
      if (auto* cell = row->GetItem(c)) cell->RefreshItem();
    }
  }
  auto* view = m_loopListViewWidget->LoopRectView();
  const auto count = static_cast<int32_t>(m_allGoodsInfos.size());
  // Rounds up to whole rows: if kColumns were 5, 11 goods would give (11 + 4) / 5 = 3 rows and 10
  // would give 2. An empty list gives 0 rows.
  view->SetListItemCount((count + kColumns - 1) / kColumns, true);
  // Needed besides the count: two tabs can have the same number of rows but different goods, and
  // the visible rows must be filled again.
  view->RefreshAllShownItem();
}

// Supplies one row for the list view; the index counts rows, not goods. Null tells the view that
// there is no such row, which covers negative indices and those whose first cell would lie past
// the end.
engine::Node* EquipPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_allGoodsInfos.size());
  if (index < 0 || kColumns * index >= count) return nullptr;
  BagEquipItemGroup* row = m_loopListViewWidget->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t c = 0; c < kColumns; ++c) {
    // Flat position in m_allGoodsInfos. With 5 columns, row 2 and column 1 would give 11.
    const int32_t n = kColumns * index + c;
    BagEquipItem* cell = row->GetItem(c);
    if (cell == nullptr) continue;
    if (n >= count) {
      // The last row is often only partly filled; its spare cells are hidden explicitly so that
      // they show no goods from an earlier use of the row.
      row->HideItem(c);
      continue;
    }
    cell->UpdateItem(n);
    cell->Init(m_allGoodsInfos[static_cast<size_t>(n)], m_scrollEquip);
    if (auto* icon = cell->EquipCell()) {
      // Captures the position instead of the goods, so OnClickBagCell looks the entry up in the
      // list as it is at the moment of the click.
      icon->SetCallBack({this, [this, n](RewardItemEquip*) { OnClickBagCell(n); }});
    }
    // Undoes a HideItem from an earlier fill in which this cell had no goods.
    row->ShowItem(c);
  }
  return row->gameObject();
}

void EquipPage::OnClickBagCell(int32_t index) {
  // The list may have become shorter since the cell was bound, so the captured index is checked
  // again.
  if (index < 0 || index >= static_cast<int32_t>(m_allGoodsInfos.size())) return;
  const GoodsInfoPtr& entry = m_allGoodsInfos[static_cast<size_t>(index)];
  // A null entry is passed on as gid 0, and OnClickBagItem stops when it finds no item for the
  // gid.
  OnClickBagItem(entry ? entry->ItemGID() : 0, index);
}

void EquipPage::RefreshListToTargetItemIndex(int32_t itemIndex, int32_t offset) {
  if (m_loopListViewWidget == nullptr) return;
  // The view scrolls by rows, so the item index is divided by the column count; every item of a
  // row leads to the same target.
  m_loopListViewWidget->LoopRectView()->MovePanelToItemIndex(itemIndex / kColumns, static_cast<float>(offset));
}

// Chooses the tip window for a bag item. The kinds are tried in a fixed order and the first match
// ends the method, so a new kind has to go before the general window at the end.
void EquipPage::OnClickBagItem(uint32_t itemGid, int32_t loopItemIndex) {
  PlayerEquipData* equip = EquipDataOf();
  if (equip == nullptr) return;
  // The item is looked up by gid instead of using the list entry, so one that has left the bag
  // since the last refresh opens nothing.
  GoodsInfoPtr item = equip->GetItemDataByGID(itemGid, false);
  if (item == nullptr) return;
  if (GoodsInfo::IsEquip(item.get())) {
    // If a piece is worn at the same position, it is handed to the tips as the other piece for
    // comparison; otherwise only the clicked piece is shown.
    GoodsInfoPtr worn = equip->CheckHasSameEquipEquippedByPos(item->EquipPos())
                            ? equip->GetEquippedEquipDataByPos(item->EquipPos())
                            : nullptr;
    UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([item, worn, loopItemIndex](EquipPropertyTipsUI* tips) {
      if (tips == nullptr) return;
      tips->Init(item, true, false);
      // A negative index means the call has no place in the bag list to report, so the tips are
      // not given one.
      if (loopItemIndex >= 0) tips->SetLoopItemIndex(loopItemIndex);
      if (worn) tips->SetOtherInfo(worn, true);
    });
    // The "new" mark is dropped as soon as the piece is clicked, without waiting for the window to
    // load.
    equip->RemoveNewEquipItemGid(itemGid);
    return;
  }
  // Each of these three calls both tests the item and opens its window; true means that it has
  // taken the item, and the rest is skipped.
  if (LookItemTipsUI::OpenFor(item, true, true)) return;
  if (FaBaoNewSuiPianTipsUI::OpenForWholeTreasure(*item)) return;
  if (ChongWuInfoTipsUI::OpenFor(item, true)) return;
  // Item config and goods config can each be missing; goods then stays null and the item falls
  // through to the checks below.
  if (const auto* goods = item->ConfigData() ? item->ConfigData()->GoodsConfig() : nullptr;
      goods != nullptr && goods->ItemType == kHeadItemType) {
    ShowHeadItemTips(item, 1, false);
    return;
  }
  if (ShenJiItemTipsUI::IsShenJiItem(item.get())) {
    ShenJiItemTipsUI::Open(item, 1, false);
    return;
  }
  // Fallback for goods that no branch above has claimed: the equipment tips window, without a worn
  // piece or list index.
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([item](EquipPropertyTipsUI* tips) {
    if (tips) tips->Init(item, true, false);
  });
}

}  // namespace LumoGame
