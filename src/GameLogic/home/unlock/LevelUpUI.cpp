/*
 * Shows the level-up window with the old and new level, the rewards of all levels gained and its
 * sounds. The controller listens for the show and close events, opens the window asynchronously
 * and calls InitUI once it exists. The close button only raises the close event, so closing runs
 * through the controller too. The looping sound's id is kept from InitUI until OnDestroy stops it.
 */
#include "GameLogic/home/unlock/LevelUpUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ILevelUpUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/player/PlayerExpConfigMgr.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

// Sums the rewards of every level passed, as item id and count in order of first appearance. The
// row of a level holds the award for leaving it: going from 3 to 5 reads rows 3 and 4, not 5. If
// newLv is not above oldLv the result is empty.
std::vector<std::pair<int32_t, int32_t>> LevelUpUI::CollectRewards(uint32_t oldLv, uint32_t newLv) {
  std::vector<std::pair<int32_t, int32_t>> rewards;
  // Merges equal items, so 10 of an item from one level and 5 from the next appear as one icon
  // with 15.
  auto add = [&rewards](int32_t itemId, int32_t count) {
    auto found = std::find_if(rewards.begin(), rewards.end(), [itemId](const auto& r) { return r.first == itemId; });
    if (found == rewards.end()) {
      rewards.emplace_back(itemId, count);
    } else {
      found->second += count;
    }
  };
  for (uint32_t level = oldLv; level < newLv; ++level) {
    const ResDef::PlayerExpConfig* row = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(level);
    // A level without a row or without a booty entry adds nothing, and the levels after it still
    // count.
    if (row == nullptr) continue;
    const auto* booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->BootyAward);
    if (booty == nullptr) continue;
    for (const ResDef::BootyConfig* entry : *booty) {
      const auto byType = ItemConfigMgr::Instance().GetItemIdByBootyItemType(static_cast<uint32_t>(entry->ItemType));
      // An entry with item id 0 names its reward only by type, so the item id that stands for that
      // type is used instead.
      add(entry->ItemID != 0 ? entry->ItemID : static_cast<int32_t>(byType), entry->ItemCnt);
    }
  }
  return rewards;
}

void LevelUpUI::ScriptGenerator() {
  Bind(m_textOldLevel, "newLayer/Level/m_textOldLevel");
  Bind(m_textNewLevel, "newLayer/Level/m_textNewLevel");
  Bind(m_rectItemRoot, "newLayer/reward/RewardNode/m_scroll/Viewport/m_rectItemRoot");
  Bind(m_itemReward, "newLayer/reward/RewardNode/m_scroll/Viewport/m_rectItemRoot/m_itemReward");
  Require("m_tfEffectNode1");
  Require("m_tfEffectNode2");
  OnClick("newLayer/CloseNode/m_btnClose", &LevelUpUI::OnClickClose);
}

void LevelUpUI::InitUI(uint32_t oldLv, uint32_t newLv) {
  auto& texts = TextConfigMgr::Instance();
  m_textOldLevel->SetText(texts.GetText(ResDef::TextDefine::LabelId21180038, {oldLv}));
  m_textNewLevel->SetText(texts.GetText(ResDef::TextDefine::LabelId21180038, {newLv}));
  const auto rewards = CollectRewards(oldLv, newLv);
  m_itemReward->SetActive(false);
  // Must run before the loop below, which indexes one widget for each reward.
  AdjustIconNum(m_rewardItems, rewards.size(), &m_rectItemRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < rewards.size(); ++i) m_rewardItems[i]->InitItem(rewards[i].first, rewards[i].second);
  auto& audio = AudioSys::GameMgr();
  audio.PlayUISoundEffect(SysSoundLevelUp1);
  // Started only when no loop is held, so a second InitUI on an open window does not leave an
  // earlier loop without an id to stop it by.
  if (m_loopSoundId == 0) m_loopSoundId = audio.PlayUISoundEffect(SysSoundLevelUp2);
}

void LevelUpUI::OnClickClose() { GameEvent::Get<ILevelUpUI>()->CloseLevelUpUI(); }

void LevelUpUI::OnDestroy() {
  if (m_loopSoundId != 0) AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
  m_loopSoundId = 0;
  // TODO(platform): on iOS without translation, at the level of parameter GuildReviewLv and with a review-check
  // address, ask that address (idfa = device id) and offer the store review when "is_comment" is not 1.
}

void LevelUpUIController::RegUIMessage() {
  AddEventListener(ILevelUpUI_Event::ShowLevelUpUI, this, &LevelUpUIController::ShowLevelUpUI);
  AddEventListener(ILevelUpUI_Event::CloseLevelUpUI, this, &LevelUpUIController::CloseLevelUpUI);
}

void LevelUpUIController::ShowLevelUpUI(uint32_t oldLevel, uint32_t newLevel) {
  // The levels are captured by value because the window arrives after this call has returned; a
  // null window is skipped.
  UISys::Mgr().ShowWindowAsync<LevelUpUI>({this, [oldLevel, newLevel](LevelUpUI* window) {
                                             if (window != nullptr) window->InitUI(oldLevel, newLevel);
                                           }});
}

void LevelUpUIController::CloseLevelUpUI() { UISys::Mgr().CloseWindow<LevelUpUI>(); }

}  // namespace LumoGame
