/*
 * Keeps one progress bar per teleporter, keyed by item id, from the show event until the hide
 * event. The root owns a single per-frame timer and passes each tick to its items, which work out
 * their fill and remaining time from the battle clock. Items hold no timers, so removing one from
 * the map is enough to end its updates.
 */
#include "GameLogic/combat/battleui/pages/TeleporterProgressRoot.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "Support/Format.h"

namespace LumoGame {

void TeleporterProgressItem::ScriptGenerator() {
  Bind(m_imgHp, "m_imgHp");
  Bind(m_textTime, "m_textTime");
}

void TeleporterProgressItem::SetData(float beginTime, float maxTime) {
  m_beginTime = beginTime;
  m_maxTime = maxTime;
}

void TeleporterProgressItem::OnTimer() {
  // Avoids dividing by a duration of 0; the bar is then empty and reads "0".
  if (m_maxTime == 0) {
    SetValue(0);
    SetText("0");
    return;
  }
  // Started at 12 with a duration of 4, a battle time of 13 gives 1 elapsed, a fill of 0.25 and
  // "3.00s". Past the end the bar stays full at "0.00s" until it is hidden.
  const float elapsed = BattleSys::Instance().GetBattleTime() - m_beginTime;
  SetValue(std::clamp(elapsed / m_maxTime, 0.0f, 1.0f));
  SetText(lumo::Format("{0:F2}s", std::max(m_maxTime - elapsed, 0.0f)));
}

void TeleporterProgressItem::SetValue(float fraction) { m_imgHp->SetFillAmount(fraction); }

void TeleporterProgressItem::SetText(const std::string& text) { m_textTime->SetText(text); }

void TeleporterProgressRoot::ScriptGenerator() { Bind(m_itemProgress, "m_itemProgress"); }

void TeleporterProgressRoot::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::ShowTeleporterLoadingUI, &TeleporterProgressRoot::ShowTeleporterLoadingUI);
  AddUIEvent(IBattleUI_Event::HideTeleporterLoadingUI, &TeleporterProgressRoot::HideTeleporterLoadingUI);
}

void TeleporterProgressRoot::OnCreate() {
  // The bound node is only the template the bars are made from, so it stays hidden itself.
  m_itemProgress->SetActive(false);
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_textTimer, "TeleporterProgress",
                                                Cb(&TeleporterProgressRoot::OnTimer));
}

void TeleporterProgressRoot::ShowTeleporterLoadingUI(const TeleporterParam& param) {
  // A repeated show for the same id reuses its bar and restarts it with the new times.
  TeleporterProgressItem* item = Item(param.ItemID);
  if (!item) {
    item = CreateWidgetByPrefab<TeleporterProgressItem>(*m_itemProgress, transform(), true);
    // A failed creation is not stored, so the map never holds null and OnTimer can call every item
    // unchecked.
    if (!item) return;
    m_items[param.ItemID] = item;
  }
  if (engine::Camera* camera = BattleSys::Instance().BattleCamera()) {
    // The position is converted here only; the per-frame tick does not move the bar.
    item->transform()->SetPosition(UISys::ConvertToUISpace(param.Pos, *camera));
  }
  item->SetData(param.BeginTime, param.MaxTime);
  // Draws the first values at once instead of waiting for the next frame's tick.
  item->OnTimer();
}

void TeleporterProgressRoot::HideTeleporterLoadingUI(uint32_t itemId) {
  auto found = m_items.find(itemId);
  if (found == m_items.end()) return;
  found->second->Destroy();
  m_items.erase(found);
}

void TeleporterProgressRoot::OnTimer() {
  for (auto& [id, item] : m_items) item->OnTimer();
}

TeleporterProgressItem* TeleporterProgressRoot::Item(uint32_t itemId) const {
  auto found = m_items.find(itemId);
  return found == m_items.end() ? nullptr : found->second;
}

void TeleporterProgressRoot::OnDestroy() {
  // The timer goes first, so that no tick can reach the items being destroyed.
  GameTimerMgr::Instance().DestroyTimer(m_textTimer);
  for (auto& [id, item] : m_items) item->Destroy();
  m_items.clear();
}

}  // namespace LumoGame
