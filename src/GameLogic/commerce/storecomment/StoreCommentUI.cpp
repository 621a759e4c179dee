/*
 * Shows the store review guide and drives its one button. The window draws from
 * StoreCommentDataMgr on creation and again on each config or state event. A press either sends
 * the player to the store and starts the delayed report, or claims the reward; the button changes
 * only when the server's next state push arrives. The controller opens the window and notes the
 * time.
 */
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IStoreCommentUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// In seconds, counted from the press and not from the return from the store.
constexpr float kCommentedDelay = 4.0f;

// One slot for the whole process, outside any window, so an action can be set before the window
// exists. Setting another replaces the one waiting.
lumo::Callback<void()>& NextClose() {
  static lumo::Callback<void()> action;
  return action;
}

StoreCommentDataMgr& Data() { return StoreCommentDataMgr::Instance(); }

// Only iOS leaves a review unrewarded; Android and the desktop show the reward and let the button claim it.
bool IosGuide() { return ZPlatform::IsIosPlatform() && !ZPlatform::IsAndroidPlatform(); }

}  // namespace

// ---- the window ----

void StoreCommentUI::OnNextClose(lumo::Callback<void()> action) { NextClose() = std::move(action); }

void StoreCommentUI::StartCommentedWait() { StoreCommentNetMgr::Instance().ReqStoreCommentedAfter(kCommentedDelay); }

void StoreCommentUI::ScriptGenerator() {
  Bind(m_goIOSActive, "m_goIOSActive");
  Bind(m_textIOS, "m_textIOS");
  Bind(m_goAndroidActive, "m_goAndroidActive");
  Bind(m_tfContent, "m_tfContent");
  Bind(m_goRewardItem, "m_goRewardItem");
  Bind(m_textAndroid, "m_textAndroid");
  Bind(m_btnToReivew, "m_btnToReivew");
  Bind(m_textBtnDesc, "m_textBtnDesc");
  Bind(m_itemRedPoint, "m_itemRedPoint");
  OnClick("m_btnToReivew", &StoreCommentUI::OnClickReview);
  OnClick("m_btnClose", &StoreCommentUI::Close);
}

void StoreCommentUI::RegisterEvent() {
  AddUIEvent(IStoreCommentUI_Event::UpdateStoreCommentConfig, &StoreCommentUI::RefreshConfig);
  AddUIEvent(IStoreCommentUI_Event::UpdateStoreCommentData, &StoreCommentUI::RefreshButton);
}

// Draws at once from the stored data, since the pushes may have come long before the window opened
// and would not be repeated for it.
void StoreCommentUI::OnCreate() {
  const bool ios = IosGuide();
  m_goAndroidActive->SetActive(!ios);
  m_goIOSActive->SetActive(ios);
  RefreshConfig();
  RefreshButton();
}

void StoreCommentUI::OnDestroy() {
  // The action is taken out and the slot emptied before the call. It thus runs for one close only,
  // and if it sets an action for the following close, that one is not wiped.
  lumo::Callback<void()> action = std::move(NextClose());
  NextClose() = {};
  action();
}

void StoreCommentUI::RefreshConfig() {
  // The rewards are kept apart from the configuration, so they are drawn even when GetConfig gives
  // null. Only the two texts then stay as they are.
  const std::vector<net::CSBootyAwardItem>& rewards = Data().GetBootyAwardList();
  FillList(m_awardItem, rewards.size(), &m_tfContent->GetTransform(), m_goRewardItem,
           [&](SotreCommentUIItem& item, size_t i) { item.SetValue(rewards[i]); });
  if (const auto* config = Data().GetConfig()) {
    m_textIOS->SetText(config->IOSTextDesc);
    m_textAndroid->SetText(config->AndroidRewardTextDesc);
  }
}

// On iOS the button only sends the player to the store; elsewhere, once reviewed, it claims the reward.
void StoreCommentUI::RefreshButton() {
  const bool reviewed = Data().IsCommented();
  if (IosGuide()) {
    m_textBtnDesc->SetText(G::R(TextDefine::ID_LABEL_STORECOMMENT_TOCOMMENT));
    UISpriteHelper::SetGray(*m_btnToReivew, reviewed);
  } else {
    m_textBtnDesc->SetText(
        G::R(reviewed ? TextDefine::ID_LABEL_STORECOMMENT_GET_AWARD : TextDefine::ID_LABEL_STORECOMMENT_TOCOMMENT));
    // Grey only when nothing is left to do: lit before the review, lit while the reward waits,
    // grey once it is claimed.
    UISpriteHelper::SetGray(*m_btnToReivew, reviewed && !Data().HaveAwardToGet());
  }
  m_itemRedPoint->SetActive(Data().HaveAwardToGet());
}

// The client cannot learn whether a review was written: the server is told after the wait in every case.
void StoreCommentUI::OnClickReview() {
  // Until a push says the review is made, every press goes to the store again and starts another
  // wait.
  if (!Data().IsCommented()) {
    if (ZPlatform::IsIosPlatform()) {
      ZZavLib::RequestStoreComment("", "");
    } else if (ZPlatform::IsAndroidPlatform()) {
      ZZavLib::RequestStoreReivew();
    }
    // Also reached on the desktop, where no store is opened and the report is all that happens.
    StartCommentedWait();
    return;
  }
  // After the reward is claimed a press does nothing.
  if (Data().HaveAwardToGet()) StoreCommentNetMgr::Instance().ReqStoreCommentGetAward();
}

// ---- the controller ----

void StoreCommentUIController::RegUIMessage() {
  AddEventListener(IStoreCommentUI_Event::ShowStoreCommentUI, this, &StoreCommentUIController::ShowStoreCommentUI);
}

void StoreCommentUIController::ShowStoreCommentUI() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Noted and saved when the guide is asked for, before the window has loaded, so it counts as
  // shown even if the player never presses the button.
  save.LastStoreCommentClickTime = TimeUtil::GetServerSeconds();
  save.Save();
  UISys::Mgr().ShowWindowAsync<StoreCommentUI>();
}

}  // namespace LumoGame
