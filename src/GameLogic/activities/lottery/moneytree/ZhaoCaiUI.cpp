/*
 * Runs the money tree window: it draws the current tier on the tree's nodes, takes a payment and
 * plays a shake that lights nodes in turn before the reward appears. OnClickBuy sends the request,
 * OnRecvInputRes builds the sequence, Choose steps through it on a timer and OnChooseEnd shows the
 * result. While m_isChoosing is set, data and record pushes are stored by the data manager but not
 * drawn, and closing is refused. Each way out of a payment that set the flag must clear it, redraw
 * and switch the currency gain effects back on. With the skip option on, the reward and the
 * diamond effect appear without a shake.
 */
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiUI.h"

#include <chrono>
#include <cmath>
#include <random>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActNetMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiChanceUI.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kTreeActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_ZHAOCAI);
constexpr const char* kFrame = "zcs_img_frame";
constexpr const char* kFrameLit = "zcs_img_frame_roll";
// The last node stays lit for 1.05 s after the tenth step.
constexpr float kShakeHold = 1.0f;

ZhaoCaiActDataMgr& Tree() { return ZhaoCaiActDataMgr::Instance(); }

std::string Icon(uint32_t type, bool rich) {
  return UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(type), rich);
}

// Single-precision figures to the hundredth in their shortest form, as the player reads them: 100 x 1.2 is "120".
std::string Number(float value) {
  // The rounding runs in double and is narrowed only at the end: a float product of about
  // 120.0000076 becomes 12000.00076, rounds to 12000 and comes back as 120.
  return EquipDesItem::PlainNumber(static_cast<float>(std::round(static_cast<double>(value) * 100) / 100));
}

// The switch belongs to a shared manager and outlives this window, so whatever turns it off must
// make sure it is turned on again.
void SetGainEffects(bool on) { CurrencyDiplayBlockMgr::Instance().SetShowGetEffect(on); }

}  // namespace

// ---- a node

void ZhaoCaiTreeNodeItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textCnt, "m_imgBg/m_textCnt");
  Bind(m_tfRatioGo, "m_imgBg/m_tfRatioGo");
  Bind(m_textRatio, "m_imgBg/m_tfRatioGo/m_textRatio");
  Bind(m_textRatiosuffix, "m_imgBg/m_tfRatioGo/Ratio/m_textRatiosuffix");
}

void ZhaoCaiTreeNodeItem::Init(const net::CSZhaoCaiActRatioCfgEntry& entry, bool isChoose) {
  const float multiple = entry.ReturnMultiple;
  m_textRatio->SetText(Number(multiple));
  const bool big = multiple >= 2.0f;
  m_textRatio->SetFontSize(big ? 54 : 40);
  m_textRatiosuffix->SetFontSize(big ? 34 : 30);
  // The text and both font sizes have just changed, so the layout is rebuilt now instead of
  // showing the old spacing for a moment.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfRatioGo));
  const auto* data = Tree().CurActData();
  const float stake = data == nullptr ? 0.0f : static_cast<float>(data->MoneyCnt);
  m_textCnt->SetText(Number(stake * multiple));
  RefreshChooseState(isChoose);
}

void ZhaoCaiTreeNodeItem::RefreshChooseState(bool isChoose) {
  m_isChoose = isChoose;
  UISpriteHelper::Instance().SetSprite(*m_imgBg, isChoose ? kFrameLit : kFrame);
}

// ---- a record

void ZhaoCaiUIRecordItem::ScriptGenerator() { Bind(m_richTextContent, "m_richTextContent"); }

void ZhaoCaiUIRecordItem::SetValue(const net::CSZhaoCaiActRecordEntry& record) {
  const std::string icon = Icon(record.MoneyType, true);
  // In the default rounding mode halves go to the even number: 1.5 times 3 is 4.5 and is recorded
  // as 4, whereas a tree node shows 4.5.
  const auto won = static_cast<int64_t>(std::nearbyint(static_cast<double>(record.ReturnMultiple) * record.MoneyCnt));
  RichTextItem::ShowOnLabel(*m_richTextContent,
                            TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_ZHAOCAI_RECORD_TIP,
                                                              {record.RoleName, record.MoneyCnt, icon, won, icon}),
                            TextPivotType::Left);
}

// ---- the window

void ZhaoCaiUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_itemNodeTemp, "m_rectContainer/BG/m_itemNodeTemp");
  Bind(m_tfNodeRoot, "m_rectContainer/BG/m_tfNodeRoot");
  const std::string content = "m_rectContainer/GoContent/";
  Bind(m_richTextTip, content + "m_richTextTip");
  Bind(m_tfRecordNode, content + "ScrollView/Viewport/m_tfRecordNode");
  Bind(m_itemRecord, content + "ScrollView/Viewport/m_tfRecordNode/m_itemRecord");
  Bind(m_textLastTime, content + "GoLastTime/m_textLastTime");
  Bind(m_btnBuy, content + "m_btnBuy");
  Bind(m_imgCost, content + "m_btnBuy/m_imgCost");
  Bind(m_textCost, content + "m_btnBuy/m_textCost");
  Bind(m_goRedNote, content + "m_btnBuy/RedNote/m_tfRedNote");
  Bind(m_textProgress, content + "m_textProgress");
  Bind(m_goOver, content + "m_goOver");
  Bind(m_toggleSkipAnim, "m_rectContainer/GoSkipAnim/m_toggleSkipAnim");
  Bind(m_goMask, "m_rectContainer/m_goMask");
  // Both nodes are templates for the tree nodes and the record rows, so they are hidden
  // themselves.
  m_itemNodeTemp->SetActive(false);
  m_itemRecord->SetActive(false);
  OnClick("m_rectContainer/BG/m_btnClose", &ZhaoCaiUI::OnClickClose);
  OnClick(content + "GoLastTime/m_btnChance", &ZhaoCaiUI::OnClickChance);
  OnClick(content + "m_btnBuy", &ZhaoCaiUI::OnClickBuy);
  m_toggleSkipAnim->OnValueChanged().AddListener(Cb(&ZhaoCaiUI::OnToggleSkip));
}

void ZhaoCaiUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  engine::Transform& anchors = m_tfNodeRoot->GetTransform();
  for (size_t i = 0; i < anchors.ChildCount(); ++i) {
    engine::Transform* anchor = anchors.GetChild(i);
    // Keeps only children whose name begins with "pos": "pos3" gives 0 and passes, while a name
    // with "pos" further in or not at all is skipped. Child order becomes node order, and UpdateUI
    // pairs it by index with the tier's multiples, so reordering the anchors moves the multiples.
    if (anchor->GetNode().Name().rfind("pos", 0) != 0) continue;
    if (auto* node = CreateWidgetByPrefab<ZhaoCaiTreeNodeItem>(*m_itemNodeTemp, anchor, true)) {
      node->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
      m_treeNodeItemList.push_back(node);
    }
  }
  m_goMask->SetActive(false);
}

void ZhaoCaiUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::RefreshZhaoCaiMaoData, &ZhaoCaiUI::OnRefreshData);
  AddUIEvent(IWelfareUI_Event::RefreshZhaoCaiRecord, &ZhaoCaiUI::OnRefreshRecord);
  AddUIEvent(IWelfareUI_Event::OnRecvZhaoCaiInputRes, &ZhaoCaiUI::OnRecvInputRes);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &ZhaoCaiUI::OnDiamondChange);
}

void ZhaoCaiUI::OnCreate() {
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedNote->GetTransform());
      UIEffectHelper::IsAlive(effect)) {
    AddUIEffect(effect);
  }
  UpdateUI();
  UpdateRecord();
  // Set without notifying, because the listener is already attached and would only write the same
  // value back.
  m_toggleSkipAnim->SetIsOnWithoutNotify(Tree().IsSkipAnim());
}

void ZhaoCaiUI::OnDestroy() {
  KillTimer(m_gameTimer);
  KillTimer(m_chooseTimer);
  // The window can be destroyed in the middle of a payment, and the shared effects would then stay
  // off for the rest of the game.
  if (m_isChoosing) SetGainEffects(true);
}

bool ZhaoCaiUI::PayShown() const { return m_btnBuy->ActiveSelf(); }
bool ZhaoCaiUI::OverShown() const { return m_goOver->ActiveSelf(); }

// Draws everything from the stored state and tier list, and leaves the window untouched until both
// have arrived. It also resets every node to unlit, which is why refreshes are held back during a
// shake.
void ZhaoCaiUI::UpdateUI() {
  const auto* data = Tree().CurActData();
  const auto* cfg = Tree().CurActCfg();
  if (data == nullptr || cfg == nullptr) return;
  StartTimer();
  // Reaching the required charge exactly is enough, as in the check made by OnClickBuy.
  const bool charged = data->CumuMoneyNum >= data->RequiredChargeMoney;
  m_goRedNote->SetActive(charged);
  TextConfigMgr& texts = TextConfigMgr::Instance();
  m_textProgress->SetText(texts.GetText(
      charged ? TextDefine::ID_LABEL_ZHAOCAI_NEED_CHARGE_ENOUGH : TextDefine::ID_LABEL_ZHAOCAI_NEED_CHARGE_UNENOUGH,
      {data->CumuMoneyNum, data->RequiredChargeMoney}));
  const std::string icon = Icon(data->MoneyType, true);
  const float most = data->MaxReturnMultiple * static_cast<float>(data->MoneyCnt);
  RichTextItem::ShowOnLabel(*m_richTextTip,
                            texts.GetText(TextDefine::ID_LABEL_ZHAOCAI_CHARGE_AWARD_TIP,
                                          {data->RequiredChargeMoney, icon, Number(most), icon}),
                            TextPivotType::Center);
  m_textCost->SetText(std::to_string(data->MoneyCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgCost, Icon(data->MoneyType, false));
  const bool over = data->IsAllDangWeiFinished != 0;
  m_btnBuy->SetActive(!over);
  m_goOver->SetActive(over);
  // The price text and icon were changed above, and the button is active again by now, so its
  // layout can be measured with the new contents.
  if (!over) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_btnBuy));
  // Remembers which tier the nodes are drawn for; OnRecvInputRes compares it before it shakes
  // them.
  m_curDangWeiIndex = Tree().CurDangWeiIndex();
  const net::CSZhaoCaiActDangWeiCfg* tier = Tree().CurDangWei();
  if (tier == nullptr) return;
  // Nodes and multiples are paired one to one, so a differing count leaves the nodes as they were
  // instead of reading past the shorter list.
  if (m_treeNodeItemList.size() != tier->RatioCfgList.size()) {
    ZLogger::Warning("Cfg count not match ui item cnt!");
    return;
  }
  for (size_t i = 0; i < m_treeNodeItemList.size(); ++i) m_treeNodeItemList[i]->Init(tier->RatioCfgList[i], false);
}

void ZhaoCaiUI::UpdateRecord() {
  const auto& records = Tree().CurActRecordList();
  FillList(m_recordItemList, records.size(), &m_tfRecordNode->GetTransform(), m_itemRecord,
           [&](ZhaoCaiUIRecordItem& row, size_t i) { row.SetValue(records[i]); });
}

// Takes the remaining time from the server clock on each refresh, which corrects any drift in the
// local countdown. With an end at 1000 and a server time of 940 it starts from 60. Without a state
// the remainder is 0 and the activity reads as ended.
void ZhaoCaiUI::StartTimer() {
  const auto* data = Tree().CurActData();
  m_recoverTime = data == nullptr ? 0 : int64_t{data->EndTime} - TimeUtil::GetServerSeconds();
  if (m_recoverTime <= 0) {
    m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    KillTimer(m_gameTimer);
    return;
  }
  m_textLastTime->SetText(TimeUtil::GetFormatTimeAuto(static_cast<double>(m_recoverTime), " : "));
  // Refreshes come repeatedly, and a second loop would make the countdown run at double speed.
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &ZhaoCaiUI::Tick);
}

void ZhaoCaiUI::Tick() {
  m_recoverTime -= 1;
  if (m_recoverTime <= 0) {
    m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    KillTimer(m_gameTimer);
    return;
  }
  m_textLastTime->SetText(TimeUtil::GetFormatTimeAuto(static_cast<double>(m_recoverTime), " : "));
}

// While a payment is under way the pushes wait for the end of the shake.
void ZhaoCaiUI::OnRefreshData() {
  if (!m_isChoosing) UpdateUI();
}

void ZhaoCaiUI::OnRefreshRecord() {
  if (!m_isChoosing) UpdateRecord();
}

// Keeps the change for later: after a shake OnChooseEnd plays it, so the diamonds do not give the
// result away early. With the skip option on nothing will follow, so it plays at once.
void ZhaoCaiUI::OnDiamondChange(uint32_t oldVal, uint32_t newVal) {
  m_oldVal = oldVal;
  m_newVal = newVal;
  if (Tree().IsSkipAnim()) ShowDiamondEffect();
}

void ZhaoCaiUI::OnClickClose() {
  if (!m_isChoosing) Close();
}

void ZhaoCaiUI::OnClickChance() {
  if (!m_isChoosing) UISys::Mgr().ShowWindowAsync<ZhaoCaiChanceUI>();
}

void ZhaoCaiUI::OnToggleSkip(bool isOn) { Tree().SetIsSkipAnim(isOn); }

void ZhaoCaiUI::OnClickBuy() {
  if (m_isChoosing) return;
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kTreeActivity)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  const auto* data = Tree().CurActData();
  if (data == nullptr) return;
  // Too little charged so far: the click opens the quick purchase window instead of paying.
  if (data->CumuMoneyNum < data->RequiredChargeMoney) {
    if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(data->MoneyType), data->MoneyCnt, true)) {
    return;
  }
  // All of this is set before the request goes out, so a push or diamond change that comes ahead
  // of the reply is already held back. Two equal values mean that no change has been seen, and
  // ShowDiamondEffect then plays nothing.
  if (!Tree().IsSkipAnim()) {
    m_oldVal = 0;
    m_newVal = 0;
    m_isChoosing = true;
    SetGainEffects(false);
  }
  ZhaoCaiActNetMgr::Instance().ReqZhaoCaiActInput({this, &ZhaoCaiUI::LeavePaying});
}

// No shake follows a refusal, winnings in an unknown currency or a multiple that no node shows.
void ZhaoCaiUI::LeavePaying() {
  const bool wasChoosing = m_isChoosing;
  m_isChoosing = false;
  KillTimer(m_chooseTimer);
  m_tempChooseIndexList.clear();
  m_goMask->SetActive(false);
  SetGainEffects(true);
  // Pushes that came during the payment were not drawn, so they are drawn now. If the flag was not
  // set, nothing was held back.
  if (wasChoosing) {
    UpdateUI();
    UpdateRecord();
  }
}

void ZhaoCaiUI::OnRecvInputRes(const net::CSZhaoCaiActInputRes& reply) {
  m_moneyType = reply.MoneyType;
  m_moneyCnt = reply.MoneyCnt;
  if (Tree().IsSkipAnim()) {
    ShowGetRewardUI();
    return;
  }
  const net::CSZhaoCaiActDangWeiCfg* tier = Tree().CurDangWei();
  // The state push may come before the reply. If it moved the role from tier 0 to tier 1, the
  // nodes still show tier 0 and the reward appears without a shake. After the last of three tiers
  // the index stays 2, so the shake still plays.
  if (tier == nullptr || Tree().CurDangWeiIndex() != m_curDangWeiIndex) {
    ShowGetRewardUI();
    LeavePaying();
    return;
  }
  const auto& multiples = tier->RatioCfgList;
  int32_t drawn = -1;
  for (size_t i = 0; i < multiples.size(); ++i) {
    // Exact float equality: the reply must carry the very value in the tier list, and the first
    // match wins if a multiple occurs twice.
    if (multiples[i].ReturnMultiple == reply.ReturnMultiple) {
      drawn = static_cast<int32_t>(i);
      break;
    }
  }
  if (drawn < 0 || multiples.size() != m_treeNodeItemList.size()) {
    ShowGetRewardUI();
    LeavePaying();
    return;
  }
  const auto seed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  // Randomness serves the lighting sequence only; the winnings and the drawn node are already
  // fixed by the reply.
  std::mt19937 random(static_cast<uint32_t>(seed));
  m_tempChooseIndexList = ShakeSequence(drawn, static_cast<int32_t>(multiples.size()), [&](int32_t n) {
    // Both bounds are inclusive, so this yields 0 to n - 1 and needs n to be at least 1.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(random);
  });
  m_goMask->SetActive(true);
  m_chooseIndex = 0;
  KillTimer(m_chooseTimer);
  m_chooseTimer = AddLoopTimer(kShakeInterval, &ZhaoCaiUI::Choose);
}

// Exactly one node is lit for a valid index; -1 matches none and turns them all off.
void ZhaoCaiUI::LightOnly(int32_t index) {
  for (size_t i = 0; i < m_treeNodeItemList.size(); ++i) {
    m_treeNodeItemList[i]->RefreshChooseState(static_cast<int32_t>(i) == index);
  }
}

// Lights one entry per tick, then lets further ticks pass without relighting, so the last node
// stays lit. With ten entries, index 9 lights the last one and gives 0 intervals of hold, index 10
// gives 1, and so on until the hold reaches kShakeHold.
void ZhaoCaiUI::Choose() {
  const size_t m = m_tempChooseIndexList.size();
  if (m_chooseIndex < m) LightOnly(m_tempChooseIndexList[m_chooseIndex]);
  // The subtraction is done in float because it is negative during the steps: 1 - 10 in size_t
  // would wrap to a huge number and end the shake on the first tick.
  if ((static_cast<float>(m_chooseIndex + 1) - static_cast<float>(m)) * kShakeInterval >= kShakeHold) {
    KillTimer(m_chooseTimer);
    OnChooseEnd();
    return;
  }
  ++m_chooseIndex;
}

void ZhaoCaiUI::OnChooseEnd() {
  // Cleared first, so that any refresh from here on is drawn again.
  m_isChoosing = false;
  m_tempChooseIndexList.clear();
  // UpdateUI can return before it reaches the nodes, so the lights are put out here and not left
  // to it.
  LightOnly(-1);
  ShowGetRewardUI();
  m_goMask->SetActive(false);
  UpdateUI();
  UpdateRecord();
  ShowDiamondEffect();
}

// Builds a one-item award from the currency and amount that OnRecvInputRes stored, so it must run
// after them. A currency without configuration shows nothing.
void ZhaoCaiUI::ShowGetRewardUI() {
  const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(m_moneyType);
  if (currency == nullptr) return;
  net::CSBootyAwardList list;
  list.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(currency->BootyType),
                            .AwardItemID = 0,
                            .AwardItemCnt = static_cast<int32_t>(m_moneyCnt)});
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(list, false, false, AdType::AD_TYPE_SIGN);
}

void ZhaoCaiUI::ShowDiamondEffect() {
  // Comes before the comparison, so the effects are switched back on even when no diamond change
  // was seen, for example with winnings in another currency.
  SetGainEffects(true);
  if (m_oldVal == m_newVal) return;
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
  CurrencyDiplayBlockMgr::Instance().ShowDiamondEffect(m_oldVal, m_newVal);
}

}  // namespace LumoGame
