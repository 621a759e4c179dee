/*
 * Draws the activity from YYBActNetMgr and keeps no copy of its data. Each refresh event refills
 * the reward list at once, then starts a coroutine that sets the buttons after a wait. Clicks only
 * send requests; the buttons change when the resulting push or reply raises the next refresh.
 */
#include "GameLogic/commerce/yybact/YYBActUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/events/IYYBActUI.h"

namespace LumoGame {

namespace {

// Seconds between a refresh and the reading of the progress, so a push that lands in between is
// still taken into account.
constexpr float kFirstWait = 0.1f;

YYBActNetMgr& Act() { return YYBActNetMgr::Instance(); }

}  // namespace

// The scheme must stand at the very start of the string, so an address without one is refused.
bool YYBActUI::IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

void YYBActUI::ScriptGenerator() {
  Bind(m_tfContent, "CenterPanel/m_tfContent");
  Bind(m_goRewardItem, "CenterPanel/m_tfContent/m_goRewardItem");
  Bind(m_btnGoTo, "CenterPanel/ButtonNode/m_btnGoTo");
  Bind(m_btnGetAward, "CenterPanel/ButtonNode/m_btnGetAward");
  Bind(m_btnHasAward, "CenterPanel/ButtonNode/m_btnHasAward");
  // SetAward uses this node as the template of the reward cells, so it is hidden itself.
  m_goRewardItem->SetActive(false);
  OnClick("CenterPanel/ButtonNode/m_btnGoTo", &YYBActUI::OnClickGoTo);
  OnClick("CenterPanel/ButtonNode/m_btnGetAward", &YYBActUI::OnClickGetAward);
  OnClick("TopRight/Image/m_btnClose", &YYBActUI::Close);
}

void YYBActUI::RegisterEvent() { AddUIEvent(IYYBActUI_Event::RefreshYYBActUI, &YYBActUI::Refresh); }

void YYBActUI::OnCreate() {
  Refresh();
  ShowButtons();
}

void YYBActUI::OnDestroy() { StopRefreshBtn(); }

// A later refresh replaces the running wait, so only the newest sets the buttons.
void YYBActUI::Refresh() {
  SetAward();
  StopRefreshBtn();
  m_cortRefreshBtn = StartCoroutine("RefreshBtn", RefreshBtn(lumo::Ref<YYBActUI>(this)));
}

void YYBActUI::SetAward() {
  const std::vector<net::CSBootyAwardItem>& awards = Act().YYBActAwardList();
  FillList(m_awardItem, awards.size(), &m_tfContent->GetTransform(), m_goRewardItem,
           [&](YYBActUIItem& item, size_t i) { item.SetValue(awards[i]); });
}

void YYBActUI::ShowButtons() {
  // The three tests exclude each other, so at most one button shows; a state above 2 shows none.
  const uint8_t state = Act().ActState();
  m_btnGoTo->SetActive(state == 0);
  m_btnGetAward->SetActive(state == 1);
  m_btnHasAward->SetActive(state == 2);
}

// The handle is cleared after the stop, so a second call, such as OnDestroy after a finished
// refresh, finds nothing to stop twice.
void YYBActUI::StopRefreshBtn() {
  if (m_cortRefreshBtn) StopCoroutine(*m_cortRefreshBtn);
  m_cortRefreshBtn.reset();
}

// After a visit the claim button waits the configured residence time.
engine::Task YYBActUI::RefreshBtn(lumo::Ref<YYBActUI> window) {
  co_await engine::WaitSeconds(kFirstWait);
  // The window can go away during a wait. The coroutine is static and holds a Ref instead of this,
  // so it must test it after each wait.
  if (!window) co_return;
  if (Act().ActState() == 1) {
    // With a residence time of 10 the buttons are set about 10.1 seconds after the refresh; in the
    // other states after 0.1.
    co_await engine::WaitSeconds(static_cast<float>(Act().DelayTime()));
    if (!window) co_return;
  }
  window->ShowButtons();
}

void YYBActUI::OnClickGoTo() {
  if (IsWebAddress(Act().Url())) ReleaseUtil::OpenUrl(Act().Url());
  Act().ReqGetYYBAward(1);
  // Stops a second click from sending the visit again while the answer is on its way.
  if (auto* button = m_btnGoTo->GetComponent<engine::ui::Selectable>()) button->SetInteractable(false);
}

void YYBActUI::OnClickGetAward() { Act().ReqGetYYBAward(2); }

void YYBActUIController::RegUIMessage() {
  AddEventListener(IYYBActUI_Event::ShowYYBActUI, this, &YYBActUIController::ShowYYBActUI);
}

void YYBActUIController::ShowYYBActUI() { UISys::Mgr().ShowWindowAsync<YYBActUI>(); }

}  // namespace LumoGame
