/*
 * Shows achievements in a window with a page for each class, and lets the player claim one or all.
 * The window and its pages both listen to OnAchieveChanged: the window updates the claim-all
 * button and the red dots, the page sorts its list and refills its rows. Claims only send a
 * request; the rows change when a later push alters AchieveInfoMgr and raises the event.
 */
#include "GameLogic/activities/achieve/AchieveUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveAwardItem.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IAchieveUI.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::ResAchieveClassType;
using ResDef::TextDefine;

namespace {

// Tab numbers are cast straight to ResAchieveClassType, so they must stay equal to the class
// values and cover the pages bound in OnCreate.
constexpr int32_t kFirstTab = 1;
constexpr int32_t kLastTab = 4;
constexpr uint64_t kWanThreshold = 9999;

}  // namespace

// ---- a row

void AchieveUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_gooLock, "BtnNode/m_gooLock");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  // The template stays hidden; the icons shown are made from it in Refresh.
  m_goRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &AchieveUIItem::OnGetClick);
}

void AchieveUIItem::Refresh(AchieveInfo& info) {
  m_info = &info;
  // Kept for ShowState and OnGetClick, so the button's look and its tap agree until the next
  // refresh.
  m_IsDone = info.IsDone();
  const ResDef::AchieveBaseConfig& row = info.BaseConfig();
  m_textTitle->SetText(row.Name);
  // A target of 0 counts as reached.
  const int64_t progress = std::max<int64_t>(info.Progress(), 0);
  // 30 of 120 gives 0.25. 150 of 120 gives 1.25, which the clamp below cuts to a full bar.
  const float ratio = row.MaxProgress == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(row.MaxProgress);
  m_sliderProgress->SetValueWithoutNotify(std::clamp(ratio, 0.0f, 1.0f));
  // Capped at the target, so 150 of 120 reads as 120; the floor of 0 above keeps a negative
  // progress from wrapping in the cast.
  const auto shown = static_cast<uint64_t>(std::min<int64_t>(progress, row.MaxProgress));
  m_textProgress->SetText(lumo::Format(
      "{0}/{1}", shown, TextConfigMgr::Instance().GetThousandFormatStr(row.MaxProgress, kWanThreshold, 0)));
  // Booties returns by value; the const reference keeps that temporary alive to the end of the
  // method.
  const auto& booties = info.Booties();
  // Must come before the loop, which indexes one panel for each reward.
  AdjustIconNum(m_resPanels, booties.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem);
  for (size_t i = 0; i < booties.size(); ++i) m_resPanels[i]->SetValue(*booties[i]);
  ShowState();
}

void AchieveUIItem::ShowState() {
  const bool unlocked = m_info->Unlock();
  const bool claimed = m_info->HaveDrawn();
  // Exactly one of lock, claimed mark and button shows. The lock wins, even over a claimed entry.
  const bool inList = unlocked && !claimed;
  m_gooLock->SetActive(!unlocked);
  m_goAwarded->SetActive(unlocked && claimed);
  m_btnGet->SetActive(inList);
  m_sliderProgress->GetNode().SetActive(inList && m_info->BaseConfig().ShowProgress != 0);
  if (!inList) return;
  // Reached only with the button visible: claimable rows get the claim label in colour, the rest
  // the undone label in grey.
  UISpriteHelper::SetGray(*m_btnGet, !m_IsDone);
  m_textGet->SetText(G::R(m_IsDone ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
}

void AchieveUIItem::OnGetClick() {
  if (m_IsDone && m_info != nullptr) AchieveNetMgr::Instance().RequestDrawnAchieveAward(m_info->BaseConfig().ID);
}

// ---- a class page

void AchievePageUI::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_goItem, "Viewport/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
}

void AchievePageUI::RegisterEvent() { AddUIEvent(IAchieveUI_Event::OnAchieveChanged, &AchievePageUI::Refresh); }

void AchievePageUI::OnPageShowed(int32_t, int32_t newShowType) {
  // The show type is the number the page was bound under, so one page type serves all four
  // classes.
  m_ClassType = static_cast<ResAchieveClassType>(newShowType);
  Refresh();
}

// The list is sorted in place, as the window shows it.
void AchievePageUI::Refresh() {
  // Fetched anew each time, because every push rebuilds the lists and ends the old pointers.
  std::vector<AchieveInfo*>* infos = AchieveInfoMgr::Instance().AchieveInfos(m_ClassType);
  if (infos == nullptr) {
    // A count of 0 clears rows left from an earlier fill.
    FillList(m_infos, 0, &m_tfContent->GetTransform(), m_goItem, [](AchieveUIItem&, size_t) {});
    return;
  }
  // This reorders the manager's own list, which is harmless to its claim checks as they ignore
  // order. Ties keep their table order.
  std::stable_sort(infos->begin(), infos->end(), &AchieveInfo::Before);
  FillList(m_infos, infos->size(), &m_tfContent->GetTransform(), m_goItem,
           [&](AchieveUIItem& row, size_t i) { row.Refresh(*(*infos)[i]); });
}

// ---- window

void AchieveUI::ScriptGenerator() {
  Bind(m_tfScrollViewRoot, "InfoPanel/m_tfScrollViewRoot");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_btnQuickGet, "BtnNode/m_btnQuickGet");
  OnClick("BtnNode/m_btnClose", &AchieveUI::Close);
  OnClick("BtnNode/m_btnQuickGet", &AchieveUI::OnQuickGetClick);
}

void AchieveUI::RegisterEvent() { AddUIEvent(IAchieveUI_Event::OnAchieveChanged, &AchieveUI::Refresh); }

void AchieveUI::OnCreate() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<AchievePageUI>(1, TextDefine::ID_LABEL_ACHIEVE_LEVEL);
  m_switchPageMgr->BindChildPage<AchievePageUI>(2, TextDefine::ID_LABEL_ACHIEVE_PERSON);
  m_switchPageMgr->BindChildPage<AchievePageUI>(3, TextDefine::ID_LABEL_ACHIEVE_COMPET);
  m_switchPageMgr->BindChildPage<AchievePageUI>(4, TextDefine::ID_LABEL_ACHIEVE_SOCIAL);
  m_switchPageMgr->CreatTabByType<AchieveTabItem>(kFirstTab, true);
  // Repeated here because the red dots can be set only once the tabs exist.
  Refresh();
  AddSunshineAnchor();
}

void AchieveUI::Refresh() {
  AchieveInfoMgr& infos = AchieveInfoMgr::Instance();
  m_isCanGet = infos.IsQuickGetAward();
  UISpriteHelper::SetGray(*m_btnQuickGet, !m_isCanGet);
  // A change event may come before OnCreate has built the pages; then only the button is updated.
  if (!m_switchPageMgr) return;
  for (int32_t tab = kFirstTab; tab <= kLastTab; ++tab) {
    m_switchPageMgr->SetTabRedNode(tab, infos.IsCanGetAward(static_cast<ResAchieveClassType>(tab)));
  }
}

// An anchor above the window for the effects drawn over it.
void AchieveUI::AddSunshineAnchor() {
  engine::Node& anchor = engine::World::Current().CreateNode("sunshineEffect", transform());
  auto& rect = anchor.GetOrAddComponent<engine::ui::RectTransform>();
  anchor.GetTransform().SetLocalPosition({0, 0, 0});
  anchor.GetTransform().SetLocalScale({1, 1, 1});
  rect.SetAnchors({0, 1}, {0, 1});
  // Measured from the parent's top left corner: 320 to the right and 569 down.
  rect.SetAnchoredPosition({320, -569});
  anchor.GetOrAddComponent<UIEffectSortingLayer>().SetSortOrder(1);
}

void AchieveUI::OnQuickGetClick() {
  // Uses the flag from the last Refresh, so nothing is sent while no shown achievement is
  // claimable.
  if (m_isCanGet) AchieveNetMgr::Instance().RequestAchieveAllAward();
}

// Other code opens the window by raising the event and need not know its class.
void AchieveUIController::RegUIMessage() {
  AddEventListener(IAchieveUI_Event::ShowAchieveUI, this, &AchieveUIController::ShowAchieveUI);
}

void AchieveUIController::ShowAchieveUI() { UISys::Mgr().ShowWindowAsync<AchieveUI>(); }

}  // namespace LumoGame
