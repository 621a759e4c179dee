/*
 * Fills a ranked boss window from place configs and from holder entries that the server sends.
 * Init caches the places below the top three and requests the holders; when the update event
 * comes, OnGlobalData refreshes the list, whose rows are built in OnGetItemByIndex, and the stage
 * items. Rows and stage items look up the holder by rank and show the config's monster when there
 * is none. Challenge clicks from both return to OnClickGoToBattleBtn, which sends the battle
 * request or offers to buy an attempt. A player's model on the stage needs a further reply,
 * matched by role id.
 */
#include "GameLogic/modes/xianyuan/XianYuanUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/xianyuan/XianYuanConfigMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanNetMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Head frame whose icon stands in when a holder's frame id has no config row.
constexpr int32_t kDefaultFrame = 2001;
constexpr uint8_t kMale = 1;
constexpr uint8_t kFemale = 2;
// Goes to ChangeScale as it is, whereas the boss scale is a base that the model's and the place's
// own factors multiply.
constexpr float kPlayerModelScale = 91;
constexpr float kBossModelScale = 45;

std::string CurrencyText(uint32_t amount) { return G::R(TextDefine::ID_LABEL_XIANYUAN_COLLECT_COUNT, amount); }

// The key is the rank alone, not the boss id. Null means that no player holds the place, and the
// callers then show the monster.
const net::CSXianYuanGlobalDataEntry* HolderOf(const ResDef::XianYuanRankConfig& config) {
  return XianYuanDataMgr::Instance().GetXianYuanGlobalDataEntry(config.XianYuanRank);
}

}  // namespace

// ---- XianYuanItem ----

void XianYuanItem::ScriptGenerator() {
  Bind(m_textRankVal, "m_textRankVal");
  Bind(m_textCurrencyCount, "info/m_textCurrencyCount");
  Bind(m_imgIcon, "head/m_imgIcon");
  Bind(m_imgFrame, "head/m_imgFrame");
  Bind(m_tfEffect, "head/m_tfEffect");
  Bind(m_textFight, "info/m_textFight");
  Bind(m_textPlayerName, "info/m_textPlayerName");
  OnClick("m_btnChallenge", &XianYuanItem::OnClickChallenge);
}

// Body types other than 1 and 2 give an empty name, which UpdateUI takes as "set no sprite".
std::string XianYuanItem::GetPlayerIcon(int32_t bodyType) {
  if (bodyType == kMale) return "head_icon_juese001";
  if (bodyType == kFemale) return "head_icon_juese002";
  return {};
}

// Keeps the address of the config, not a copy, so the config must outlive the row; a later click
// reads the boss id and rank from it.
void XianYuanItem::UpdateUI(const ResDef::XianYuanRankConfig& config) {
  m_config = &config;
  m_entry = HolderOf(config);
  m_textRankVal->SetText(std::to_string(config.XianYuanRank));
  m_textCurrencyCount->SetText(CurrencyText(config.OccupyXianJingCnt));
  if (m_entry != nullptr) {
    m_textFight->SetText(std::to_string(m_entry->FightVal));
    m_textPlayerName->SetText(m_entry->Name);
    // Head id and sex together form the key. A configured head wins over the plain icon for the
    // body type.
    const auto* head = HeadConfigMgr::Instance().GetHeadCfg(ResBinUtil::Make64Key(m_entry->Head, m_entry->HeadSex));
    const std::string icon = head != nullptr ? head->Icon : GetPlayerIcon(m_entry->HeadSex);
    if (!icon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgIcon, icon);
    SetFrame(m_entry->HeadFrame);
    return;
  }
  m_textFight->SetText(std::to_string(config.MonsterFightVal));
  m_textPlayerName->SetText(config.MonsterName);
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, config.MonsterIconName);
  // The same row may have shown a player before, so the effect, the frame image and the effect
  // node are all cleared here; the monster has no head frame.
  DestroyFrameEffect();
  m_imgFrame->GetNode().SetActive(false);
  m_tfEffect->SetActive(false);
}

// Reads the name back from the control, so it answers what the row displays, player or monster,
// without a new holder lookup.
const std::string& XianYuanItem::ShownName() const { return m_textPlayerName->GetText(); }

void XianYuanItem::SetFrame(int32_t frameId) {
  const auto* row = HeadConfigMgr::Instance().GetHeadFrameCfg(frameId);
  if (row == nullptr) row = HeadConfigMgr::Instance().GetHeadFrameCfg(kDefaultFrame);
  if (row == nullptr) {
    DestroyFrameEffect();
    return;
  }
  UISpriteHelper::Instance().SetSprite(*m_imgFrame, row->Icon);
  // The monster branch of UpdateUI hides this image, so a row that goes back to a player has to
  // show it again.
  m_imgFrame->GetNode().SetActive(true);
  CreateFrameEffect(frameId);  // the frame asked for: the fall-back frame brings no effect
}

void XianYuanItem::CreateFrameEffect(int32_t frameId) {
  // Gives back the old effect before any early return, so a row holds at most one effect and a
  // frame without an effect leaves none running.
  DestroyFrameEffect();
  const auto* row = HeadConfigMgr::Instance().GetHeadFrameCfg(frameId);
  if (row == nullptr || row->EffectID == 0) return;
  // The widget is made for the first frame that has an effect and kept for later ones; just the
  // effect object inside it is exchanged.
  if (m_effectWidget == nullptr) m_effectWidget = CreateWidget<UIEffectWidget>(m_tfEffect, true);
  if (m_effectWidget == nullptr) return;
  m_goEffectFrame = m_effectWidget->CreateUIEffectGo(&m_tfEffect->GetTransform(), row->EffectID);
  if (m_goEffectFrame == nullptr) return;
  m_goEffectFrame->AddUIParticleMaskBehaviour();
  // UpdateUI switches this node off for a monster, and an effect under an inactive node would not
  // be seen.
  if (!m_tfEffect->ActiveSelf()) m_tfEffect->SetActive(true);
  m_effectWidget->ResetSortingLayer();
}

// The effect goes back to the widget that made it. Clearing the pointer makes a second call
// harmless, which matters because UpdateUI, CreateFrameEffect and OnDestroy may call this in turn.
void XianYuanItem::DestroyFrameEffect() {
  if (m_effectWidget != nullptr && m_goEffectFrame != nullptr) m_effectWidget->RecoveryUIEffectGo(m_goEffectFrame);
  m_goEffectFrame = nullptr;
}

// The effect widget exists only after a frame with an effect was shown, so call this after
// UpdateUI; before that the scroll rect is dropped, not remembered.
void XianYuanItem::SetScrollRect(engine::ui::ScrollRect* scrollRect) {
  if (m_effectWidget == nullptr) return;
  m_effectWidget->SetScrollRect(scrollRect);
  m_effectWidget->ResetSortingLayer();
}

void XianYuanItem::OnClickChallenge() {
  // A click before UpdateUI and BindBtnClick have both run does nothing.
  if (m_config != nullptr && m_onChallenge) m_onChallenge(m_config->XianYuanID, m_config->XianYuanRank);
}

// ---- XianYuanTopThreeItem ----

void XianYuanTopThreeItem::ScriptGenerator() {
  Bind(m_rectModelNode, "m_rectModelNode");
  Bind(m_textPlayerName, "m_textPlayerName");
  Bind(m_textFight, "m_textFight");
  Bind(m_textCurrencyCount, "currency/m_textCurrencyCount");
  OnClick("m_btnChallenge", &XianYuanTopThreeItem::OnClickChallenge);
}

void XianYuanTopThreeItem::RegisterEvent() {
  // The event reaches every stage item, whichever of them asked for the model, so OnRoleModel has
  // to pick out its own reply.
  AddUIEvent(IXianYuanMainUI_Event::UpdatXianYuanRoleModel, &XianYuanTopThreeItem::OnRoleModel);
}

void XianYuanTopThreeItem::UpdateUI(const ResDef::XianYuanRankConfig& config) {
  m_config = &config;
  // One model widget serves the item for its whole life; later updates change the model inside it.
  if (m_topBossModel == nullptr)
    m_topBossModel = CreateWidgetByType<UIActorWidget>(&m_rectModelNode->GetTransform(), true);
  const net::CSXianYuanGlobalDataEntry* holder = HolderOf(config);
  m_textCurrencyCount->SetText(CurrencyText(config.OccupyXianJingCnt));
  // Stored before the request goes out, so that the reply can be recognised. For a monster it
  // becomes 0, which also shuts out a late reply for the former holder.
  m_holderRoleId = holder != nullptr ? holder->RoleID : 0;
  if (holder != nullptr) {
    m_textFight->SetText(std::to_string(holder->FightVal));
    m_textPlayerName->SetText(holder->Name);
    // Name and fight value show at once; the model follows when the reply reaches OnRoleModel.
    XianYuanNetMgr::Instance().RoleModelInfoReq(holder->RoleID);
    return;
  }
  m_textFight->SetText(std::to_string(config.MonsterFightVal));
  m_textPlayerName->SetText(config.MonsterName);
  RefreshBossModel();
}

void XianYuanTopThreeItem::OnRoleModel(const net::CSRoleModelInfoRes& res) {
  // If the place passes from role 501 to role 502 while a request is under way, the reply for 501
  // no longer matches and is ignored.
  if (m_holderRoleId != 0 && res.RoleID == m_holderRoleId) RefreshUserModel(res);
}

void XianYuanTopThreeItem::RefreshUserModel(const net::CSRoleModelInfoRes& res) {
  if (m_topBossModel == nullptr) return;
  m_topBossModel->ChangeScale(kPlayerModelScale);
  m_topBossModel->UpdatePlayerModel(static_cast<int32_t>(res.BodyType), static_cast<uint32_t>(res.ClothID),
                                    static_cast<uint32_t>(res.WeaponID), 0, 0, res.WingID);
}

// Goes from the place's monster to its model row. If either row is missing, the model and scale
// stay as they were.
void XianYuanTopThreeItem::RefreshBossModel() {
  if (m_topBossModel == nullptr || m_config == nullptr) return;
  const auto* monster = ActorConfigs::GetMonsterCfg(m_config->MonsterID);
  const auto* model = monster ? ActorConfigs::GetModelConfig(monster->ModelID) : nullptr;
  if (model == nullptr) return;
  // A UIScale of zero or less counts as 1. With UIScale 2 the base is 90, and a MonsterModelScale
  // of 1.5 makes it 135; with UIScale 0 the result is 45 * 1.5 = 67.5.
  const float base = model->UIScale > 0 ? model->UIScale * kBossModelScale : kBossModelScale;
  m_topBossModel->ChangeScale(base * m_config->MonsterModelScale);
  m_topBossModel->UpdateMonsterModel(model->ModelID);
}

void XianYuanTopThreeItem::OnClickChallenge() {
  if (m_config != nullptr && m_onChallenge) m_onChallenge(m_config->XianYuanID, m_config->XianYuanRank);
}

// ---- XianYuanUI ----

void XianYuanUI::ScriptGenerator() {
  Bind(m_textTribalName, "m_rectContainer/top/m_textTribalName");
  // The order matters: RefreshTopThree pairs node i with the i-th config row of the top three.
  m_itemTopThree = {&Require("m_rectContainer/stage/m_itemFirst"), &Require("m_rectContainer/stage/m_itemSecond"),
                    &Require("m_rectContainer/stage/m_itemThird")};
  m_loopListViewWidget = CreateWidget<XianYuanList>("m_rectContainer/m_goScrollRect");
  // Same node as the list widget above, bound again for its ScrollRect, which each row receives
  // for its frame effect.
  Bind(m_scrollRect, "m_rectContainer/m_goScrollRect");
  Bind(m_textRankVal, "m_rectContainer/self/m_textRankVal");
  Bind(m_textCurrencyCount, "m_rectContainer/self/info/m_textCurrencyCount");
  Bind(m_tfPlayerIcon, "m_rectContainer/self/m_tfPlayerIcon");
  Bind(m_textFight, "m_rectContainer/self/info/m_textFight");
  Bind(m_textPlayerName, "m_rectContainer/self/info/m_textPlayerName");
  OnClick("m_rectContainer/top/m_btnBack", &XianYuanUI::OnClickBackBtn);
  OnClick("m_rectContainer/top/m_btnRecord", &XianYuanUI::OnClickRecordBtn);
  OnClick("m_rectContainer/top/m_btnGift", &XianYuanUI::OnClickGiftBtn);
  if (m_loopListViewWidget != nullptr) {
    // Starts with no rows, as Init has not yet filled the cache; RefreshLoopListView sets the real
    // count once the holders arrive.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &XianYuanUI::OnGetItemByIndex});
  }
}

// Holder data redraws the list and the stage, while the player's own data redraws just the panel
// with his place.
void XianYuanUI::RegisterEvent() {
  AddUIEvent(IXianYuanMainUI_Event::UpdateGlobalXianYuanData, &XianYuanUI::OnGlobalData);
  AddUIEvent(IXianYuanMainUI_Event::UpdateXianYuanData, &XianYuanUI::RefreshUserInfo);
}

void XianYuanUI::Init(uint32_t xianYuanId) {
  m_xianyuanID = xianYuanId;
  XianYuanDataMgr::Instance().UpdateChallangeXianYuanID(0);
  // Must come before RefreshUserInfo and the request below, since both take the last listed rank
  // from this cache.
  m_dataCache = XianYuanConfigMgr::Instance().GetXianYuanRankNotTopThreeConfigList(xianYuanId);
  if (m_dataCache.empty()) return;
  RefreshUserInfo();
  // Starts at rank 1, so one request covers the stage as well as the list. If the cached places
  // run from 4 to 50, it asks for 1 to 50.
  XianYuanNetMgr::Instance().NotifyGlobalXianYuanDataReq(m_xianyuanID, 1, LastListedRank());
  // The name at the top belongs to the boss in the player's own data, which need not be the one
  // this window was opened for. Without a config for it the text is hidden.
  const uint32_t own = XianYuanDataMgr::Instance().XianYuanData().XianYuanID;
  const auto* boss = XianYuanConfigMgr::Instance().GetXianYuanBaseConfig(own);
  m_textTribalName->GetNode().SetActive(boss != nullptr);
  if (boss != nullptr) m_textTribalName->SetText(boss->Name);
}

// Relies on the config list being sorted by rank, with the lowest place at the end. An empty list
// gives 0, which makes RefreshUserInfo treat every own rank as unranked.
uint32_t XianYuanUI::LastListedRank() const { return m_dataCache.empty() ? 0 : m_dataCache.back()->XianYuanRank; }

void XianYuanUI::RefreshUserInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_textPlayerName->SetText(player->roleName);
  m_textFight->SetText(std::to_string(player->FightVal));
  // Runs again on each update event, so the head widget is created just once and then refilled.
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfPlayerIcon->GetTransform(), true);
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  m_playerHeadItem->SetSelfValue();
  m_playerHeadItem->SetLvActive(false);
  const net::CSNotifyXianYuanData& own = XianYuanDataMgr::Instance().XianYuanData();
  // Rank 0 means no place. With a list that ends at 50, rank 51 is likewise shown as unranked with
  // a currency of 0, while ranks 1 to 3 pass although they are not in the list.
  if (own.XianYuanRank == 0 || own.XianYuanRank > LastListedRank()) {
    m_textRankVal->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
    m_textCurrencyCount->SetText(CurrencyText(0));
    return;
  }
  m_textRankVal->SetText(std::to_string(own.XianYuanRank));
  const auto* place = XianYuanConfigMgr::Instance().GetXianYuanRankConfig(own.XianYuanID, own.XianYuanRank);
  m_textCurrencyCount->SetText(CurrencyText(place ? place->OccupyXianJingCnt : 0));
}

void XianYuanUI::OnGlobalData() {
  RefreshLoopListView();
  RefreshTopThree();
}

void XianYuanUI::RefreshLoopListView() {
  if (m_loopListViewWidget == nullptr) return;
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), true);
  // The count is usually the same as before, so the rows in view are refreshed explicitly to pick
  // up new holders.
  view->RefreshAllShownItem();
}

engine::Node* XianYuanUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The list asks by index; null tells it that there is no row for this one.
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  XianYuanItem* row = m_loopListViewWidget->CreateItem("m_itemRank");
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->UpdateUI(*m_dataCache[static_cast<size_t>(index)]);
  lumo::Ref<XianYuanUI> self(this);
  // The callback is kept in the row, so it tests the window reference at the time of the click
  // instead of relying on a bare this pointer.
  row->BindBtnClick([self](uint32_t id, uint32_t rank) {
    if (self) self->OnClickGoToBattleBtn(id, rank);
  });
  // Has to follow UpdateUI, which may create the effect widget that takes the scroll rect.
  row->SetScrollRect(m_scrollRect);
  return row->gameObject();
}

std::vector<XianYuanItem*> XianYuanUI::Items() const {
  return m_loopListViewWidget != nullptr ? m_loopListViewWidget->GetItemList() : std::vector<XianYuanItem*>{};
}

// Each list of holders adds its stage items anew, as the list of places may have changed hands.
void XianYuanUI::RefreshTopThree() {
  const auto rows = XianYuanConfigMgr::Instance().GetXianYuanRankTopThreeConfigList(m_xianyuanID);
  lumo::Ref<XianYuanUI> self(this);
  // Stops at the shorter of config rows and stage nodes, so with two configured places the third
  // node is left alone. Items made by an earlier call are updated in place.
  for (size_t i = 0; i < rows.size() && i < m_itemTopThree.size(); ++i) {
    XianYuanTopThreeItem* item = i < m_itemTopThreeList.size()
                                     ? m_itemTopThreeList[i]
                                     : CreateWidget<XianYuanTopThreeItem>(m_itemTopThree[i], true);
    if (item == nullptr) continue;
    item->UpdateUI(*rows[i]);
    item->BindBtnClick([self](uint32_t id, uint32_t rank) {
      if (self) self->OnClickGoToBattleBtn(id, rank);
    });
    if (i >= m_itemTopThreeList.size()) m_itemTopThreeList.push_back(item);
  }
}

// Checks run in order: no place chosen gives a tip, attempts left send the battle request, and
// otherwise the purchase dialog opens. Buying does not start the fight from here; the player has
// to press challenge again.
void XianYuanUI::OnClickGoToBattleBtn(uint32_t xianyuanID, uint32_t xuanyuanRank) {
  if (xuanyuanRank == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_XIANYUAN_CHOOSE_CHALLANGE);
    return;
  }
  if (XianYuanDataMgr::Instance().XianYuanData().LeftBattleNum != 0) {
    XianYuanNetMgr::Instance().XianYuanBattleReq(xianyuanID, xuanyuanRank);
    return;
  }
  OnClickBuyChallengeCnt();
}

void XianYuanUI::OnClickBuyChallengeCnt() {
  const int32_t price =
      XianYuanConfigMgr::Instance().GetIntParam(ResDef::XianYuanParam::XIANYUAN_PARAM_BATTLE_NUM_PRICE);
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_XIANYUAN_BUY_FIGHT_TIP, price,
                         UICommonCfg::GetCurrencyName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)));
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL), "ty_btn01_orange", {});
  // The price is captured by value because the button may be pressed long after this function has
  // returned.
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM), "button_erji_lv", [price] {
    // Checked on confirming, not on opening, as the activity can end while the dialog is up.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(
            static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANYUAN))) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
      return;
    }
    // The purchase request goes out only if the diamonds cover the price that the dialog showed.
    if (ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, static_cast<uint32_t>(price), true)) {
      XianYuanNetMgr::Instance().BuyXianYuanBattleCountReq();
    }
  });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

// The records and the gifts have no other entry: the boss window's top bar opens them.
void XianYuanUI::OnClickRecordBtn() { IXianYuanMainUI_Event::ShowXianYuanRecordUI.Send(); }

// Only sends the event; opening the gift window is left to whoever listens for it.
void XianYuanUI::OnClickGiftBtn() { IXianYuanMainUI_Event::XianYuanBuyGiftUI.Send(); }

void XianYuanUI::OnClickBackBtn() {
  // The main window is requested only if it is not there already, so going back does not ask for
  // it twice.
  if (UISys::Mgr().GetWindow<XianYuanMainUI>() == nullptr) UISys::Mgr().ShowWindowAsync<XianYuanMainUI>();
  Close();
}

// ---- XianYuanMainUI ----

void XianYuanMainUI::ScriptGenerator() { OnClick("m_btnClose", &XianYuanMainUI::Close); }

}  // namespace LumoGame
