/*
 * Presents a single prize in its own window, with sound. OnCreate hides the bound item node and
 * starts a looping sound, SetData builds the prize icon and its tap action, and OnDestroy ends the
 * loop.
 */
#include "GameLogic/framework/commonui/reward/GetBigPrizeUI.h"

#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

void GetBigPrizeUI::ScriptGenerator() {
  Bind(m_rectRoot, "m_rectRoot");
  Bind(m_itemReward, "m_rectRoot/m_itemReward");
  OnClick("m_btnClose", &GetBigPrizeUI::Close);
}

void GetBigPrizeUI::OnCreate() {
  m_itemReward->SetActive(false);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundPopWindow);
  // The id is kept because OnDestroy needs it to stop the loop.
  m_loopSoundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundPopWindowLoop);
}

void GetBigPrizeUI::OnDestroy() {
  if (m_loopSoundId != 0) {
    AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
    m_loopSoundId = 0;
  }
}

void GetBigPrizeUI::SetData(const net::CSBootyAwardItem& entry) {
  BootyBaseShowData data = BootyHelper::GetBaseShowData(entry);
  // Asks for exactly one icon, which the front() call below relies on.
  AdjustIconNum(m_rewardItem, 1, &m_rectRoot->GetTransform(), m_itemReward);
  RewardItemEx* item = m_rewardItem.front();
  // The third argument is false for a count of 1 and true from 2 up.
  item->InitItem(&data, true, data.Num >= 2, false);
  // The lambda captures the record by value, because the local one is gone by the time of a tap.
  item->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      item, [data](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(data); }));
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundGetRewardUI);
}

}  // namespace LumoGame
