/*
 * Turns chosen breakthrough items into a success rate, sends the tribulation request and then
 * tells the outcome line by line. RefineSoulThroughWidget::SetData builds one card per configured
 * item; taps on the cards change both the card's count and the summed rate m_pre, which have to
 * move together. When the ThroughCoupleBack event arrives, taps are locked, an effect plays and a
 * timer later raises ShowResultUI. RefineSoulResultWidget then formats both outcome texts, splits
 * the one that applies into lines and lets a timer reveal them in turn. Both widgets keep one
 * timer at a time and drop it before starting over.
 */
#include "GameLogic/martial/realm/RefineSoulThroughWidget.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FightChangeBanner.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulInfuseWidget.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Both numbers are rows of the common effect table, read through ReplaceRealmEffect.
constexpr uint32_t kSuccessEffect = 22;
constexpr uint32_t kFailureEffect = 23;
// Seconds the outcome effect plays before the result section is asked for; the power banner stays
// held for the same time.
constexpr float kResultDelay = 10.0f;
constexpr float kLineFadeSeconds = 0.5f;
// Rates are summed in percent here, while the configuration holds fractions: 0.25 there counts as
// 25.
constexpr float kFullRate = 100.0f;
constexpr float kItemNameWidth = 206.0f;  // the breakthrough card less its margins

}  // namespace

// ---- RefineSoulBreakThroughItem ----

void RefineSoulBreakThroughItem::ScriptGenerator() {
  Bind(m_tfItemNode, "m_tfItemNode");
  Bind(m_btnReduce, "m_btnReduce");
  Bind(m_textAddPercentum, "m_textAddPercentum");
  OnClick("m_btnReduce", &RefineSoulBreakThroughItem::OnClickReduce);
}

// The goods icon is made once per card; the later steps test it for null, so a card without it
// still counts and shows its rate.
void RefineSoulBreakThroughItem::BindMemberProperty() {
  m_goodsItem = CreateWidgetByType<RewardItem>(&m_tfItemNode->GetTransform(), true);
  // The card is wider than the icon: the item's name takes the card's width instead of shrinking under the icon.
  if (m_goodsItem != nullptr && m_goodsItem->NameText() != nullptr) {
    auto& name = engine::ui::RectTransform::Of(m_goodsItem->NameText()->GetNode());
    name.SetSizeDelta({kItemNameWidth, name.SizeDelta().y});
  }
}

// A change of the player's items recounts what is held while the card is on screen, for instance
// after a purchase.
void RefineSoulBreakThroughItem::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &RefineSoulBreakThroughItem::Refresh);
}

// A new entry starts with nothing chosen. m_hasEntry must be set before Refresh, which returns at
// once without it.
void RefineSoulBreakThroughItem::SetCfgData(const ResDef::JingJieTupoCfgEntry& cfgEntry) {
  m_useNum = 0;
  m_cfgEntry = cfgEntry;
  m_hasEntry = true;
  Refresh();
}

// Reads the held count anew and redraws the card, keeping the chosen count. The event can call
// this before SetCfgData has run, hence the first test.
void RefineSoulBreakThroughItem::Refresh() {
  if (!m_hasEntry) return;
  m_bgHasNum = ActorHelper::GetItemNum(m_cfgEntry.ItemID);
  if (m_goodsItem != nullptr) {
    m_goodsItem->InitItem(static_cast<int32_t>(m_cfgEntry.ItemID), static_cast<int32_t>(m_useNum), 1);
  }
  // AddRate is a fraction: 0.05 goes into the text as 5.
  m_textAddPercentum->SetText(G::R(ResDef::TextDefine::ID_LABEL_HUNT_ADD_RATE, m_cfgEntry.AddRate * 100));
  // Comes after InitItem so that the chosen/held text is the one left on the icon.
  SetUseItemNum(m_useNum);
}

// Writes the count as given: the caller keeps it within the held count and adjusts the widget's
// rate itself. The minus button shows only while there is something to take back.
void RefineSoulBreakThroughItem::SetUseItemNum(uint32_t num) {
  m_useNum = num;
  if (m_goodsItem != nullptr && m_goodsItem->NumText() != nullptr) {
    m_goodsItem->NumText()->SetText(lumo::Format("{0}/{1}", num, m_bgHasNum));
    m_goodsItem->NumText()->GetNode().SetActive(true);
  }
  m_btnReduce->SetActive(m_useNum != 0);
}

bool RefineSoulBreakThroughItem::ReduceShown() const { return m_btnReduce->ActiveSelf(); }

// True only when one more item was really taken, as the caller raises the rate on that answer.
// With 3 held and 2 chosen, a tap gives 3 and true; the next finds 3 + 1 above 3 and gives false.
bool RefineSoulBreakThroughItem::AddUseNum() {
  if (!m_hasEntry) return false;
  if (m_bgHasNum > 0) {
    if (m_useNum + 1 <= m_bgHasNum) {
      SetUseItemNum(m_useNum + 1);
      return true;
    }
    SetUseItemNum(m_bgHasNum);
    return false;
  }
  // With none held, the tap offers the purchase instead, provided the shop has a quick-buy entry
  // for the item. Nothing is chosen by that, so the answer stays false.
  if (const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(m_cfgEntry.ItemID)) {
    if (auto* shop = GameEvent::Get<IShopUI>()) {
      shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(m_cfgEntry.ItemID), static_cast<int32_t>(quick->m_limitCnt),
                                      1);
    }
  }
  return false;
}

// The count is unsigned, so 0 stays 0 instead of wrapping round. The answer is true even then and
// does not tell whether anything was taken back.
bool RefineSoulBreakThroughItem::ReduceUseNum() {
  SetUseItemNum(m_useNum == 0 ? 0 : m_useNum - 1);
  return true;
}

// The test for 0 matters to the rate: OnReduceUseItem subtracts one item's share whatever
// ReduceUseNum did.
void RefineSoulBreakThroughItem::OnClickReduce() {
  if (m_useNum != 0 && m_reduceCB) m_reduceCB(*this);
}

// ---- RefineSoulThroughWidget ----

void RefineSoulThroughWidget::ScriptGenerator() {
  Bind(m_textName1, "m_textName1");
  Bind(m_textName2, "m_textName2");
  Bind(m_rectLayout, "m_rectLayout");
  // The rate, the cards, the loss text and the buttons lie under m_rectLayout, so hiding that one
  // node clears them away while the effect plays.
  Bind(m_textSuccess, "m_rectLayout/m_textSuccess");
  Bind(m_tfItemNode, "m_rectLayout/m_tfItemNode");
  Bind(m_itemBreakThrough, "m_itemBreakThrough");
  Bind(m_textTips, "m_rectLayout/m_textTips");
  Bind(m_goDuJieTip, "m_goDuJieTip");
  Bind(m_tfResultEffectNode, "m_tfResultEffectNode");
  OnClick("m_rectLayout/fill/m_btnAutoAdd", &RefineSoulThroughWidget::OnClickAutoAddBtn);
  OnClick("m_rectLayout/btns/m_btnWait", &RefineSoulThroughWidget::OnClickWaitBtn);
  OnClick("m_rectLayout/btns/m_btnStart", &RefineSoulThroughWidget::OnClickStartBtn);
  OnClick("m_btnInfoTip", [] {});
}

// This node is the pattern FillList makes the cards from and must not be seen as a card itself.
void RefineSoulThroughWidget::BindMemberProperty() { m_itemBreakThrough->SetActive(false); }

void RefineSoulThroughWidget::RegisterEvent() {
  AddUIEvent(IRefineSoulUI_Event::ThroughCoupleBack, &RefineSoulThroughWidget::OnThroughCoupleBack);
}

void RefineSoulThroughWidget::OnDestroy() { DestroyAllEffect(); }

// The chance without items, in percent: a TupoRate of 0.4 gives 40. Without a tribulation row it
// is 0.
float RefineSoulThroughWidget::BaseRate() const {
  const ResDef::DuJieConfig* row = RefineSoulDataMgr::Instance().Data().ThroughCfg;
  return row == nullptr ? 0.0f : row->TupoRate * 100.0f;
}

// Puts the section back to its start: taps unlocked, layout visible, cards rebuilt with nothing
// chosen and the rate at its base. The counts and m_pre are reset together, otherwise the rate
// would include items that no card shows.
void RefineSoulThroughWidget::SetData() {
  m_isShowThroughEffect = false;
  const RefineSoulData& data = RefineSoulDataMgr::Instance().Data();
  if (data.ExpCfg != nullptr) {
    m_textName1->SetText(data.ExpCfg->Name);
    m_textName2->SetText(data.ExpCfg->StageName);
  }
  m_textName1->GetNode().SetActive(true);
  m_textName2->GetNode().SetActive(true);
  m_rectLayout->SetActive(true);
  m_goDuJieTip->SetActive(false);
  std::vector<ResDef::JingJieTupoCfgEntry> slots;
  if (data.ThroughCfg != nullptr) {
    for (const auto& entry : data.ThroughCfg->TupoCfg) {
      // An ItemID of 0 marks an unused slot: the ids 7, 0, 9 give two cards, not three.
      if (entry.ItemID != 0) slots.push_back(entry);
    }
  }
  FillList(m_items, slots.size(), &m_tfItemNode->GetTransform(), m_itemBreakThrough,
           [&](RefineSoulBreakThroughItem& item, size_t i) {
             item.SetCfgData(slots[i]);
             item.SetReduceCB([this](RefineSoulBreakThroughItem& it) { OnReduceUseItem(it); });
             item.BindClickEvent([this](RefineSoulBreakThroughItem& it) { OnClickItem(it); });
           });
  const uint32_t loss = data.ThroughCfg == nullptr ? 0 : data.ThroughCfg->TupoFailSubExp;
  m_textTips->SetText(G::R(TextDefine::LabelId21180051, loss));
  // Has to follow the filling of the cards, whose SetCfgData sets every count to 0.
  m_pre = BaseRate();
  UpdateSuccessText();
  // Also stops a result timer still running from an earlier attempt, which would otherwise leave
  // this section for the result.
  DestroyAllEffect();
}

// The last item chosen may carry the sum past 100 %; a chance is shown as 100 % at most, while `m_pre` keeps
// the sum so that taking that item back returns to the figure shown before it.
void RefineSoulThroughWidget::UpdateSuccessText() {
  const char* colour = m_pre >= kFullRate ? "#00FF00" : "#FF0000";
  // With 95 reached and an item worth 10, m_pre becomes 105 and the text reads 100.00; taking the
  // item back shows 95.00 again.
  const float shown = std::min(m_pre, kFullRate);
  m_textSuccess->SetText(G::R(TextDefine::LabelId21180053, colour, lumo::Format("{0:F2}", shown)));
}

// The full rate is tested before AddUseNum, so that at 100 % a tap neither takes another item nor
// opens the shop.
void RefineSoulThroughWidget::OnClickItem(RefineSoulBreakThroughItem& item) {
  if (m_isShowThroughEffect) return;
  if (m_pre >= kFullRate) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180052);
    return;
  }
  if (item.AddUseNum()) {
    m_pre += AddRate(item);
    UpdateSuccessText();
  }
}

// Expects a card with at least one item chosen, which OnClickReduce ensures; one share leaves the
// count and one leaves the rate.
void RefineSoulThroughWidget::OnReduceUseItem(RefineSoulBreakThroughItem& item) {
  if (m_isShowThroughEffect) return;
  item.ReduceUseNum();
  m_pre -= AddRate(item);
  UpdateSuccessText();
}

// Every widget that the fill does not reach is set to 0, so that the start sends only what the rate shows.
void RefineSoulThroughWidget::OnClickAutoAddBtn() {
  if (m_isShowThroughEffect) return;
  if (m_pre >= kFullRate) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180049);
    return;
  }
  // Starts again from the base, so items picked by hand are replaced and not counted twice.
  m_pre = BaseRate();
  bool anySet = false;
  for (RefineSoulBreakThroughItem* item : m_items) {
    uint32_t used = 0;
    const uint32_t held = ActorHelper::GetItemNum(item->CfgEntry().ItemID);
    // Goes through the cards in their order and stops at full rate. From 40, a card adding 25 with
    // 2 held gives 65 and 90, then one item of a card adding 10 gives 100, so 2 and 1 are used.
    // The test for a positive rate keeps an item that adds nothing from being used up to the last
    // piece.
    while (m_pre < kFullRate && used < held && AddRate(*item) > 0) {
      ++used;
      m_pre += AddRate(*item);
    }
    if (used > 0) anySet = true;
    item->SetUseItemNum(used);
  }
  UpdateSuccessText();
  if (!anySet) UIManager::ShowTipMsg(TextDefine::LabelId21180050);
}

// Sends id and count of the cards with something chosen; with none chosen the list is empty and
// the attempt goes at the base rate. The section itself changes only when ThroughCoupleBack
// arrives.
void RefineSoulThroughWidget::OnClickStartBtn() {
  if (m_isShowThroughEffect) return;
  std::vector<std::pair<uint32_t, uint32_t>> useItems;
  for (const RefineSoulBreakThroughItem* item : m_items) {
    if (item->UseNum() != 0) useItems.emplace_back(item->CfgEntry().ItemID, item->UseNum());
  }
  RefineSoulNetMgr::Instance().SendJingJiePoJingReq(useItems);
}

void RefineSoulThroughWidget::OnClickWaitBtn() {
  if (m_isShowThroughEffect) return;
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ShowXiuLianUI();
  DestroyAllEffect();
}

// Locks the taps until the next SetData and swaps the layout for the tribulation note. The banner
// is held before the effect starts; DestroyAllEffect lets it go again.
void RefineSoulThroughWidget::OnThroughCoupleBack(bool isSucc) {
  m_isShowThroughEffect = true;
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundStartFerry);
  m_textName1->GetNode().SetActive(false);
  m_textName2->GetNode().SetActive(false);
  m_rectLayout->SetActive(false);
  m_goDuJieTip->SetActive(true);
  // The new power waits for the outcome: the thunder first, then the result with its banner.
  FightChangeBanner::Hold();
  ShowResultEffect(isSucc);
}

// Dropping the old timer first means that a second outcome restarts the wait instead of showing
// two results. The outcome is stored because the timer's callback takes no argument.
void RefineSoulThroughWidget::ShowResultEffect(bool isSucc) {
  ReplaceRealmEffect(m_resultEffect, isSucc ? kSuccessEffect : kFailureEffect, *m_tfResultEffectNode);
  KillTimer(m_effectTimer);
  m_resultSucc = isSucc;
  m_effectTimer = AddTimer(kResultDelay, &RefineSoulThroughWidget::OnEffectTimer);
}

// The timer has fired, so its handle is cleared first. The result is asked for before
// DestroyAllEffect releases the banner, which keeps the new power from showing ahead of the
// outcome.
void RefineSoulThroughWidget::OnEffectTimer() {
  m_effectTimer.reset();
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ShowResultUI(m_resultSucc);
  DestroyAllEffect();
}

// Shared end of the effect, whether it ran out, was left early or never started. Killing the timer
// also cancels the switch to the result, and Release is called here even where no Hold came
// before.
void RefineSoulThroughWidget::DestroyAllEffect() {
  KillTimer(m_effectTimer);
  DropRealmEffect(m_resultEffect);
  FightChangeBanner::Release();
}

// ---- RefineSoulTextItem ----

void RefineSoulTextItem::ScriptGenerator() {
  Bind(m_textTips, "m_textTips");
  // The fade works on the whole line through this group, which is added if the pattern lacks one.
  m_group = &gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
}

// Lines waiting for their turn stay blank.
void RefineSoulTextItem::init() { m_textTips->SetText({}); }

// Alpha goes to 0 at once, so the new text does not flash before its fade. The earlier fade is
// cancelled, as two of them would write to the same group.
void RefineSoulTextItem::SetText(const std::string& str) {
  m_textTips->SetText(str);
  m_group->SetAlpha(0);
  engine::Tween::Cancel(m_tween);
  engine::ui::CanvasGroup* group = m_group;
  m_tween = KeepTween(engine::Tween::Value(this, 0, 1, kLineFadeSeconds,
                                           lumo::Callback<void(float)>(this, [group](float a) { group->SetAlpha(a); }))
                          .SetUnscaled()
                          .Id());
}

std::string RefineSoulTextItem::Text() const { return m_textTips->GetText(); }

// The fade writes to this line's group and must not outlive it.
void RefineSoulTextItem::OnDestroy() { engine::Tween::Cancel(m_tween); }

// ---- RefineSoulResultWidget ----

void RefineSoulResultWidget::ScriptGenerator() {
  Bind(m_textName1, "m_textName1");
  Bind(m_textName2, "m_textName2");
  Bind(m_tfText, "m_tfText");
  Bind(m_itemTipsText, "m_itemTipsText");
  OnClick("m_btnLeave", &RefineSoulResultWidget::OnClickLeave);
  OnClick("m_btnInfoTip", [] {});
}

void RefineSoulResultWidget::OnDestroy() { DestroyAllEffect(); }

// To be called once the window is made: it hides the line pattern and the section until an outcome
// is there.
void RefineSoulResultWidget::Init(std::function<void()> effectCB, std::function<void()> cb) {
  m_effectCB = std::move(effectCB);
  m_cb = std::move(cb);
  m_itemTipsText->SetActive(false);
  Show(false);
}

// Looks for the next bar from start and takes what lies before it; the last piece runs to the end.
// "a||b" gives "a", an empty piece and "b", and an empty text gives one empty piece, so the list
// is never empty.
std::vector<std::string> RefineSoulResultWidget::SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    lines.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return lines;
}

// Prepares both texts from the player's present level and the tribulation row, then shows the one
// that applies. Without either row both texts stay empty and the section shows a single blank
// line.
void RefineSoulResultWidget::SetData(bool isSucc) {
  const RefineSoulData& data = RefineSoulDataMgr::Instance().Data();
  const ResDef::JingJieExpConfig* row =
      JingJieConfigMgr::Instance().GetExpConfigByLevel(static_cast<int32_t>(data.Level));
  std::string success;
  std::string failure;
  if (row != nullptr && data.ThroughCfg != nullptr) {
    const PlayerData* player = CurPlayerData();
    const std::string name = player == nullptr ? std::string() : player->roleName;
    // The realm and its stage are two words, as the realm section's title writes them.
    const std::string realm = "<color=#F7CC79>" + std::string(row->Name) + "</color> <color=#3FE68A>" +
                              std::string(row->StageName) + "</color>";
    success = lumo::Format(data.ThroughCfg->TupoSuccDesc, name, realm);
    failure = lumo::Format(data.ThroughCfg->TupoFailDesc, name, data.ThroughCfg->TupoFailSubExp);
  }
  m_succeedTips = SplitLines(success);
  m_failureTips = SplitLines(failure);
  // Must follow the splitting, as ShowEffect copies its lines from the two lists.
  ShowEffect(isSucc);
  m_textName1->SetText(row == nullptr ? std::string() : std::string(row->Name));
  m_textName2->SetText(row == nullptr ? std::string() : std::string(row->StageName));
}

// Starts the telling from the first line, also when another is still under way: the old timer goes
// and the index returns to 0. One blank item is made per line, and the first line appears without
// waiting.
void RefineSoulResultWidget::ShowEffect(bool isSucc) {
  Show(true);
  m_isSucc = isSucc;
  KillTimer(m_gameTimer);
  m_index = 0;
  m_showingTips = isSucc ? m_succeedTips : m_failureTips;
  FillList(m_tipsTextList, m_showingTips.size(), &m_tfText->GetTransform(), m_itemTipsText,
           [](RefineSoulTextItem& line, size_t) { line.init(); });
  ShowTextEffect();
}

// Shows one line and arms the timer for the next. Three lines come at 0, 0.5 and 1.0 seconds; the
// call at 1.5 finds the index at 3 and ends the chain without a new timer.
void RefineSoulResultWidget::ShowTextEffect() {
  m_gameTimer.reset();
  if (m_index >= m_showingTips.size() || m_index >= m_tipsTextList.size()) return;
  m_tipsTextList[m_index]->SetText(m_showingTips[m_index]);
  ++m_index;
  m_gameTimer = AddTimer(m_timerNum, &RefineSoulResultWidget::ShowTextEffect);
}

// Stops further lines from appearing; those already shown stay.
void RefineSoulResultWidget::DestroyAllEffect() { KillTimer(m_gameTimer); }

void RefineSoulResultWidget::OnClickLeave() {
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ShowXiuLianUI();
}

}  // namespace LumoGame
