/*
 * Runs the pet window: it builds two tabs, draws the battle cards, the pet list and the catch
 * controls, and sends catch purchases. ShowAllPetInfos reads ChongWuDataMgr again and redraws
 * whenever pet data or the player's equipment changes. A looping timer compares the server's
 * free-catch state with the flags in ChongWuDataMgr and raises ChongWuDatasUpdate when they
 * differ, which leads back to ShowAllPetInfos. ScriptGenerator has to bind the nodes before
 * OnCreate uses them, and OnCreate looks up the catch boxes before the first draw. The list of
 * recent catches takes its own path, through PlayerRankNetMgr and the rank event.
 */
#include "GameLogic/growth/pet/ChongWuPage.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Pet.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kPetWindowRedEffect = 8;
// Serves both as the rank type asked of the server and as the filter in RefreshCatchInfos, so the
// two uses have to stay equal.
constexpr int32_t kPetCatchRank = 124;
constexpr uint32_t kPetCurrencyShowType = 24;
constexpr int32_t kPetModelSort = 5;

// Puts the red-dot effect under the node and registers it with the owner. The node itself is the
// switch: later refreshes only call SetActive on it and never create the effect again.
void PetWindowRedPoint(UIWindowBase& owner, engine::Node* node) {
  if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kPetWindowRedEffect, &node->GetTransform())) {
    owner.AddUIEffect(effect);
  }
  // Starts hidden even if no effect could be made, so no dot shows before the first check of the
  // data.
  node->SetActive(false);
}

bool PetFuncOpen(ResDef::FuncType type) { return FuncOpenMgr::IsOpen(type); }

}  // namespace

// ---- ChongWuPageTapItem ----

void ChongWuPageTapItem::ScriptGenerator() {
  Bind(m_goChoose, "m_goChoose");
  Bind(m_textTap, "m_textTap");
  Bind(m_tfRedNode, "m_tfRedNode");
  PetWindowRedPoint(*this, m_tfRedNode);
}

void ChongWuPageTapItem::RegisterEvent() {
  // Equipment changes count here as well as pet data, because the red checks are repeated on both
  // events.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChongWuPageTapItem::RefreshRedNote);
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &ChongWuPageTapItem::RefreshRedNote);
}

void ChongWuPageTapItem::Init(ChongWuPageTapType type) {
  // The type has to be stored before RefreshRedNote, which picks its check by m_tapType.
  m_tapType = type;
  // Any type other than Catch or Fight falls through to the last label.
  const TextDefine name = type == ChongWuPageTapType::Catch   ? TextDefine::ID_ChongWu_Title_Catch
                          : type == ChongWuPageTapType::Fight ? TextDefine::ID_ChongWu_Title_Fight
                                                              : TextDefine::LabelId21180025;
  m_textTap->SetText(G::R(name));
  RefreshRedNote();
}

void ChongWuPageTapItem::RefreshRedNote() {
  const ChongWuDataMgr& data = ChongWuDataMgr::Instance();
  // Until Init has run, m_tapType is Max and neither line matches, so an early event leaves the
  // dot hidden.
  if (m_tapType == ChongWuPageTapType::Fight) m_tfRedNode->SetActive(data.CheckFightTag());
  if (m_tapType == ChongWuPageTapType::Catch) m_tfRedNode->SetActive(data.CheckCanCatchOne());
}

// The page calls this on every tab with the chosen type, not just on the tapped one. That is how
// the previous tab loses its mark: with Fight chosen, the Catch tab gets mine == false, hides
// m_goChoose and takes the paler text colour.
void ChongWuPageTapItem::OnClick(ChongWuPageTapType chosen) {
  const bool mine = chosen == m_tapType;
  m_goChoose->SetActive(mine);
  m_textTap->SetColor(UICommonCfg::ParseColor(mine ? "6B4D22" : "CAD8D3"));
}

// ---- ChongWuPage ----

void ChongWuPage::ScriptGenerator() {
  Bind(m_goModelNode, "m_rectContainer/ModelNode");
  Bind(m_rectMainActorModel, "m_rectContainer/ModelNode/m_rectMainActorModel");
  Bind(m_rectLeftPetModel, "m_rectContainer/ModelNode/m_rectLeftPetModel");
  Bind(m_rectRightPetModel, "m_rectContainer/ModelNode/m_rectRightPetModel");
  Bind(m_imgLeftFrame, "m_rectContainer/ModelNode/m_imgLeftFrame");
  Bind(m_imgRightFrame, "m_rectContainer/ModelNode/m_imgRightFrame");
  Bind(m_goCatchBg, "m_rectContainer/m_goCatchBg");
  Bind(m_hlayTap, "m_rectContainer/m_goBottomNode/m_hlayTap");
  Bind(m_scrollPet, "m_rectContainer/m_goBottomNode/m_scrollPet");
  Bind(m_gridPetContent, "m_gridPetContent");
  Bind(m_scrollCatch, "m_rectContainer/m_goBottomNode/m_scrollCatch");
  Bind(m_textRankInfo, "m_textRankInfo");
  Bind(m_goCatchTips, "m_rectContainer/m_goBottomNode/m_goCatchTips");
  Bind(m_goCatchBtn, "m_rectContainer/m_goBottomNode/m_goCatchBtn");
  Bind(m_tfCatchOneRedNode, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchOne/m_tfCatchOneRedNode");
  Bind(m_tfCatchTenRedNode, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchTen/m_tfCatchTenRedNode");
  Bind(m_textCatchOne, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchOne/m_textCatchOne");
  Bind(m_textCatchTen, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchTen/m_textCatchTen");
  Bind(m_goOneFree, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchOne/m_goOneFree");
  Bind(m_goTenFree, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchTen/m_goTenFree");
  Bind(m_textOneFree, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchOne/m_goOneFree/m_textOneFree");
  Bind(m_textTenFree, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchTen/m_goTenFree/m_textTenFree");
  Bind(m_imgCatchItemIcon, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_imgCatchItemIcon");
  Bind(m_textCatchItemCnt, "m_rectContainer/m_goBottomNode/m_goCatchBtn/m_textCatchItemCnt");
  Bind(m_BtnNode, "m_rectContainer/BtnNode");
  Bind(m_imgLeftCard, "m_rectContainer/BtnNode/m_btnLeftCard/m_imgLeftCard");
  Bind(m_imgLeftCardStateIcon, "m_rectContainer/BtnNode/m_btnLeftCard/m_imgLeftCardStateIcon");
  Bind(m_imgLeftIcon, "m_rectContainer/BtnNode/m_btnLeftCard/m_imgLeftIcon");
  Bind(m_tfLeftRedNode, "m_rectContainer/BtnNode/m_btnLeftCard/m_tfLeftRedNode");
  Bind(m_imgRightCard, "m_rectContainer/BtnNode/m_btnRightCard/m_imgRightCard");
  Bind(m_textUnlockCondition, "m_rectContainer/BtnNode/m_btnRightCard/m_textUnlockCondition");
  Bind(m_imgRightCardStateIcon, "m_rectContainer/BtnNode/m_btnRightCard/m_imgRightCardStateIcon");
  Bind(m_imgRightIcon, "m_rectContainer/BtnNode/m_btnRightCard/m_imgRightIcon");
  Bind(m_tfRightRedNode, "m_rectContainer/BtnNode/m_btnRightCard/m_tfRightRedNode");
  OnClick("m_rectContainer/topBar/m_btnClose", &ChongWuPage::Close);
  // The card index passed here, 0 for left and 1 for right, is also the index into the battle list
  // and the slot handed to the fight window.
  OnClick("m_rectContainer/BtnNode/m_btnLeftCard", [this] { OnClickCard(0); });
  OnClick("m_rectContainer/BtnNode/m_btnRightCard", [this] { OnClickCard(1); });
  OnClick("m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchOne", &ChongWuPage::OnClickCatchOneBtn);
  OnClick("m_rectContainer/m_goBottomNode/m_goCatchBtn/m_btnCatchTen", &ChongWuPage::OnClickCatchTenBtn);
  FitNotch("m_rectContainer");
  // The three model widgets are made once and kept; later refreshes only change the model they
  // show. ShowModel and ShowPetModel still check them for null.
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  m_letfPetModel = CreateWidgetByType<UIActorWidget>(&m_rectLeftPetModel->GetTransform(), true);
  m_rightPetModel = CreateWidgetByType<UIActorWidget>(&m_rectRightPetModel->GetTransform(), true);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_goTopInfo").GetTransform(), true)) {
    bar->SetShowType(kPetCurrencyShowType);
  }
}

void ChongWuPage::RegisterEvent() {
  // Both events lead to a full redraw, so a handler that raises ChongWuDatasUpdate needs to have
  // finished its data changes first.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChongWuPage::ShowAllPetInfos);
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &ChongWuPage::ShowAllPetInfos);
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &ChongWuPage::RefreshCatchInfos);
}

void ChongWuPage::OnCreate() {
  for (engine::Node* red : {m_tfLeftRedNode, m_tfRightRedNode, m_tfCatchOneRedNode, m_tfCatchTenRedNode}) {
    PetWindowRedPoint(*this, red);
  }
  // Asked for up front, since the answer comes later; the text is filled in by RefreshCatchInfos
  // when the rank event arrives.
  PlayerRankNetMgr::Instance().PlayerRankReq(kPetCatchRank, 0);
  // Without player data the window stays bare: no tabs, no catch boxes and no timer. The null
  // checks on the box pointers cover this state.
  if (CurPlayerData() == nullptr) return;
  const ResDef::FuncOpenConfig* second =
      FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS));
  // The unlock text names the level that opens the second slot, or 0 if that function has no
  // config row.
  m_textUnlockCondition->SetText(G::R(TextDefine::LabelId21180023, second == nullptr ? 0 : second->OpenLevel));
  // Both boxes must be set before ShowAllPetInfos, because RefreshCatchData returns at once while
  // m_configOneCatch is null and would leave the cost icon and count undrawn.
  m_configOneCatch = ChongWuDataMgr::CatchBox(ChongWuDataMgr::kOneCatchBox);
  m_configTenCatch = ChongWuDataMgr::CatchBox(ChongWuDataMgr::kTenCatchBox);
  ShowAllPetInfos();
  ShowTaps();
  // Called once directly so that the free state and countdown are right at opening and do not wait
  // for the timer's first tick.
  UpdateTimer();
  m_updateFreeTimer = AddLoopTimer(1, &ChongWuPage::UpdateTimer);
}

void ChongWuPage::Open(ChongWuPageTapType type) {
  // The callback may be given a null window, and type is captured by value because the window can
  // arrive after Open has returned.
  UISys::Mgr().ShowWindowAsync<ChongWuPage>([type](ChongWuPage* window) {
    if (window != nullptr) window->Init(type);
  });
}

void ChongWuPage::Init(ChongWuPageTapType type) {
  // A new window holds Max, so its first Init with a real tab always goes through. Opening again
  // on the tab already shown does nothing.
  if (type != m_curTapType) ShowChooseTapTypeItems(type);
}

void ChongWuPage::ShowTaps() {
  // The index becomes the tab type, 0 for Catch and 1 for Fight, so the order of the enum is also
  // the order of the tabs. Adding a tab means changing the count here, the enum and the label
  // choice in Init together.
  FillList(m_tapItems, 2, &m_hlayTap->GetTransform(), nullptr, [this](ChongWuPageTapItem& tab, size_t i) {
    tab.Init(static_cast<ChongWuPageTapType>(i));
    tab.BindClickEvent([this](ChongWuPageTapItem& tapped) {
      // Goes around Init's check, so tapping the current tab applies its state again.
      ShowChooseTapTypeItems(tapped.TapType());
      if (AudioSys::HasInstance()) AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
    });
  });
}

void ChongWuPage::ShowChooseTapTypeItems(ChongWuPageTapType type) {
  // The two tabs are mirror images: each node in this block is shown on one and hidden on the
  // other. Another type, such as Max, leaves these nodes as they were but still hides the card
  // buttons and unmarks both tabs.
  if (type == ChongWuPageTapType::Fight || type == ChongWuPageTapType::Catch) {
    const bool fight = type == ChongWuPageTapType::Fight;
    m_goModelNode->SetActive(fight);
    m_scrollPet->SetActive(fight);
    m_goCatchBg->SetActive(!fight);
    m_scrollCatch->SetActive(!fight);
    m_goCatchBtn->SetActive(!fight);
    m_goCatchTips->SetActive(!fight);
  }
  m_curTapType = type;
  m_BtnNode->SetActive(type == ChongWuPageTapType::Fight);
  for (ChongWuPageTapItem* tab : m_tapItems) tab->OnClick(type);
}

// Redraws everything that depends on pet data. SetBattleFightInfo follows ShowModel because it has
// the last word on whether a pet's model node is visible, and the list is fetched before
// RefreshAllBagItem, which builds its cells from it.
void ChongWuPage::ShowAllPetInfos() {
  ShowModel();
  m_allPetsInfos = ChongWuDataMgr::Instance().GetAllChongWuInfos();
  SetBattleFightInfo();
  SetFightSlotState();
  RefreshAllBagItem();
  RefreshCatchData();
}

void ChongWuPage::ShowModel() {
  if (m_mainActorModel != nullptr) {
    m_mainActorModel->UpdateMainPlayerModel();
    m_mainActorModel->SetSortingOrder(1);
  }
  ShowPetModel(0, m_letfPetModel, m_rectLeftPetModel);
  ShowPetModel(1, m_rightPetModel, m_rectRightPetModel);
}

void ChongWuPage::ShowPetModel(size_t card, UIActorWidget* widget, engine::Node* rect) {
  const auto& cards = ChongWuDataMgr::Instance().GetBattlePetList();
  // An empty card returns without touching the node; SetCardInfo hides it afterwards. When the pet
  // in slot 1 is removed, this call leaves the old model in place and the later call with info ==
  // nullptr switches its node off.
  if (widget == nullptr || card >= cards.size() || cards[card].GetID() == 0) return;
  const ChongWuInfo* info = ChongWuDataMgr::Instance().GetChongWuInfo(cards[card].GetID());
  rect->SetActive(info != nullptr);
  if (info == nullptr) return;
  ChongWuShowModel(widget, info->ModelId(), 0.6f);
  // Pets get order 5 against the role's 1, which keeps the models' sorting apart.
  widget->SetSortingOrder(kPetModelSort);
}

void ChongWuPage::SetBattleFightInfo() {
  // The pointers are dereferenced here, so all ten nodes must have been bound in ScriptGenerator.
  SetCardInfo(0, {*m_imgLeftFrame, *m_imgLeftCard, *m_imgLeftIcon, *m_imgLeftCardStateIcon, *m_rectLeftPetModel});
  SetCardInfo(1, {*m_imgRightFrame, *m_imgRightCard, *m_imgRightIcon, *m_imgRightCardStateIcon, *m_rectRightPetModel});
}

// A card's add or lock mark stands only on an empty card: a pet on it covers the whole card.
void ChongWuPage::SetCardInfo(size_t card, const CardNodes& nodes) {
  const auto& cards = ChongWuDataMgr::Instance().GetBattlePetList();
  // A card beyond the end of the list counts as empty. With one entry in the list, card 1 gives
  // petId 0 and therefore a null info, the same result as an entry whose ID is 0.
  const uint32_t petId = card < cards.size() ? cards[card].GetID() : 0;
  const ChongWuInfo* info = petId == 0 ? nullptr : ChongWuDataMgr::Instance().GetChongWuInfo(petId);
  nodes.icon.GetNode().SetActive(info != nullptr);
  nodes.stateIcon.GetNode().SetActive(info == nullptr);
  nodes.model.SetActive(info != nullptr);
  UICommonCfg::SetSprite(nodes.frame, info == nullptr ? "cw_img_ditan02" : "cw_img_ditan01");
  // An empty card borrows the image of quality 1; otherwise the pet's own quality picks it.
  UICommonCfg::SetSprite(
      nodes.cardImage, UICommonCfg::GetItemQualityImgName(info == nullptr ? 1 : static_cast<int32_t>(info->Quality())));
  // The old sprite stays on an empty card, which does no harm because the icon node was hidden
  // above.
  if (info != nullptr) UICommonCfg::SetSprite(nodes.icon, info->GetCurPetIcon());
}

void ChongWuPage::SetFightSlotState() {
  const ChongWuDataMgr& data = ChongWuDataMgr::Instance();
  FuncOpenCfgMgr& funcs = FuncOpenCfgMgr::Instance();
  // Without a config row for the slot, its mark and red dot keep their last state.
  if (funcs.GetFuncOpenCfg(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_PET_FIRST_POS)) != nullptr) {
    const bool open = PetFuncOpen(ResDef::FuncType::FUNC_TYPE_PET_FIRST_POS);
    UICommonCfg::SetSprite(*m_imgLeftCardStateIcon, open ? "common_icon_top_add" : "common_lock", true);
    // The dot needs an open slot as well as a positive check, so a locked card never asks for
    // attention.
    m_tfLeftRedNode->SetActive(open && data.CheckShowBattleRed(ChongWuCard::Left));
  }
  if (funcs.GetFuncOpenCfg(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS)) != nullptr) {
    const bool open = PetFuncOpen(ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS);
    UICommonCfg::SetSprite(*m_imgRightCardStateIcon, open ? "common_icon_top_add" : "common_lock", true);
    m_tfRightRedNode->SetActive(open && data.CheckShowBattleRed(ChongWuCard::Right));
    // Only the right card has a condition text; it goes away once the second slot opens.
    m_textUnlockCondition->GetNode().SetActive(!open);
  }
}

// Every pet, owned or not, four a row.
void ChongWuPage::RefreshAllBagItem() {
  FillList(m_bagItems, m_allPetsInfos.size(), &m_gridPetContent->GetTransform(), nullptr,
           [this](ChongWuInfoItem& cell, size_t i) {
             // The cells receive raw pointers taken from m_allPetsInfos, so they have to be set
             // again whenever that list is replaced. ShowAllPetInfos does both in one pass.
             cell.Init(m_allPetsInfos[i].get(), 0, false, false, true, true);
             cell.RefreshDevelopArrState();
           });
}

void ChongWuPage::RefreshCatchData() {
  // The cost item of the single catch supplies the icon and count for both buttons. If its box or
  // goods row is missing, the method stops before the red dots, which then keep their last state.
  if (m_configOneCatch == nullptr) return;
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_configOneCatch->CostItemID);
  if (goods == nullptr) return;
  UICommonCfg::SetSprite(*m_imgCatchItemIcon, goods->IconName_Man);
  m_textCatchItemCnt->SetText(std::to_string(ActorHelper::GetItemNum(goods->ItemID)));
  const ChongWuDataMgr& data = ChongWuDataMgr::Instance();
  m_tfCatchOneRedNode->SetActive(data.CheckCanCatchOne());
  m_tfCatchTenRedNode->SetActive(data.CheckCanCatchTen());
}

void ChongWuPage::UpdateTimer() {
  // The two calls differ in box, nodes and paid label; the final flag tells UpdateFreeCatch which
  // pair of free flags to use.
  UpdateFreeCatch(m_configOneCatch, m_goOneFree, *m_textOneFree, *m_textCatchOne, TextDefine::LabelId21180086, true);
  UpdateFreeCatch(m_configTenCatch, m_goTenFree, *m_textTenFree, *m_textCatchTen, TextDefine::LabelId21180087, false);
}

// A free catch hides its countdown and reads "Free"; a change of the flag redraws the window once.
void ChongWuPage::UpdateFreeCatch(const ResDef::BuyBoxConfig* box, engine::Node* countdown, engine::ui::Text& left,
                                  engine::ui::Text& button, TextDefine paidName, bool one) {
  // An interval of 0 means the box has no timed free catch, so its button and countdown are left
  // alone.
  if (box == nullptr || box->FreeRefreshInterval == 0 || !ShopDataMgr::HasInstance()) return;
  const net::CSBuyBoxEntry* state = ShopDataMgr::Instance().GetBoxSrvData(box->BoxType);
  if (state == nullptr) return;
  const bool free = state->IsFree == 1;
  (one ? m_isOneFree : m_isTenFree) = free;
  countdown->SetActive(!free);
  button.SetText(G::R(free ? TextDefine::LabelId21180085 : paidName));
  ChongWuDataMgr& data = ChongWuDataMgr::Instance();
  // The page's flag was set above, but listeners read the one in ChongWuDataMgr. It is stored
  // before the event is raised, so the redraw sees the new value and the next tick finds both
  // equal and raises nothing.
  if ((one ? data.IsOneFree() : data.IsTenFree()) != free) {
    if (one) {
      data.SetIsOneFree(free);
    } else {
      data.SetIsTenFree(free);
    }
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ChongWuDatasUpdate();
  }
  if (free) return;
  // Seconds until the next free catch, worked out in int64_t so that the result can drop below
  // zero. Last free at 1000 with an interval of 3600 gives 600 at server time 4000, and -400 at
  // 5000. The clamp turns -400 into 0 before the cast to uint32_t, which would otherwise make it a
  // huge time.
  const int64_t due = int64_t{state->LastFreeTime} + box->FreeRefreshInterval - TimeUtil::GetServerSeconds();
  left.SetText(G::R(TextDefine::LabelId21180024, ShopTimeLeft(static_cast<uint32_t>(std::max<int64_t>(due, 0)))));
}

void ChongWuPage::RefreshCatchInfos(net::CSRankIDCommonList type) {
  // The event is raised for other rank types too; those are ignored here.
  if (static_cast<int32_t>(type) == kPetCatchRank) ShowCatchRecords();
}

// A record whose item has no goods row ends the list there.
void ChongWuPage::ShowCatchRecords() {
  std::string text;
  const auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kPetCatchRank);
  if (list != nullptr) {
    for (const net::CSPlayerRankData& entry : *list) {
      // Both SpecParam[0], the item ID, and SpecParam[1] are read below, so a record with fewer
      // than two values ends the list as well.
      if (entry.SpecParam.size() < 2) break;
      const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(entry.SpecParam[0]);
      if (goods == nullptr) break;
      text += G::R(TextDefine::ID_TIPS_ChongWu_Catch_Sucess, entry.BaseData.RoleName, goods->Name, entry.SpecParam[1]);
      text += "\n";
    }
  }
  // Also runs when there is no list, which clears the text.
  m_textRankInfo->SetText(text);
}

void ChongWuPage::OnClickCard(uint8_t card) {
  const auto func = card == 0 ? ResDef::FuncType::FUNC_TYPE_PET_FIRST_POS : ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS;
  // A locked slot stops here, so the fight window opens only for a slot that is in use.
  if (!FuncOpenMgr::Instance().CheckFuncOpen(func, true)) return;
  if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowChongWuFightUI(card);
}

void ChongWuPage::OnClickCatchOneBtn() {
  // Affordability is checked afresh at the click, while the free flag is the one left by the last
  // timer pass.
  Catch(m_configOneCatch, ChongWuDataMgr::Instance().CheckCanCatchOne(), m_isOneFree);
}

void ChongWuPage::OnClickCatchTenBtn() {
  Catch(m_configTenCatch, ChongWuDataMgr::Instance().CheckCanCatchTen(), m_isTenFree);
}

// The purchase goes first, for the server to weigh; without the cost the shop's buy window offers the charm.
void ChongWuPage::Catch(const ResDef::BuyBoxConfig* box, bool affordable, bool free) {
  if (box == nullptr) return;
  ShopNetMsgMgr::Instance().BuyBoxReq(box->BoxID, box->BoxType, 0, false);
  if (!affordable) {
    // Reached only when the catch cannot be paid for. With no quick-buy entry for the cost item
    // the method ends, and the rank list is not asked for again.
    const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(box->CostItemID));
    if (quick == nullptr) return;
    // A free catch needs no cost item, so the buy window stays closed for it.
    if (!free) {
      if (auto* shop = GameEvent::Get<IShopUI>()) {
        shop->ShowShopNewBuyGoddsUIById(
            static_cast<int32_t>(quick->m_itemID),
            static_cast<int32_t>(quick->m_limitCnt) - static_cast<int32_t>(quick->m_buyedCnt), 1);
      }
    }
  }
  // Asks for the recent catches again after the purchase request, so the list can take in the new
  // result.
  PlayerRankNetMgr::Instance().PlayerRankReq(kPetCatchRank, 0);
}

}  // namespace LumoGame
