/*
 * Fills the level-up window, plays its sounds and, when it goes, may offer the player the store's
 * review. The controller opens the window asynchronously and hands both levels to InitUI, which
 * gets the summed rewards from CollectRewards. The close button only raises the close event; the
 * controller answers by closing the window, and OnDestroy then stops the kept sound, starts the
 * review check and raises the event once more. The review check runs through static methods, from
 * the HTTP request to the confirm box, so it needs no live window.
 */
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILevelUpUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kCheckCommentTimeout = 10;

}  // namespace

// A level's reward stands in the row of the level being left: going from 3 to 5 reads rows 3 and
// 4. Equal or reversed levels give an empty list, which InitUI shows as no rewards.
std::vector<std::pair<int32_t, int32_t>> LevelUpUI::CollectRewards(uint32_t oldLv, uint32_t newLv) {
  std::vector<std::pair<int32_t, int32_t>> rewards;
  auto add = [&rewards](int32_t itemId, int32_t count) {
    // The linear search keeps the first-seen order: entries of 10 and then 5 of one item become a
    // single pair with 15, at the place of the first.
    auto found = std::find_if(rewards.begin(), rewards.end(), [itemId](const auto& r) { return r.first == itemId; });
    if (found == rewards.end()) {
      rewards.emplace_back(itemId, count);
    } else {
      found->second += count;
    }
  };
  for (uint32_t level = oldLv; level < newLv; ++level) {
    const ResDef::PlayerExpConfig* row = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(level);
    // A level without a row, or whose booty id finds nothing, is skipped, and the other levels
    // still count.
    if (row == nullptr) continue;
    const auto* booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->BootyAward);
    if (booty == nullptr) continue;
    for (const ResDef::BootyConfig* entry : *booty) {
      // An entry may name its item by type alone: with ItemID 0 the id comes from the type lookup.
      // This is settled before adding, so both ways of naming one item end in the same pair.
      const auto byType = ItemConfigMgr::Instance().GetItemIdByBootyItemType(static_cast<uint32_t>(entry->ItemType));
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
  // Levels without rewards leave no empty box behind: a line says that none came, and the frame closes round it.
  Require("newLayer/reward").SetActive(!rewards.empty());
  Require("newLayer/noReward").SetActive(rewards.empty());
  auto& frame = engine::ui::RectTransform::Of(Require("newLayer"));
  frame.SetSizeDelta({frame.SizeDelta().x, rewards.empty() ? kFrameHeightPlain : kFrameHeight});
  // The hidden template is the pattern for the reward widgets. The list must hold one widget per
  // reward before the loop indexes it.
  AdjustIconNum(m_rewardItems, rewards.size(), &m_rectItemRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < rewards.size(); ++i) m_rewardItems[i]->InitItem(rewards[i].first, rewards[i].second);
  auto& audio = AudioSys::GameMgr();
  audio.PlayUISoundEffect(SysSoundLevelUp1);
  // InitUI may run again on an open window. Starting this sound twice would overwrite the first
  // id, and OnDestroy could no longer stop that sound.
  if (m_loopSoundId == 0) m_loopSoundId = audio.PlayUISoundEffect(SysSoundLevelUp2);
}

// The event also reaches the queue's level-up step, which heeds a close only while it waits for
// one, so the repeat from OnDestroy does not end the step twice.
void LevelUpUI::OnClickClose() { GameEvent::Get<ILevelUpUI>()->CloseLevelUpUI(); }

// A window closed otherwise than by its button (the back key, the closing of every window) ends its turn in the home
// pop-up queue all the same: the pop-ups after it would wait for it for ever. The window has left the manager by now,
// so the controller's close finds nothing more to close.
void LevelUpUI::OnDestroy() {
  if (m_loopSoundId != 0) AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
  m_loopSoundId = 0;
  CheckStoreComment();
  if (auto* ui = GameEvent::Get<ILevelUpUI>()) ui->CloseLevelUpUI();
}

// On iOS, at the review level, the review service says whether this device has reviewed the game; if not, the
// player is offered the store's review.
void LevelUpUI::CheckStoreComment() {
  if (!ZPlatform::IsIosPlatform() || LocalizationManager::Instance().NeedTranslate()) return;
  const PlayerData* player = CurPlayerData();
  const auto reviewLevel =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::GuildReviewLv));
  // The level must match exactly: with a review level of 10, a jump from 9 to 11 asks nothing. It
  // is the player's current level that counts, not the one the window was given.
  if (player == nullptr || static_cast<int64_t>(player->Level()) != reviewLevel) return;
  if (!PlatformConfigMgr::HasInstance()) return;
  const auto address = PlatformConfigMgr::Instance().CheckCommentPath();
  if (!address || address->empty()) return;
  HttpRequestUrl url(*address);
  url.AddParam("idfa", ZZavLib::GetDeviceID());
  ZHttpRequest::Request(url.UrlFullPath(), &LevelUpUI::OnCheckCommentRes, kCheckCommentTimeout, true);
}

void LevelUpUI::OnCheckCommentRes(CSMsgResult result, const std::string& text) {
  // A failed request, or an answer that is not a table with the key, ends here without a message
  // to the player.
  if (result != CSMsgResult::NoError) return;
  ZJsonNode json = ZJson::Deserialize(text);
  if (!json || !json->IsTableType() || !json->ContainsKey("is_comment")) return;
  const ZJsonValue* commented = json->DictData()->Find("is_comment");
  // The number may be stored in either integer width, so both are tried, and a type that does not
  // match gives null. Only an integer 1 counts as reviewed: a 0 or a text "1" leads to the offer.
  const int64_t* number = std::get_if<int64_t>(commented);
  const int32_t* small = std::get_if<int32_t>(commented);
  if ((number != nullptr && *number == 1) || (small != nullptr && *small == 1)) return;
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = texts.GetText(TextDefine::ID_LABEL_REVIEW);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.SetCancelConfirm(texts.GetText(TextDefine::ID_LABEL_CANCEL_REVIEW),
                         texts.GetText(TextDefine::ID_LABEL_CONFIRM_REVIEW), [] { ZZavLib::RequestStoreReivew(); });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

void LevelUpUIController::RegUIMessage() {
  AddEventListener(ILevelUpUI_Event::ShowLevelUpUI, this, &LevelUpUIController::ShowLevelUpUI);
  AddEventListener(ILevelUpUI_Event::CloseLevelUpUI, this, &LevelUpUIController::CloseLevelUpUI);
}

void LevelUpUIController::ShowLevelUpUI(uint32_t oldLevel, uint32_t newLevel) {
  // The window arrives later, so both levels are captured by value.
  UISys::Mgr().ShowWindowAsync<LevelUpUI>({this, [oldLevel, newLevel](LevelUpUI* window) {
                                             if (window != nullptr) window->InitUI(oldLevel, newLevel);
                                           }});
}

void LevelUpUIController::CloseLevelUpUI() { UISys::Mgr().CloseWindow<LevelUpUI>(); }

}  // namespace LumoGame
