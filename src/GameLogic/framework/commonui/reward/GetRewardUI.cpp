/*
 * Turns award entries into sorted rows and reveals them with a timed coroutine. Init empties
 * m_received while Add keeps it, and both go through Append, which filters the new entries,
 * converts the whole kept list to show data and hands it to Reveal. Reveal starts InitRewardUI,
 * where PrepareRows lays out hidden rows and ShowRow fills and shows them one at a time; if the
 * coroutine does not start, ShowAllRows does the same work at once. StopReveal comes before each
 * new list, so that two reveals do not work on m_rewardItem together.
 */
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Effect.h"

namespace LumoGame {
namespace {

constexpr uint32_t kBgEffectId = 90;
constexpr uint32_t kRowEffectId = 91;  // EffectCommmonRewardItem
constexpr float kNamedRowScale = 0.8f;
// A long name under the picture wraps to a second line rather than shrink past reading at the row's scale.
constexpr int kNameMinSize = 20;
constexpr int kNameMaxSize = 22;
constexpr float kNameHeight = 50;

void FitNameOnTwoLines(engine::ui::Text& name) {
  name.SetHorizontalOverflow(engine::ui::TextSettings::Wrap::Wrap);
  name.SetBestFit(true, kNameMinSize, kNameMaxSize);
  // The label grows downwards, its first line where the one line stood; a reused row has grown already.
  auto& rect = engine::ui::RectTransform::Of(name.GetNode());
  // Moving by growth * (1 - pivot.y) keeps the top edge in place. A label 30 high with pivot 0.5
  // grows by 20 and moves down 10: its top was 15 above the anchored position and is now 25 - 10 =
  // 15 above the old one. On a reused row growth is 0, and returning here keeps the label from
  // sliding further at each reveal.
  const float growth = kNameHeight - rect.SizeDelta().y;
  if (growth <= 0) return;
  rect.SetSizeDelta({rect.SizeDelta().x, kNameHeight});
  rect.SetAnchoredPosition(rect.AnchoredPosition() - engine::Vec2(0, growth * (1 - rect.Pivot().y)));
}

constexpr int32_t kExpType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP);
constexpr size_t kScrollFrom = 6;

std::shared_ptr<ItemConfigData> ItemCfg(int32_t itemId) {
  return ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(itemId));
}

// Configured items first, best quality first; equal entries may come in either order.
void SortByQuality(std::vector<BootyBaseShowData>& shown) {
  // An item without a configuration ranks -1, so qualities 3, none and 5 come out as 5, 3, none.
  auto rank = [](const BootyBaseShowData& data) {
    std::shared_ptr<ItemConfigData> cfg = ItemCfg(data.ItemId);
    return cfg == nullptr ? -1 : static_cast<int64_t>(cfg->Quality());
  };
  std::sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
}

}  // namespace

void GetRewardUI::ScriptGenerator() {
  Bind(m_itemReward, "m_itemReward");
  Bind(m_scrollRect, "m_scrollRect");
  Bind(m_imgViewport, "m_scrollRect/m_imgViewport");
  Bind(m_rectRoot, "m_scrollRect/m_imgViewport/m_rectRoot");
  Bind(m_tfButtonNode, "m_tfButtonNode");
  Bind(m_btnAgain, "m_tfButtonNode/m_btnAgain");
  Bind(m_imgCostType, "m_tfButtonNode/m_btnAgain/m_goCost/m_imgCostType");
  Bind(m_textCostNum, "m_tfButtonNode/m_btnAgain/m_goCost/m_textCostNum");
  Bind(m_textCostTip, "m_tfButtonNode/m_btnAgain/m_textCostTip");
  Bind(m_goCost, "m_tfButtonNode/m_btnAgain/m_goCost");
  Bind(m_tfBgEffectNode, "m_tfBgEffectNode");
  Bind(m_tfEffect, "m_tfEffect");
  Bind(m_btnPlayAd, "m_tfButtonNode/m_btnPlayAd");
  OnClick("m_tfButtonNode/m_btnAgain", &GetRewardUI::OnClickAgain);
  OnClick("m_tfButtonNode/m_btnGet", &GetRewardUI::Close);
  m_bgEffectSortingLayer = &m_tfBgEffectNode->GetOrAddComponent<UIEffectSortingLayer>();
  m_effectSortingLayers.push_back(m_bgEffectSortingLayer);
  // Without a configuration row the window simply has no background effect: m_bgEffectGO stays
  // null, which OnDestroy checks for.
  if (const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kBgEffectId)) {
    m_bgEffectGO =
        UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_tfBgEffectNode->GetTransform(), m_bgEffectSortingLayer);
  }
}

void GetRewardUI::OnCreate() {
  // m_itemReward is what AdjustIconNum gets to make the rows from, so it is not itself a reward to
  // show. The second button stays hidden until SetCostBtn supplies its action.
  m_itemReward->SetActive(false);
  m_btnAgain->SetActive(false);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundGetRewardUI);
}

void GetRewardUI::OnSortingOrderChg() {
  // Layers must be listed in m_effectSortingLayers to follow the window when its sorting order
  // changes.
  for (UIEffectSortingLayer* layer : m_effectSortingLayers) layer->ResetLayer();
}

void GetRewardUI::OnDestroy() {
  // The scroll tween and the reveal coroutine both run outside this window's own calls, so they
  // are ended before anything else is taken down.
  engine::Tween::Cancel(*m_scrollRect);
  StopReveal();
  // The action is moved to a local and the member emptied before the call, so the window no longer
  // holds it while it runs. It finishes before DispatchDestroyUI announces that the window is
  // gone.
  lumo::Callback<void()> closing = std::move(m_CloseActionCall);
  m_CloseActionCall = {};
  closing();
  if (m_bgEffectGO != nullptr) {
    UIEffectHelper::DestroyGoUiEffect(m_bgEffectGO);
    m_bgEffectGO = nullptr;
  }
  m_ActionCall = {};
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->DispatchDestroyUI(kTypeName);
  CurrencyDiplayBlockMgr::Instance().PlayAllCurrencyEffect();
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
}

void GetRewardUI::OnClickAgain() { m_ActionCall(); }

void GetRewardUI::SetCostBtn(int32_t currencyType, const std::string& amountText, lumo::Callback<void()> action,
                             const std::optional<std::string>& tip, bool showCurrencyIcon) {
  m_tfButtonNode->SetActive(true);
  m_btnAgain->SetActive(true);
  m_imgCostType->GetNode().SetActive(showCurrencyIcon);
  std::string icon = UICommonCfg::GetCurrencyIconName(currencyType);
  // A currency type without an icon name leaves the image's present sprite in place.
  if (!icon.empty()) UICommonCfg::SetSprite(*m_imgCostType, icon);
  m_textCostNum->SetText(amountText);
  auto& rect = engine::ui::RectTransform::Of(m_textCostNum->GetNode());
  // The width is taken after SetText because it depends on the new amount; the height stays as it
  // was.
  rect.SetSizeDelta({m_textCostNum->PreferredWidth(), rect.SizeDelta().y});
  m_ActionCall = std::move(action);
  // No tip hides the label, whereas an empty string still shows it, with no text.
  m_textCostTip->GetNode().SetActive(tip.has_value());
  if (tip) m_textCostTip->SetText(*tip);
}

// ---- The show list ----

void GetRewardUI::Init(const std::vector<net::CSBootyAwardItem>* awardList, bool showExp) {
  StopReveal();
  // A null list leaves m_received untouched, so a later Add still joins the entries received
  // before.
  if (awardList == nullptr) return;
  Init(std::span<const net::CSBootyAwardItem>(*awardList), showExp);
}

void GetRewardUI::Init(const net::CSBootyAwardList* awardList, bool showExp) {
  StopReveal();
  if (awardList == nullptr) return;
  Init(std::span<const net::CSBootyAwardItem>(awardList->AwardItem), showExp);
}

void GetRewardUI::Init(std::span<const net::CSBootyAwardItem> awardList, bool showExp) {
  m_received.clear();
  Append(awardList, showExp);
}

void GetRewardUI::Add(const net::CSBootyAwardList& awardList, bool showExp) { Append(awardList.AwardItem, showExp); }

void GetRewardUI::Append(std::span<const net::CSBootyAwardItem> awardList, bool showExp) {
  StopReveal();
  for (const net::CSBootyAwardItem& award : awardList) {
    // Experience is dropped before it is stored. A later Add with showExp set therefore does not
    // bring back experience that an earlier call left out.
    if (showExp || award.AwardItemType != kExpType) m_received.push_back(award);
  }
  std::vector<BootyBaseShowData> shown;
  // The show data is rebuilt from the whole kept list, not just from the new entries. After Init
  // with 3 entries, an Add with 2 starts a fresh reveal of 5 rows, sorted together.
  for (const net::CSBootyAwardItem& award : m_received) shown.push_back(BootyHelper::GetBaseShowData(award));
  Reveal(std::move(shown));
}

void GetRewardUI::Reveal(std::vector<BootyBaseShowData> shown) {
  // The coroutine gets a copy of the list, because the fallback below still needs shown if the
  // start is refused.
  item_Coro =
      CoroutineMgr::Instance().StartGlobalCoroutine("InitRewardUI", InitRewardUI(lumo::Ref<GetRewardUI>(this), shown));
  if (item_Coro->IsRunning()) return;
  // The shared host refused the routine (it is inactive): the rows show at once rather than never.
  item_Coro.reset();
  ShowAllRows(shown);
}

void GetRewardUI::ShowAllRows(std::vector<BootyBaseShowData>& shown) {
  PrepareRows(shown);
  for (size_t i = 0; i < shown.size(); ++i) ShowRow(i, shown[i]);
}

void GetRewardUI::StopReveal() {
  // Resetting item_Coro makes a second call do nothing, so callers need not know whether a reveal
  // is under way.
  if (item_Coro) {
    CoroutineMgr::Instance().StopCoroutine(*item_Coro);
    item_Coro.reset();
  }
}

// ---- The reveal ----

// The routine runs on the shared host, so it outlives the window and asks after it at every resume.
engine::Task GetRewardUI::InitRewardUI(lumo::Ref<GetRewardUI> window, std::vector<BootyBaseShowData> shown) {
  // PrepareRows sorts this routine's own list and may shorten it, so the loop below must take its
  // bound from shown.size() afterwards. Each index then has a row in m_rewardItem.
  window->PrepareRows(shown);
  co_await engine::WaitSeconds(kFirstRevealDelay);
  // With the first delay of 0.2 s and steps of 0.1 s, row 0 shows at about 0.2 s, row 1 at 0.3 s
  // and row 5 at 0.7 s. The window is checked after each wait, since it may have been destroyed
  // meanwhile.
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!window || window->IsDestroyed()) co_return;
    window->ShowRow(i, shown[i]);
    co_await engine::WaitSeconds(kRevealStep);
    if (!window || window->IsDestroyed()) co_return;
    if (shown.size() >= kScrollFrom) window->FollowReveal();
  }
}

void GetRewardUI::PrepareRows(std::vector<BootyBaseShowData>& shown) {
  // Rows left from an earlier list are hidden first, so that old rewards do not stand in the new
  // layout.
  for (RewardItemEquip* row : m_rewardItem) row->gameObject()->SetActive(false);
  // Sorting comes before the cut at the end of this method, so if too few rows can be made, the
  // entries dropped are those ranked lowest.
  SortByQuality(shown);
  // Five rewards give a height of 186 without scrolling; six reach kScrollFrom and give 364 with
  // scrolling.
  bool scrolls = shown.size() >= kScrollFrom;
  m_scrollRect->SetVertical(scrolls);
  float height = scrolls ? 364.0f : 186.0f;  // two rows, or one, of names on two lines
  auto& rect = engine::ui::RectTransform::Of(m_scrollRect->GetNode());
  rect.SetSizeDelta({rect.SizeDelta().x, height});
  if (auto* element = m_scrollRect->GetNode().GetComponent<engine::ui::LayoutElement>()) {
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
  }
  AdjustIconNum(m_rewardItem, shown.size(), &m_rectRoot->GetTransform(), m_itemReward);
  // Hiding again after AdjustIconNum covers the rows it has just made or reused; ShowRow then
  // turns each one on in its turn.
  for (RewardItemEquip* row : m_rewardItem) row->gameObject()->SetActive(false);
  // Only the rows that could be made are shown.
  if (m_rewardItem.size() < shown.size()) shown.resize(m_rewardItem.size());
}

void GetRewardUI::ShowRow(size_t index, const BootyBaseShowData& data) {
  // The index must be below m_rewardItem.size(), which holds after PrepareRows has trimmed the
  // list.
  RewardItemEquip* row = m_rewardItem[index];
  row->RefreshData(data, data.Num);
  if (RewardItemNew* inner = row->GetRewardItemObject()) {
    // Every reward reads its name under its picture, also one of a single item, which shows no count: the picture
    // stands a little smaller, so that the name fits in the row below it and beside its neighbours'.
    if (engine::ui::Text* name = inner->NameText()) {
      name->SetText(UICommonCfg::GetColorDesc(data.ItemName, data.Quality));
      FitNameOnTwoLines(*name);
      inner->ActiveName(true);
      inner->SetItemScale(RewardItemScaleType::Other, kNamedRowScale);
    }
    inner->CreateEffect(kRowEffectId);
    inner->SetEffectScale(1.2f);
  }
  // The row is switched on only after its data, name and effect are set, so it does not appear
  // with a previous reward's content.
  row->gameObject()->SetActive(true);
  // The click handler is set only for an item that has a configuration.
  if (ItemCfg(data.ItemId) != nullptr) {
    // The lambda captures data by value because the click comes later, when the reveal's list may
    // be gone. The row is passed along with it as the callback's owner.
    row->SetCallBack(lumo::Callback<void(RewardItemEquip*)>(
        row, [data](RewardItemEquip*) { RewardItemEquip::SimpleClickBootyFunc(data); }));
  }
  m_imgViewport->SetRaycastTarget(false);
}

void GetRewardUI::FollowReveal() {
  float from = m_scrollRect->HorizontalNormalizedPosition();
  // The tween callback holds a Ref and tests it at each step, since the scroll view may go away
  // before the tween ends. The tween lasts kRevealStep, the same time as the pause between two
  // rows.
  lumo::Ref<engine::ui::ScrollRect> scroll(m_scrollRect);
  engine::Tween::Value(m_scrollRect, from, 1.0f, kRevealStep, lumo::Callback<void(float)>([scroll](float value) {
                         if (scroll) scroll->SetHorizontalNormalizedPosition(value);
                       }));
}

}  // namespace LumoGame
