/*
 * Draws the task window: FBActUI fills one row per configured task when it is created, and the
 * rows then keep themselves current. Both listen to RefreshFBActUI, the window for the portrait
 * and the seen mark, the rows for their text and buttons. A refresh doesn't fill the list again,
 * so a configuration push while the window is open can change the portrait but doesn't add, drop
 * or reorder rows. Clicks send requests, and their effect on a row comes back through a later
 * refresh.
 */
#include "GameLogic/activities/fbact/FBActUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/activities/fbact/FBActNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFBActUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

FBActDataMgr& Data() { return FBActDataMgr::Instance(); }

}  // namespace

// ---- a task row

void FBActItem::ScriptGenerator() {
  Bind(m_textTitle, "imgTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_btnGoTo, "ButtonNode/m_btnGoTo");
  Bind(m_btnGet, "ButtonNode/m_btnGet");
  Bind(m_tfGetRed, "ButtonNode/m_btnGet/m_tfGetRed");
  Bind(m_btnRecved, "ButtonNode/m_btnRecved");
  // This node is the pattern that Refresh hands to FillList, so it must not show as a reward
  // itself.
  m_itemReward->SetActive(false);
  UISpriteHelper::SetGray(*m_btnRecved, true);
  UIEffectGo* red = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfGetRed->GetTransform());
  if (UIEffectHelper::IsAlive(red)) AddUIEffect(red);
  OnClick("ButtonNode/m_btnGoTo", &FBActItem::OnGoTo);
  OnClick("ButtonNode/m_btnGet", &FBActItem::OnGet);
}

void FBActItem::RegisterEvent() { AddUIEvent(IFBActUI_Event::RefreshFBActUI, &FBActItem::Refresh); }

// A task claimed before the window opened is not listed; one claimed while it is open shows as received.
void FBActItem::Init(const net::CSFbActConfigEntry& entry) {
  m_entry = entry;
  // Visibility is decided here alone; Refresh leaves it untouched, so a claim made later doesn't
  // remove the row.
  gameObject()->SetActive(!Data().HasTaskRecved(entry.TaskID));
  Refresh();
}

void FBActItem::Refresh() {
  // The row listens for refreshes on its own account, and until Init has stored an entry there is
  // nothing to draw.
  if (!m_entry) return;
  const net::CSFbActTaskEntry* data = Data().GetTaskDataEntry(m_entry->TaskID);
  // No progress entry reads as zero, so an untouched task with TaskMaxCnt 3 shows 0 of 3 with the
  // uncompleted text.
  const uint32_t done = data != nullptr ? data->TaskCnt : 0;
  const TextDefine counter =
      done >= m_entry->TaskMaxCnt ? TextDefine::ID_LABEL_FB_COMPLETED : TextDefine::ID_LABEL_FB_UNCOMPLETED;
  m_textTitle->SetText(m_entry->TaskDesc + TextConfigMgr::Instance().GetText(counter, {done, m_entry->TaskMaxCnt}));
  const auto& awards = m_entry->TaskBooty.AwardItem;
  FillList(m_rewards, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](FBActAwardItem& icon, size_t i) { icon.SetValue(awards[i]); });
  const bool claimed = Data().HasTaskRecved(m_entry->TaskID);
  // Claimable already excludes claimed, so exactly one of the three buttons shows. With TaskMaxCnt
  // 3, a count of 1 shows go, a count of 3 shows get, and IsGetAward 1 shows received whatever the
  // count.
  const bool claimable = Data().CheckCanTaskGetAward(m_entry->TaskID, m_entry->TaskMaxCnt);
  m_btnGet->SetActive(claimable);
  m_btnGoTo->SetActive(!claimable && !claimed);
  m_btnRecved->SetActive(claimed);
}

void FBActItem::OnGoTo() {
  if (m_entry) Data().GoToFBPage(*m_entry);
}

// Checks only that the task is still unclaimed; whether its count is reached was settled when
// Refresh showed the button.
void FBActItem::OnGet() {
  if (m_entry && !Data().HasTaskRecved(m_entry->TaskID)) {
    FBActNetMgr::Instance().ReqFBActGetAward(m_entry->TaskID);
  }
}

// ---- window

void FBActUI::Show() {
  // The festival's controller opens the window on the show event.
  if (auto* ui = GameEvent::Get<IFBActUI>()) ui->ShowFBActUI();
}

void FBActUI::ScriptGenerator() {
  Bind(m_imgPortrait, "Bg/Down/m_imgPortrait");
  Bind(m_tfContent, "Bg/Top/ScrollView/Viewport/m_tfContent");
  Bind(m_itemTemp, "Bg/Top/ScrollView/Viewport/m_tfContent/m_itemTemp");
  m_itemTemp->SetActive(false);
  OnClick("Bg/TopRight/m_btnClose", &FBActUI::Close);
}

void FBActUI::RegisterEvent() { AddUIEvent(IFBActUI_Event::RefreshFBActUI, &FBActUI::OnRefresh); }

void FBActUI::OnCreate() {
  SetPortrait();
  const auto& tasks = Data().CfgEntryList();
  FillList(m_items, tasks.size(), &m_tfContent->GetTransform(), m_itemTemp,
           [&](FBActItem& row, size_t i) { row.Init(tasks[i]); });
  // Opening the window counts as seeing it, which puts out the red point for the day unless a
  // reward can be claimed.
  Data().RecordView();
}

void FBActUI::OnRefresh() {
  SetPortrait();
  // Updates that arrive while the window is open count as seen too, so the seen time moves on with
  // them.
  Data().RecordView();
}

void FBActUI::SetPortrait() {
  const std::string& sprite = Data().PortraitSrc();
  // Set both ways, because a later configuration may bring a portrait where there was none, or
  // take it away.
  m_imgPortrait->GetNode().SetActive(!sprite.empty());
  if (sprite.empty()) return;
  UISpriteHelper::Instance().SetSprite(*m_imgPortrait, sprite, true, false);
  if (auto* rect = m_imgPortrait->GetNode().GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition({static_cast<float>(Data().PortraitX()), static_cast<float>(Data().PortraitY())});
  }
}

}  // namespace LumoGame
