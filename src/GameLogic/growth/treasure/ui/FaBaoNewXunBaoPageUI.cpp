/*
 * Runs the treasure draw page and the two list windows it leads to, draw records and chances. A
 * draw button ends in a box request or a quick-buy offer; the awards come back through the
 * PlayXunBaoAnimation event. The animation then passes through a start delay, one effect per tick
 * and an end delay, and StopAnim opens the reward window. These stages share one timer handle, so
 * each kills the previous timer before setting its own. A separate one-second timer keeps the
 * free-draw state that the single draw consults.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewXunBaoPageUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/BuyBox.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kBigTreasureFunc = 13;  // the goods function of the item that stands for a whole treasure
constexpr int32_t kRewardAdType = 9;
// These values serve both as the key for the box config and as the type sent in the draw request.
constexpr uint8_t kBoxOne = static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW);
constexpr uint8_t kBoxTen = static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW_TEN);

// May be null, so callers test the result before using it.
IFaBaoNewUI* TreasureEvents() { return GameEvent::Get<IFaBaoNewUI>(); }

}  // namespace

// ---- XunBaoEffectItem ----

// Each effect lands at a random place of the page; the battle's generator has no part in it.
void XunBaoEffectItem::Init(uint32_t effectId) {
  // A second Init on the same widget replaces its effect, so the earlier one is destroyed first.
  if (m_goEffect != nullptr) UIEffectHelper::DestroyGoUiEffect(m_goEffect);
  m_effectId = effectId;
  m_goEffect = UIEffectHelper::CreateUIEffectGoById(effectId, transform());
  const auto x = static_cast<float>(ZavUtil::RandomRangeInt(-320, 320));
  const auto y = static_cast<float>(ZavUtil::RandomRangeInt(-240, 240));
  // The widget's own node is moved; the effect was created under its transform and goes with it.
  // The offsets reach about 320 sideways and 240 up or down.
  engine::ui::RectTransform::Of(*gameObject()).SetAnchoredPosition({x, y});
}

void XunBaoEffectItem::OnDestroy() {
  if (m_goEffect != nullptr) UIEffectHelper::DestroyGoUiEffect(m_goEffect);
  m_goEffect = nullptr;
}

// ---- FaBaoNewXunBaoPageUI ----

void FaBaoNewXunBaoPageUI::ScriptGenerator() {
  Bind(m_tfEffectList, "Container/m_tfEffectList");
  Bind(m_goEffectItem, "Container/m_tfEffectList/m_goEffectItem");
  Bind(m_textTip1, "Container/m_textTip1");
  Bind(m_textTip2, "Container/m_textTip2");
  Bind(m_textBtnLeft, "Container/m_btnLeft/m_textBtnLeft");
  Bind(m_textFreeTime, "Container/m_btnLeft/m_textFreeTime");
  Bind(m_tfLeftRedNode, "Container/m_btnLeft/m_tfLeftRedNode");
  Bind(m_textBtnRight, "Container/m_btnRight/m_textBtnRight");
  Bind(m_tfRightRedNode, "Container/m_btnRight/m_tfRightRedNode");
  Bind(m_textRemain, "Container/Remain/m_btnRemain/m_textRemain");
  Bind(m_btnSkipAnim, "Container/m_btnSkipAnim");
  OnClick("Container/m_btnLeft", &FaBaoNewXunBaoPageUI::OnClickLeftBtn);
  OnClick("Container/m_btnRight", &FaBaoNewXunBaoPageUI::OnClickRightBtn);
  OnClick("Container/m_btnRecord", &FaBaoNewXunBaoPageUI::OnClickRecordBtn);
  OnClick("Container/m_btnDetail", &FaBaoNewXunBaoPageUI::OnClickDetailBtn);
  OnClick("Container/Remain/m_btnRemain", &FaBaoNewXunBaoPageUI::OnClickRemainBtn);
  OnClick("Container/m_btnSkipAnim", &FaBaoNewXunBaoPageUI::StopAnim);
}

void FaBaoNewXunBaoPageUI::BindMemberProperty() {
  // The skip button is visible only during an animation, and IsAnimating reads its state, so it
  // has to start hidden.
  m_btnSkipAnim->SetActive(false);
  m_goEffectItem->SetActive(false);
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  // The three timings are read once here: the delay before the first effect, the gap between
  // effects and the wait after the last.
  m_animStartTime = cfg.XunBaoFirstEffectAppearPreTime();
  m_animInterval = cfg.XunBaoEffectInterval();
  m_animEndTime = cfg.XunBaoLastEffectDisappearTime();
  // Both red dots stay off until RefreshView has asked the data manager.
  m_tfLeftRedNode->SetActive(false);
  m_tfRightRedNode->SetActive(false);
}

void FaBaoNewXunBaoPageUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewXunBaoPageUI::RefreshView);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewXunBaoPageUI::RefreshView);
  AddUIEvent(IFaBaoNewUI_Event::FaBaoXunBaoEnsureCountChange, &FaBaoNewXunBaoPageUI::RefreshView);
  AddUIEvent(IFaBaoNewUI_Event::PlayXunBaoAnimation, &FaBaoNewXunBaoPageUI::PlayXunBaoAnimation);
  // This redraws the counts and red dots. The left button's text and countdown are not part of
  // RefreshView; they follow with the next tick of the one-second timer.
  AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange, &FaBaoNewXunBaoPageUI::RefreshView);
}

void FaBaoNewXunBaoPageUI::OnCreate() {
  // The single-draw row is cached first, because UpdateFreeOneCatch and Draw both read the member.
  m_configOneCatch = ShopDataMgr::Instance().GetBuyBoxConfig(kBoxOne);
  // Called once directly, so the button and countdown are filled in without waiting a second for
  // the first tick.
  UpdateFreeOneCatch();
  RefreshView();
  m_updateFreeTimer = AddLoopTimer(1.0f, &FaBaoNewXunBaoPageUI::UpdateFreeOneCatch);
}

// An animation cut short by the window closing shows no rewards: the server has already granted them.
void FaBaoNewXunBaoPageUI::OnDestroy() {
  // The timers go first, so that no tick can add an effect while the page is being taken down.
  KillTimer(m_updateFreeTimer);
  KillTimer(m_updateAnimTimer);
  m_effectDataList.clear();
  RemoveAllEffect();
}

void FaBaoNewXunBaoPageUI::RefreshView() {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  m_textTip1->SetText(G::R(TextDefine::LabelId21180276, data.XunBaoEnsureCount()));
  m_textTip2->SetText(G::R(TextDefine::LabelId21180277));
  m_textBtnRight->SetText(G::R(TextDefine::LabelId21180278));
  m_textRemain->SetText(std::to_string(data.GetXunBaoItemCount()));
  m_tfLeftRedNode->SetActive(data.IsXunBaoRedShow());
  m_tfRightRedNode->SetActive(data.IsXunBaoTenLotteryRedShow());
}

// Above 60 seconds the day, hour and minute labels are used, otherwise seconds alone. So 61 takes
// the first form and 60 the second, while -5 is raised to 0 and shown in seconds. If the formatter
// returns nothing, the label gets an empty string.
std::string FaBaoNewXunBaoPageUI::FreeTimeText(int64_t secondsLeft) {
  const auto left = static_cast<uint32_t>(std::max<int64_t>(secondsLeft, 0));
  DateFormatParam param;
  if (left > 60) {
    param.mask = 4 | 8 | 16;
    param.strDay = G::R(TextDefine::ID_LABEL_COMM_DAY);
    param.strHour = G::R(TextDefine::ID_LABEL_COMM_HOUR);
    param.strMin = G::R(TextDefine::ID_LABEL_COMM_MIN);
  } else {
    param.mask = 32;
    param.strSec = G::R(TextDefine::ID_LABEL_COMM_SECOND);
  }
  const auto time = TimeUtil::GetTimeLeftFormat(left, &param, {}, true);
  return G::R(TextDefine::LabelId21180024, time ? *time : std::string());
}

// Without the row or the server's box entry the texts keep what they showed. The next free time is the last one
// plus the interval as unsigned 32-bit seconds; what is left never goes below 0.
void FaBaoNewXunBaoPageUI::UpdateFreeOneCatch() {
  if (m_configOneCatch == nullptr || m_configOneCatch->FreeRefreshInterval == 0) return;
  const net::CSBuyBoxEntry* entry = ShopDataMgr::Instance().GetBoxSrvData(m_configOneCatch->BoxType);
  if (entry == nullptr) return;
  // The flag is more than display state: Draw reads it to let a free single draw past the
  // quick-buy check.
  m_isOneFree = entry->IsFree == 1;
  // The countdown is visible only while no free draw is available, and it is not recalculated
  // otherwise.
  m_textFreeTime->GetNode().SetActive(!m_isOneFree);
  m_textBtnLeft->SetText(G::R(m_isOneFree ? TextDefine::LabelId21180274 : TextDefine::LabelId21180275));
  if (m_isOneFree) return;
  // With a last free time of 1000 and an interval of 86400 the next one is at 87400; at server
  // time 87000 that leaves 400 seconds. The difference is taken in 64 bits, so a time already past
  // becomes negative instead of wrapping.
  const uint32_t next = entry->LastFreeTime + m_configOneCatch->FreeRefreshInterval;
  m_textFreeTime->SetText(FreeTimeText(static_cast<int64_t>(next) - TimeUtil::GetServerSeconds()));
}

// The server decides whether the draw is free or paid; short of items with a quick-buy entry (and no free single
// draw) the quick buy opens instead.
void FaBaoNewXunBaoPageUI::Draw(uint8_t boxType) {
  const ResDef::BuyBoxConfig* row =
      boxType == kBoxOne ? m_configOneCatch : ShopDataMgr::Instance().GetBuyBoxConfig(boxType);
  if (row == nullptr) return;
  const PlayerData* player = CurPlayerData();
  const auto itemId = static_cast<uint32_t>(std::max(row->CostItemID, 0));
  // Without player data the held count is 0, which the quick-buy check sees as owning none.
  const uint32_t held = player == nullptr ? 0 : player->GetItemCountByItemId(itemId);
  // Only the single draw can be free; the ten-draw goes through the item check in every case.
  const bool free = boxType == kBoxOne && m_isOneFree;
  // A true result means the quick buy has taken over and nothing is sent. On false the request
  // goes out, even if the player holds too few items.
  if (!free && FaBaoNewText::OfferQuickBuy(itemId, held, static_cast<uint32_t>(std::max(row->CostItemCount, 0)))) {
    return;
  }
  ShopNetMsgMgr::Instance().BuyBoxReq(row->BoxID, boxType, 0, false);
}

void FaBaoNewXunBaoPageUI::OnClickLeftBtn() { Draw(kBoxOne); }
void FaBaoNewXunBaoPageUI::OnClickRightBtn() { Draw(kBoxTen); }

void FaBaoNewXunBaoPageUI::OnClickRecordBtn() {
  if (auto* ui = TreasureEvents()) ui->ShowFaBaoNewRecordUI();
}

void FaBaoNewXunBaoPageUI::OnClickDetailBtn() {
  if (auto* ui = TreasureEvents()) ui->ShowFaBaoNewLotteryExplainUI();
}

// Shows the tips of the draw item itself, taken from the cost of the single-draw box.
void FaBaoNewXunBaoPageUI::OnClickRemainBtn() {
  const ResDef::BuyBoxConfig* row = ShopDataMgr::Instance().GetBuyBoxConfig(kBoxOne);
  const PlayerData* player = CurPlayerData();
  if (row == nullptr || player == nullptr) return;
  auto goods = std::make_shared<GoodsInfo>();
  const auto itemId = static_cast<uint32_t>(std::max(row->CostItemID, 0));
  goods->UpdateData(itemId, 0, player->GetItemNum(itemId));
  // The shared pointer is captured by value, which keeps the goods object alive until the window
  // arrives, possibly after this method has returned.
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([goods](EquipPropertyTipsUI* tips) {
    if (tips == nullptr) return;
    tips->Init(goods, false, false);
    tips->SetPosOnCenter();
  });
}

// Each quality from 4 to 6 has a pair of effects, the second for a whole treasure: quality 5 gives
// 146, or 147 when big. Any other quality gives 144 whatever `isBig` says, and an item without a
// goods row counts as quality 0.
uint32_t FaBaoNewXunBaoPageUI::GetEffectIdByItemId(int32_t itemId, bool isBig) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
  const uint32_t quality = goods == nullptr ? 0 : goods->Quality;
  switch (quality) {
    case 4:
      return isBig ? 145 : 144;
    case 5:
      return isBig ? 147 : 146;
    case 6:
      return isBig ? 149 : 148;
    default:
      return 144;
  }
}

// Starts over from a clean state: effects and queue of an earlier run are dropped before the new
// ones are queued in award order. The awards are copied into m_awardList because StopAnim needs
// them after this event has ended.
void FaBaoNewXunBaoPageUI::PlayXunBaoAnimation(const net::CSBootyAwardList& bootyAward) {
  m_btnSkipAnim->SetActive(true);
  RemoveAllEffect();
  m_effectDataList.clear();
  m_awardList = bootyAward;
  for (const net::CSBootyAwardItem& award : bootyAward.AwardItem) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(award.AwardItemID);
    // An award counts as a whole treasure when its goods function is the treasure one and its
    // first parameter is its own id. An item whose parameter names a different id gets the normal
    // effect.
    const bool big = goods != nullptr && goods->Func.FuncValue == kBigTreasureFunc &&
                     goods->Func.ArrFuncParam[0] == award.AwardItemID;
    m_effectDataList.push_back(GetEffectIdByItemId(award.AwardItemID, big));
  }
  // If awards arrive during a running animation, the old timer must go, or two sequences would
  // work on the same queue.
  KillTimer(m_updateAnimTimer);
  m_updateAnimTimer = AddTimer(m_animStartTime, &FaBaoNewXunBaoPageUI::AnimStart);
}

void FaBaoNewXunBaoPageUI::AnimStart() {
  // Switches from the single start delay to the repeating tick; the first effect therefore comes
  // one interval after the delay.
  KillTimer(m_updateAnimTimer);
  m_updateAnimTimer = AddLoopTimer(m_animInterval, &FaBaoNewXunBaoPageUI::UpdateAnim);
}

// Creates one effect per tick and finishes on the tick that finds the queue empty. Ten awards use
// ticks 1 to 10, and tick 11 calls AnimEnd.
void FaBaoNewXunBaoPageUI::UpdateAnim() {
  if (m_effectDataList.empty()) {
    AnimEnd();
    return;
  }
  auto* effect = CreateWidgetByPrefab<XunBaoEffectItem>(*m_goEffectItem, &m_tfEffectList->GetTransform(), true);
  if (effect != nullptr) {
    effect->Init(m_effectDataList.front());
    m_effectGoList.push_back(effect);
  }
  // The entry is removed even when no widget could be created; otherwise the queue would never
  // empty and the animation would not end.
  m_effectDataList.erase(m_effectDataList.begin());
}

// Replaces the repeating tick with a single wait, during which the last effects stay on screen.
void FaBaoNewXunBaoPageUI::AnimEnd() {
  KillTimer(m_updateAnimTimer);
  m_updateAnimTimer = AddTimer(m_animEndTime, &FaBaoNewXunBaoPageUI::StopAnim);
}

// Reached from the end timer and from the skip button alike, so skipping still leads to the reward
// window. It empties the queue and kills the timer, so no pending stage can run after a skip.
void FaBaoNewXunBaoPageUI::StopAnim() {
  m_btnSkipAnim->SetActive(false);
  RemoveAllEffect();
  m_effectDataList.clear();
  KillTimer(m_updateAnimTimer);
  if (m_awardList) {
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      comm->ShowGetRewardUI(*m_awardList, false, false, static_cast<AdType>(kRewardAdType));
    }
  }
}

bool FaBaoNewXunBaoPageUI::IsAnimating() const { return m_btnSkipAnim->ActiveSelf(); }
std::string FaBaoNewXunBaoPageUI::LeftButtonText() const { return m_textBtnLeft->GetText(); }
// Returns an empty string while the countdown is hidden, even though the text node may still hold
// an old time.
std::string FaBaoNewXunBaoPageUI::FreeTimeShown() const {
  return m_textFreeTime->GetNode().ActiveSelf() ? m_textFreeTime->GetText() : std::string();
}

// The list holds raw pointers, so it is cleared right after the widgets are destroyed; a later
// call then finds nothing to destroy twice.
void FaBaoNewXunBaoPageUI::RemoveAllEffect() {
  for (XunBaoEffectItem* effect : m_effectGoList) effect->Destroy();
  m_effectGoList.clear();
}

// ---- FaBaoNewStripedRow ----

void FaBaoNewStripedRow::ScriptGenerator() {
  // The child paths are built from m_holder, so it must have its value before binding runs.
  Bind(m_goBg, m_holder + "/m_goBg");
  Bind(m_textName, m_holder + "/m_textName");
  Bind(m_textValue, m_holder + "/m_textValue");
}

void FaBaoNewStripedRow::Show(const std::string& name, const std::string& value, bool isSingle) {
  m_textName->SetText(name);
  m_textValue->SetText(value);
  // The background is the stripe, and Striped reads it back from the node.
  m_goBg->SetActive(isSingle);
}

std::string FaBaoNewStripedRow::NameText() const { return m_textName->GetText(); }
std::string FaBaoNewStripedRow::ValueText() const { return m_textValue->GetText(); }
bool FaBaoNewStripedRow::Striped() const { return m_goBg->ActiveSelf(); }

// ---- FaBaoNewRecordItem ----

// A record whose count is 0 or whose item has no row shows the drawer's name alone.
void FaBaoNewRecordItem::SetValue(const net::CSFaBaoNewRecordEntry* recordData, bool isSingle) {
  // The stripe is set before the null check, so a row without a record still gets its background
  // while its texts stay unchanged.
  m_goBg->SetActive(isSingle);
  if (recordData == nullptr) return;
  auto item = recordData->ItemCnt == 0 ? nullptr : ItemConfigDataMgr::Instance().GetItemConfig(recordData->ItemID);
  // Name and count are joined and coloured by the item's quality: a count of 3 reads as the name
  // followed by " *3".
  const std::string value =
      item ? UICommonCfg::GetColorDesc(lumo::Format("{0} *{1}", item->ItemName(), recordData->ItemCnt),
                                       static_cast<int32_t>(item->Quality()))
           : std::string();
  Show(G::R(TextDefine::LabelId21180135, recordData->RoleName), value, isSingle);
}

// ---- FaBaoNewRecordUI ----

void FaBaoNewRecordUI::ScriptGenerator() {
  Bind(m_tfContentChance, "m_tfContentChance");
  Bind(m_itemRoot, "m_itemRoot");
  OnClick("m_btnClose", &FaBaoNewRecordUI::Close);
  // The root serves as the template for the record rows, so it is hidden itself.
  m_itemRoot->SetActive(false);
}

void FaBaoNewRecordUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoRecordChange, &FaBaoNewRecordUI::RefreshView);
}

void FaBaoNewRecordUI::RefreshView() {
  const auto& records = FaBaoNewDataMgr::Instance().FaBaoNewRecordList();
  AdjustIconNum(m_itemList, records.size(), &m_tfContentChance->GetTransform(), m_itemRoot);
  // The loop runs over the widgets but also indexes the records, so it relies on AdjustIconNum
  // having matched the two sizes. Odd indexes get the stripe: row 0 is plain, row 1 striped.
  for (size_t i = 0; i < m_itemList.size(); ++i) m_itemList[i]->SetValue(&records[i], i % 2 == 1);
}

// ---- FaBaoNewLotteryExplainUI ----

void FaBaoNewLotteryExplainUI::ScriptGenerator() {
  Bind(m_tfContentChance, "m_tfContentChance");
  Bind(m_itemRoot, "m_itemRoot");
  OnClick("m_btnClose", &FaBaoNewLotteryExplainUI::Close);
  m_itemRoot->SetActive(false);
}

void FaBaoNewLotteryExplainUI::RefreshChance() {
  const auto rows = FaBaoNewConfigMgr::Instance().ProbabilityConfigs();
  AdjustIconNum(m_itemList, rows.size(), &m_tfContentChance->GetTransform(), m_itemRoot);
  // The chance is shown as the text stored in the config row; nothing is calculated here. Stripes
  // alternate as in the record list.
  for (size_t i = 0; i < m_itemList.size(); ++i) m_itemList[i]->Init(rows[i].Name, rows[i].ProbabilityName, i % 2 == 1);
}

}  // namespace LumoGame
