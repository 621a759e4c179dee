/*
 * Declares one slot of the wheel and the window that runs it. Each slot holds a pointer to its
 * skill row and has separate switches for a selection image and a selection effect. The window
 * takes the chest's event data in Init and keeps its items, path points and effect transforms in
 * lists. The show is stepped by tick methods that take no arguments, so whatever must last from
 * one tick to the next, such as indexes, counters, timers and sound ids, lives in the window's
 * members.
 */
#pragma once

// The skill chest's wheel: sixteen skill icons round a ring, a light trail that laps at least five times and
// stops on a slot drawn on the client, light patterns and fireworks for three and five skills, then the won slots
// blink and the window hides, confirms the chest and shows what was won. The player chooses nothing; a player of
// high enough level may skip the show with a double tap.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battleui/SkillItemCfg.h"
#include "GameLogic/combat/skilloffer/BattlePauseHold.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace BattleCore {
// The types declared by name here and below appear only through pointers, references and a
// shared_ptr, none of which need the full type. Code that reads their members has to include the
// real headers.
struct LevelBoxEventParam;
}

namespace ResDef {
struct RandomSkillLibraryConfig;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ButtonExtension;
class UIEffectGo;
class UIEffectSortingLayer;

// The value is the number of skills itself, so 3 is ThreeReward. Counts of 2 and 4 have no
// enumerator.
enum class BattleTurnType : int32_t { OneReward = 1, ThreeReward = 3, FiveReward = 5 };

// One slot of the wheel.
class BattleTurnTableItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleTurnTableItem";

  void InitIndex(int32_t index) { m_index = index; }
  int32_t GetIndex() const { return m_index; }
  void Init(const ResDef::RandomSkillLibraryConfig* cfg);
  void RefreshData();
  void ShowOnSelect(bool on);
  void ShowOnSelectEffect(bool on);
  bool IsSelected() const;
  const ResDef::RandomSkillLibraryConfig* Config() const { return m_config; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgOnSelect = nullptr;
  // Null until a row is set, so Config() can return null on a slot that has not been initialised.
  const ResDef::RandomSkillLibraryConfig* m_config = nullptr;
  int m_ltDescr = 0;
  int32_t m_index = 0;
};

class BattleTurnTableUI : public UIWindow {
 public:
  static constexpr const char* kName = "BattleTurnTableUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool IsFixedUI() const override { return true; }

  void Init(const BattleCore::LevelBoxEventParam& data);
  void Hide();

  int32_t TargetIndex() const { return m_targetIndex; }
  int32_t SlotCount() const { return m_itemCnt; }
  BattleTurnType CurTableType() const { return m_curTableType; }
  // Tells from the button pointer whether skipping is possible. The pointer starts null, so the
  // answer is false until a button has been stored.
  bool CanJump() const { return m_btnJumpClick != nullptr; }
  // The slots whose selection image is lit, in slot order.
  std::vector<int32_t> LitSlots() const;
  void OnJump();

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void InitParam();
  void Create();
  void InitData(const BattleCore::LevelBoxEventParam& data);
  void InitSkillItemCfgs();
  void RecordClockWisePath();
  void RefreshItemData();
  void ResetAnimState();

  void StartTurnTableTimer(BattleTurnType type);
  void SetEffectVisual(int32_t count);
  void OnTurnUpdate();
  void OnHeadArrived();
  void EndEffectCtrl();
  void ShowTargetEffect(int32_t index);
  void StartTurnTableAnim3();
  void OnThreeTick();
  void StartTurnTableAnim5();
  void OnFiveTick();
  void FiveLight(int32_t slot);
  void DestoryThreeStartTurnTimer();
  void DestoryFiveStartTurnTimer();
  void DestoryOneStartTurnTimer();
  void DestroyAndShowResult();
  void BlinkBackwards(int32_t from, int32_t count);
  void Blink(int32_t slot);
  void DelayDestoryUI(float seconds);
  void ResetSlotState();
  void CloseSound();
  void DestoryTimer();
  void StopAllTimers();
  void DestroyAllEffect();
  void PlayYanHuaThree();
  void PlayYanHuaFive();
  // The effect pointer and the sound id come in by reference, so one routine can fill either the
  // three-skill or the five-skill members.
  void PlayYanHua(uint32_t effectId, engine::Node* anchor, UIEffectSortingLayer* layer, UIEffectGo*& effect,
                  int32_t sound, uint32_t& soundId);
  static void IgnoreTimeScale(engine::Node& object);
  int32_t Wrap(int32_t slot) const;

  engine::ui::Text* m_textTalkContext = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_tfCloneItemNode = nullptr;
  engine::Node* m_goSelectEffect = nullptr;
  engine::Node* m_tfYanHua3EffectNode = nullptr;
  engine::Node* m_tfYanHua5EffectNode = nullptr;
  engine::ui::Text* m_textJumpTips = nullptr;
  engine::Node* m_imgClickRect = nullptr;
  UIEffectSortingLayer* m_yanHua3Layer = nullptr;
  UIEffectSortingLayer* m_yanHua5Layer = nullptr;

  // Shared ownership keeps the event data alive while the window holds it, and the const type
  // keeps the window from changing it.
  std::shared_ptr<const BattleCore::LevelBoxEventParam> m_data;
  int32_t m_canLearnNum = 1;
  std::vector<SkillItemCfg> result;
  std::vector<SkillItemCfg> m_skillItemCfgs;
  int32_t m_targetIndex = 0;
  int32_t m_threeInterval = 5;
  int32_t m_itemCnt = 0;
  std::vector<engine::Vec2> m_turnPathList;
  std::vector<BattleTurnTableItem*> m_turnTableItemsList;
  std::vector<engine::Transform*> m_effectTrans;
  int32_t m_starIndex = 0;
  uint32_t m_recordTurnTimes = 0;
  BattleTurnType m_curTableType = BattleTurnType::OneReward;
  float m_delayShowTime = 2;
  bool m_hasJump = false;
  // The three starting slots lie m_threeInterval apart: 0, 5 and 10. On a ring of sixteen the
  // remaining gap, from 10 round to 0, is six slots, so the spacing is not quite even.
  int32_t m_threeFirstNodeIndex = 0;
  int32_t m_threeSecondNodeIndex = 5;
  int32_t m_threeThirdNodeIndex = 10;
  bool m_isStart = false;
  int32_t m_record = 0;
  // On a ring of sixteen, slots 10 and 2 are opposite each other, eight steps apart either way
  // round. The left and right indexes below both begin at the start slot, 10.
  int32_t m_fiveStartIndex = 10;
  int32_t m_fiveEndIndex = 2;
  int32_t m_leftIndex = 10;
  int32_t m_rightIndex = 10;
  bool m_ending = false;
  uint32_t m_reset = 0;
  // Each timer has its own handle, so one phase can be stopped without touching the others.
  GameTimerPtr m_gameTimer;
  GameTimerPtr m_closeUIPanelTimer;
  GameTimerPtr m_threeStartTimer;
  GameTimerPtr m_fiverStartTimer;
  int m_move = 0;
  int m_moveLoc = 0;
  uint32_t m_soundYh3 = 0;
  uint32_t m_soundYh5 = 0;
  UIEffectGo* m_yanHua3EffectGO = nullptr;
  UIEffectGo* m_yanHua5EffectGO = nullptr;
  ButtonExtension* m_btnJumpClick = nullptr;
  bool m_showing = false;
  BattlePauseHold m_pause{false};
};

}  // namespace LumoGame
