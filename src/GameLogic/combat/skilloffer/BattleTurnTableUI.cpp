/*
 * Runs the chest's turntable show and then confirms the chest. Init loads the skills, lays them
 * out on the slots and starts a running trail; one skill ends there, while larger chests go on to
 * three circling lights, and those of four or more to a two-sided wave and a second trail. Each
 * ending, the skip included, blinks the won slots and arms one close timer that leads to Hide.
 * Hide gives the pause back, sends the answer and opens the result window. Timers and tweens run
 * on unscaled time, so the show does not depend on the time scale.
 */
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"

#include <algorithm>

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/commonui/ButtonExtension.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameProto/res/Effect.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The slot count used for laying out the skills and for stepping between the three lights. The
// trail and Wrap use m_itemCnt instead, which is counted from the scene's slot nodes, so the two
// have to agree.
constexpr int32_t kSlotNum = 16;
constexpr uint32_t kLapsBeforeStop = 5;
// Row ids in the common effect table. If a row is missing, that effect and its sound are left out
// and the show goes on.
constexpr uint32_t kYanHua3Effect = 67;
constexpr uint32_t kYanHua5Effect = 68;

uint32_t PlaySound(int32_t sound) { return AudioSys::HasInstance() ? AudioSys::GameMgr().PlayUISoundEffect(sound) : 0; }

// Zero means that no sound is held, and the id is cleared after stopping, so a second call does
// nothing.
void StopSound(uint32_t& id) {
  if (id != 0 && AudioSys::HasInstance()) AudioSys::GameMgr().StopAudioClip(id);
  id = 0;
}

}  // namespace

// ---- a slot ----

void BattleTurnTableItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  BindOptional(m_imgOnSelect, "m_imgOnSelect");
}

void BattleTurnTableItem::OnCreate() { ShowOnSelect(false); }

// The tween's callbacks write to this item's image, so the tween has to end before the item does.
void BattleTurnTableItem::OnDestroy() {
  if (m_ltDescr != 0) engine::Tween::Cancel(m_ltDescr);
}

void BattleTurnTableItem::Init(const ResDef::RandomSkillLibraryConfig* cfg) {
  m_config = cfg;
  RefreshData();
}

// A slot without a skill stays empty rather than keep the icon that it showed for an earlier chest.
void BattleTurnTableItem::RefreshData() {
  m_imgIcon->GetNode().SetActive(m_config != nullptr);
  BattleUIHelper::SetSkillItemInfo(m_config, m_imgIcon);
}

void BattleTurnTableItem::ShowOnSelect(bool on) {
  if (m_imgOnSelect != nullptr) m_imgOnSelect->GetNode().SetActive(on);
}

bool BattleTurnTableItem::IsSelected() const {
  return m_imgOnSelect != nullptr && m_imgOnSelect->GetNode().ActiveSelf();
}

// Blinks once and stays lit: alpha runs from 1 to 0 in 0.3 seconds and back, then the colour is
// set to opaque white. An earlier blink is cancelled first, so that two tweens never write the
// same alpha.
void BattleTurnTableItem::ShowOnSelectEffect(bool on) {
  if (m_ltDescr != 0) engine::Tween::Cancel(m_ltDescr);
  m_ltDescr = 0;
  if (m_imgOnSelect == nullptr) return;
  ShowOnSelect(on);
  engine::ui::Image* image = m_imgOnSelect;
  m_ltDescr = KeepTween(engine::Tween::Value(this, 1.0f, 0.0f, 0.3f,
                                             {this,
                                              [image](float alpha) {
                                                engine::Color color = image->GetColor();
                                                color.a = alpha;
                                                image->SetColor(color);
                                              }})
                            .SetUnscaled()
                            .SetPingPong(1)
                            .OnComplete({this, [image] { image->SetColor({1, 1, 1, 1}); }})
                            .Id());
}

// ---- the window ----

void BattleTurnTableUI::ScriptGenerator() {
  Bind(m_textTalkContext, "m_textTalkContext");
  Bind(m_tfItemNode, "m_tfItemNode");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_tfCloneItemNode, "m_tfCloneItemNode");
  Bind(m_goSelectEffect, "m_goSelectEffect");
  Bind(m_tfYanHua3EffectNode, "m_tfYanHua3EffectNode");
  Bind(m_tfYanHua5EffectNode, "m_tfYanHua5EffectNode");
  Bind(m_textJumpTips, "m_textJumpTips");
  Bind(m_imgClickRect, "m_imgClickRect");
  m_itemReward->SetActive(false);
}

// The order carries data. InitData stores m_data, which InitSkillItemCfgs reads;
// RecordClockWisePath sets m_itemCnt, which RefreshItemData and the trail need. The trail comes
// last, since it runs over the finished slots.
void BattleTurnTableUI::Init(const BattleCore::LevelBoxEventParam& data) {
  InitParam();
  Create();
  ResetAnimState();
  InitData(data);
  InitSkillItemCfgs();
  RecordClockWisePath();
  RefreshItemData();
  engine::ui::ShowHoldingStream(*gameObject());
  m_showing = true;
  StartTurnTableTimer(BattleTurnType::OneReward);
  m_hasJump = false;
}

void BattleTurnTableUI::InitParam() {
  m_textJumpTips->SetText(G::R(TextDefine::ID_Battle_TurnTableTips));
  const PlayerData* player = CurPlayerData();
  const int32_t jumpLevel =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::CanJumpBattleTableLevel));
  // Without player data the skip is not offered. The level is widened to 64 bits so that it
  // compares correctly with a signed parameter.
  const bool canJump = player != nullptr && static_cast<int64_t>(player->Level()) >= jumpLevel;
  m_textJumpTips->GetNode().SetActive(canJump);
  // The window is initialised again for later chests, so the button is made only once; a second
  // one would add another handler to the same area.
  if (canJump && m_btnJumpClick == nullptr) {
    m_btnJumpClick = CreateWidget<ButtonExtension>(m_imgClickRect);
    if (m_btnJumpClick != nullptr) m_btnJumpClick->AddOnDoubleClick([this] { OnJump(); });
  }
}

// The pause is taken before the show starts and is given back in Hide. A repeated Create takes no
// second unit, as the hold ignores it.
void BattleTurnTableUI::Create() {
  m_yanHua3Layer = &m_tfYanHua3EffectNode->GetOrAddComponent<UIEffectSortingLayer>();
  m_yanHua5Layer = &m_tfYanHua5EffectNode->GetOrAddComponent<UIEffectSortingLayer>();
  m_pause.Acquire();
  ResetSlotState();
}

// Each chest starts the show from the beginning, not from where the last one stopped.
void BattleTurnTableUI::ResetAnimState() {
  m_starIndex = 0;
  m_recordTurnTimes = 0;
  m_threeFirstNodeIndex = 0;
  m_threeSecondNodeIndex = 5;
  m_threeThirdNodeIndex = 10;
  m_isStart = false;
  m_record = 0;
  // Both ends of the wave start on the same slot, which is how OnFiveTick recognises its first
  // step.
  m_leftIndex = m_fiveStartIndex;
  m_rightIndex = m_fiveStartIndex;
  m_ending = false;
  m_reset = 0;
}

void BattleTurnTableUI::InitData(const BattleCore::LevelBoxEventParam& data) {
  // Keeps a copy because Hide needs the GID long after the caller's reference may have ended.
  m_data = std::make_shared<const BattleCore::LevelBoxEventParam>(data);
  // This count steers the animation, while the speech uses the size of the result. With three
  // skills of which one has no row, the lights run as for three and the text says two.
  m_canLearnNum = static_cast<int32_t>(data.WillLearnSkillList.size());
  result = BattleUIHelper::GetResultRandomSkillDatas(data.RoleId, data.WillLearnSkillList);
  // The speech counts what the result will list: a skill without a row at the level it would reach is neither
  // shown there nor learnt.
  m_textTalkContext->SetText(G::R(TextDefine::ID_TIPS_Battle_SkillBox, static_cast<int32_t>(result.size())));
}

void BattleTurnTableUI::InitSkillItemCfgs() {
  m_skillItemCfgs = BattleUIHelper::GetOthersSlotData(m_targetIndex, m_data->RoleId, m_data->WillLearnSkillList,
                                                      kSlotNum, m_threeInterval);
}

// Counts only the direct children. The reward items are parented one level deeper, under the
// slots, so they do not raise the count at the next chest.
void BattleTurnTableUI::RecordClockWisePath() {
  const auto& slots = m_tfItemNode->GetTransform().Children();
  m_itemCnt = static_cast<int32_t>(slots.size());
  m_turnPathList.clear();
  for (const engine::Transform* slot : slots)
    m_turnPathList.emplace_back(slot->LocalPosition().x, slot->LocalPosition().y);
}

void BattleTurnTableUI::RefreshItemData() {
  AdjustIconNum(m_turnTableItemsList, static_cast<size_t>(m_itemCnt), &m_tfCloneItemNode->GetTransform(), m_itemReward);
  for (size_t i = 0; i < m_turnTableItemsList.size(); ++i) {
    BattleTurnTableItem& item = *m_turnTableItemsList[i];
    item.InitIndex(static_cast<int32_t>(i));
    // Every slot is emptied first, because items are reused and the list below may not cover all
    // of them.
    item.Init(nullptr);
    engine::Transform& transform = item.gameObject()->GetTransform();
    transform.SetParent(m_tfItemNode->GetTransform().GetChild(i), false);
    transform.SetLocalPosition({0, 0, 0});
  }
  for (const SkillItemCfg& cfg : m_skillItemCfgs) {
    // An index outside the scene's slots is skipped, as it would read past the item list.
    if (cfg.m_index < 0 || cfg.m_index >= static_cast<int32_t>(m_turnTableItemsList.size())) continue;
    m_turnTableItemsList[static_cast<size_t>(cfg.m_index)]->Init(
        SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(cfg.m_skillID),
                                                                   cfg.m_skillLv));
  }
}

// Maps any slot number onto the ring, negatives included. With 16 slots, -1 gives a remainder of
// -1, then 15, then 15. Without slots the answer is 0, which avoids a division by zero.
int32_t BattleTurnTableUI::Wrap(int32_t slot) const {
  if (m_itemCnt <= 0) return 0;
  return ((slot % m_itemCnt) + m_itemCnt) % m_itemCnt;
}

// Returns the lit slots in list order. An item without the optional highlight image never counts
// as lit.
std::vector<int32_t> BattleTurnTableUI::LitSlots() const {
  std::vector<int32_t> lit;
  for (const BattleTurnTableItem* item : m_turnTableItemsList) {
    if (item->IsSelected()) lit.push_back(item->GetIndex());
  }
  return lit;
}

// ---- the trail ----

void BattleTurnTableUI::StartTurnTableTimer(BattleTurnType type) {
  // The numeric value of the type is the number of trail lights to show. It is applied before the
  // check below, so a call during a running trail still changes the lights.
  SetEffectVisual(static_cast<int32_t>(type));
  m_curTableType = type;
  // One trail at a time, and none without slots, because OnTurnUpdate indexes the path with the
  // result of Wrap.
  if (!GameTimer::IsNull(m_gameTimer) || m_itemCnt <= 0) return;
  m_recordTurnTimes = 0;
  m_goSelectEffect->SetActive(true);
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_gameTimer, "BattleTurnTableUI", 0.03f,
                                                  {this, &BattleTurnTableUI::OnTurnUpdate});
}

void BattleTurnTableUI::SetEffectVisual(int32_t count) {
  m_effectTrans = m_goSelectEffect->GetTransform().Children();
  for (size_t i = 0; i < m_effectTrans.size(); ++i)
    m_effectTrans[i]->GetNode().SetActive(static_cast<int32_t>(i) < count);
}

void BattleTurnTableUI::OnTurnUpdate() {
  // Also protects the loop below: with an empty list, the unsigned size minus one would wrap to a
  // huge index.
  if (m_effectTrans.empty()) return;
  for (size_t i = m_effectTrans.size() - 1; i >= 1; --i) {
    // Each follower moves to where the light before it stands now, in world positions, so the
    // trail bends along the path with a lag of one step.
    m_move = KeepTween(
        engine::Tween::Move(m_effectTrans[i]->GetNode(), m_effectTrans[i - 1]->Position(), 0.01f).SetUnscaled().Id());
  }
  PlaySound(SysSoundBattleZhuanPanZg);
  const engine::Vec2 slot = m_turnPathList[static_cast<size_t>(Wrap(m_starIndex))];
  // The head uses local positions recorded from the slots, so the trail's parent and the slots'
  // parent must share the same local space.
  m_moveLoc = KeepTween(engine::Tween::MoveLocal(m_effectTrans[0]->GetNode(), {slot.x, slot.y, 0}, 0.01f)
                            .SetUnscaled()
                            .OnComplete({this, &BattleTurnTableUI::OnHeadArrived})
                            .Id());
}

// The index moves on after arrival, so it names the next slot and not the one under the head. A
// lap is counted when it wraps to 0.
void BattleTurnTableUI::OnHeadArrived() {
  ++m_starIndex;
  if (m_starIndex >= m_itemCnt) {
    m_starIndex = 0;
    ++m_recordTurnTimes;
  }
  if (m_recordTurnTimes >= kLapsBeforeStop) EndEffectCtrl();
}

void BattleTurnTableUI::EndEffectCtrl() { ShowTargetEffect(m_targetIndex); }

void BattleTurnTableUI::ShowTargetEffect(int32_t index) {
  // Called after every arrival once the laps are done, and waits here for the right slot. With 16
  // slots and target 3, five laps take 80 arrivals and the match comes at the 83rd.
  if (index != m_starIndex) return;
  DestoryTimer();
  // The type check ends the chain. Without it, the second trail of a large chest would start the
  // three lights all over again.
  if (m_canLearnNum > 1 && m_curTableType != BattleTurnType::FiveReward) {
    StartTurnTableAnim3();
    return;
  }
  BlinkBackwards(index, m_canLearnNum);
  PlaySound(SysSoundBattleZhuanPanXd);
  // Must follow DestoryTimer, which also destroys the close timer. In the other order the window
  // would never be told to hide.
  DelayDestoryUI(m_delayShowTime);
}

void BattleTurnTableUI::Blink(int32_t slot) {
  for (BattleTurnTableItem* item : m_turnTableItemsList) {
    if (item->GetIndex() == slot) item->ShowOnSelectEffect(true);
  }
}

// Lights neighbouring slots against the running direction. From slot 2 with a count of 5 these are
// 2, 1, 0, 15 and 14 on a ring of 16.
void BattleTurnTableUI::BlinkBackwards(int32_t from, int32_t count) {
  for (int32_t i = 0; i < count; ++i) Blink(Wrap(from - i));
}

// ---- the three lights ----

void BattleTurnTableUI::StartTurnTableAnim3() {
  // A skip may already have shown the result, so the next stage must not start after it.
  if (!GameTimer::IsNull(m_threeStartTimer) || m_hasJump) return;
  PlayYanHuaThree();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_threeStartTimer, "StartBattleTurnTableAnim3", 0.05f,
                                                  {this, &BattleTurnTableUI::OnThreeTick});
}

void BattleTurnTableUI::OnThreeTick() {
  PlaySound(SysSoundBattleZhuanPanSzg);
  for (BattleTurnTableItem* item : m_turnTableItemsList) {
    const int32_t i = item->GetIndex();
    item->ShowOnSelect(i == m_threeFirstNodeIndex || i == m_threeSecondNodeIndex || i == m_threeThirdNodeIndex);
  }
  // The first tick only shows the starting slots 0, 5 and 10. Without this pause they would be
  // advanced in the same tick that first draws them.
  if (!m_isStart) {
    m_isStart = true;
    return;
  }
  if (++m_threeFirstNodeIndex >= m_itemCnt) {
    m_threeFirstNodeIndex = 0;
    ++m_record;
  }
  if (++m_threeSecondNodeIndex >= m_itemCnt) m_threeSecondNodeIndex = 0;
  if (++m_threeThirdNodeIndex >= m_itemCnt) m_threeThirdNodeIndex = 0;
  // Only the first light counts laps. With 16 slots, four laps are 64 steps plus the starting
  // tick, so 65 ticks of 0.05 seconds, or 3.25 seconds.
  if (m_record < 4) return;
  if (m_canLearnNum < 4) {
    DestoryThreeStartTurnTimer();
    return;
  }
  GameTimerMgr::Instance().DestroyTimer(m_threeStartTimer);
  StartTurnTableAnim5();
}

void BattleTurnTableUI::DestoryThreeStartTurnTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_threeStartTimer);
  // Clears the circling lights of the last tick, which would otherwise stay lit beside the result.
  ResetSlotState();
  const auto next = [this](int32_t slot) {
    // Stepping past the last slot goes back by 10. With an interval of 5, target 12 gives 2, since
    // 17 is too high, and then 7. One more step would return to 12, so the three slots form a
    // closed group.
    return slot + m_threeInterval < kSlotNum ? slot + m_threeInterval : slot - 10;
  };
  const int32_t second = next(m_targetIndex);
  const int32_t third = next(second);
  Blink(m_targetIndex);
  Blink(second);
  Blink(third);
  PlaySound(SysSoundBattleZhuanPanXd);
  DelayDestoryUI(1);
}

// ---- the five-wave ----

void BattleTurnTableUI::StartTurnTableAnim5() {
  if (!GameTimer::IsNull(m_fiverStartTimer) || m_hasJump) return;
  ResetSlotState();
  PlayYanHuaFive();
  PlaySound(SysSoundBattleZhuanPanHd);
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_fiverStartTimer, "StartBattleTurnTableAnim5", 0.1f,
                                                  {this, &BattleTurnTableUI::OnFiveTick});
}

// One routine for both halves of the wave: it lights the slot on the way out and darkens it once
// m_ending is set.
void BattleTurnTableUI::FiveLight(int32_t slot) {
  for (BattleTurnTableItem* item : m_turnTableItemsList) {
    if (item->GetIndex() == slot) item->ShowOnSelect(!m_ending);
  }
}

// Two lights leave the start slot in opposite directions, meet at the end slot, pass each other
// and return, darkening what they lit. The end slot must lie equally far from the start both ways,
// or they never meet there. If start is 12 and end is 4 on 16 slots, lighting takes 9 ticks and
// darkening another 9.
void BattleTurnTableUI::OnFiveTick() {
  if (m_leftIndex == m_rightIndex && m_leftIndex == m_fiveStartIndex) {
    FiveLight(m_leftIndex);
    // Both ends are back at the start slot with the wave already turned, so everything is dark and
    // the second trail can begin.
    if (m_ending) {
      DestoryFiveStartTurnTimer();
      return;
    }
  } else if (m_leftIndex == m_rightIndex && m_leftIndex == m_fiveEndIndex) {
    FiveLight(m_leftIndex);
    m_ending = true;
    // The first visit lights the slot and stays for one tick. The second finds m_ending set,
    // darkens the slot and moves on.
    if (m_reset == 0) {
      m_reset = 1;
      return;
    }
  } else {
    // The indexes are wrapped only here, after the comparisons above, which therefore see the
    // values before wrapping.
    if (m_leftIndex >= m_itemCnt) m_leftIndex = 0;
    if (m_rightIndex < 0) m_rightIndex = m_itemCnt - 1;
    FiveLight(m_leftIndex);
    FiveLight(m_rightIndex);
  }
  ++m_leftIndex;
  --m_rightIndex;
}

void BattleTurnTableUI::DestoryFiveStartTurnTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_fiverStartTimer);
  ResetSlotState();
  // The trail resumes from the m_starIndex where it stopped, but with its laps back at zero, so it
  // runs the full five again.
  StartTurnTableTimer(BattleTurnType::FiveReward);
}

// ---- the skip ----

void BattleTurnTableUI::OnJump() {
  if (m_hasJump || !m_showing) return;
  m_hasJump = true;
  // Has to come before the branches: each of them arms the close timer, and this call would
  // destroy it.
  DestoryTimer();
  if (m_canLearnNum == 3) {
    DestoryThreeStartTurnTimer();
  } else if (m_canLearnNum == 5) {
    DestroyAndShowResult();
  } else {
    DestoryOneStartTurnTimer();
  }
  CloseSound();
  DestroyAllEffect();
}

void BattleTurnTableUI::DestoryOneStartTurnTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  ResetSlotState();
  Blink(m_targetIndex);
  PlaySound(SysSoundBattleZhuanPanXd);
  DelayDestoryUI(1);
}

// Used only for a chest of five, hence the fixed count below.
void BattleTurnTableUI::DestroyAndShowResult() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  GameTimerMgr::Instance().DestroyTimer(m_fiverStartTimer);
  ResetSlotState();
  BlinkBackwards(m_targetIndex, 5);
  PlaySound(SysSoundBattleZhuanPanXd);
  DelayDestoryUI(1);
}

// ---- the end ----

void BattleTurnTableUI::DelayDestoryUI(float seconds) {
  // Replaces a pending close, so the last ending reached decides when the window hides.
  GameTimerMgr::Instance().DestroyTimer(m_closeUIPanelTimer);
  m_closeUIPanelTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("Close BattleTurnTableUI", seconds,
                                                                        {this, &BattleTurnTableUI::Hide});
}

void BattleTurnTableUI::ResetSlotState() {
  for (BattleTurnTableItem* item : m_turnTableItemsList) item->ShowOnSelect(false);
}

void BattleTurnTableUI::CloseSound() {
  StopSound(m_soundYh3);
  StopSound(m_soundYh5);
}

// Ends the trail and any pending close together. Callers that still want the window to close have
// to arm the timer afterwards.
void BattleTurnTableUI::DestoryTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  GameTimerMgr::Instance().DestroyTimer(m_closeUIPanelTimer);
  m_goSelectEffect->SetActive(false);
}

void BattleTurnTableUI::StopAllTimers() {
  DestoryTimer();
  GameTimerMgr::Instance().DestroyTimer(m_threeStartTimer);
  GameTimerMgr::Instance().DestroyTimer(m_fiverStartTimer);
}

void BattleTurnTableUI::DestroyAllEffect() {
  // Walks over the two members by address so that the pointers themselves can be cleared. An
  // effect that has already gone is only forgotten, not destroyed again.
  for (UIEffectGo** effect : {&m_yanHua3EffectGO, &m_yanHua5EffectGO}) {
    if (UIEffectHelper::IsAlive(*effect)) DestroyUIEffect(*effect);
    *effect = nullptr;
  }
}

void BattleTurnTableUI::PlayYanHuaThree() {
  PlayYanHua(kYanHua3Effect, m_tfYanHua3EffectNode, m_yanHua3Layer, m_yanHua3EffectGO, SysSoundBattleZhuanPanSyh,
             m_soundYh3);
}

void BattleTurnTableUI::PlayYanHuaFive() {
  PlayYanHua(kYanHua5Effect, m_tfYanHua5EffectNode, m_yanHua5Layer, m_yanHua5EffectGO, SysSoundBattleZhuanPanWyh,
             m_soundYh5);
}

// Starts nothing while the same effect is still alive. The sound is played only once the effect
// exists, and its id is kept so that CloseSound can cut it short.
void BattleTurnTableUI::PlayYanHua(uint32_t effectId, engine::Node* anchor, UIEffectSortingLayer* layer,
                                   UIEffectGo*& effect, int32_t sound, uint32_t& soundId) {
  if (UIEffectHelper::IsAlive(effect) || anchor == nullptr || layer == nullptr) return;
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
  if (row == nullptr) return;
  effect = UIEffectHelper::CreateUIEffectGo(row->EffectPath, &anchor->GetTransform(), layer, true);
  if (!UIEffectHelper::IsAlive(effect)) return;
  AddUIEffect(effect);
  soundId = PlaySound(sound);
  // Comes after the effect has been created under the anchor, since only then are its particle
  // systems there to be switched to unscaled time.
  IgnoreTimeScale(*anchor);
}

void BattleTurnTableUI::IgnoreTimeScale(engine::Node& object) {
  for (engine::ParticleSystem* system : object.GetComponentsInChildren<engine::ParticleSystem>(true))
    system->Settings().useUnscaledTime = true;
}

// Confirms the chest once per showing, however the showing ends.
void BattleTurnTableUI::Hide() {
  if (!m_showing) return;
  // Cleared before anything else, so that a call coming back here during the steps below returns
  // at once instead of confirming twice.
  m_showing = false;
  gameObject()->SetActive(false);
  if (m_move != 0) engine::Tween::Cancel(m_move);
  if (m_moveLoc != 0) engine::Tween::Cancel(m_moveLoc);
  m_move = m_moveLoc = 0;
  CloseSound();
  // This window's pause is given back before the answer goes out and the result window opens.
  m_pause.Release();
  BattleCoreSys::Instance().SelectBoxSkill(m_data->GID);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowChooseMiJiResultUI(result);
  StopAllTimers();
  DestroyAllEffect();
}

void BattleTurnTableUI::OnDestroy() {
  // A window destroyed in the middle of the show still confirms its chest, so the battle gets its
  // answer. If the show has already ended, Hide returns at once.
  if (gameObject() != nullptr && gameObject()->ActiveSelf()) Hide();
  // Covers a node that was switched off without Hide while the pause was still held. After a
  // normal Hide it does nothing.
  m_pause.Release();
}

}  // namespace LumoGame
