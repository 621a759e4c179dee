#pragma once

// Stands between the battle's skill offers and the choice windows. One choice is on screen at a time and the rest
// wait in arrival order, level-ups before boxes. Every answer that left the client is remembered for the level, so
// an offer that the battle sends again is answered again without a window.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"

namespace BattleCore {
struct LevelBoxEventParam;
struct LevelEventParam;
}  // namespace BattleCore

namespace LumoGame {

// An answer sent for a level-up offer.
struct SelectLvSkillCMDCache {
  SelectLvSkillCMDCache(uint32_t gid, int32_t skillId) : Gid(gid), SkillId(skillId) {}
  uint32_t Gid = 0;
  int32_t SkillId = 0;
};

class BattleLearnSkillCtrl : public lumo::Tracked {
 public:
  using LvOffer = std::shared_ptr<const BattleCore::LevelEventParam>;
  using BoxOffer = std::shared_ptr<const BattleCore::LevelBoxEventParam>;

  BattleLearnSkillCtrl();
  ~BattleLearnSkillCtrl();

  void Init();
  void OnStartLevel();
  void OnLeaveLevel();

  void OnLearnRandomSkillEvent(LvOffer param);
  void OnLearnBoxSkillEvent(BoxOffer param);

  void OnLvUpRandomSkillUIClose();
  void OnMiJiResultUIClose();
  void OnSendRandomSkillCmd(uint32_t gid, int32_t skillId);
  void OnSendBoxSkillCmd(uint32_t gid);
  void OnSendReRandomSkillCmd(uint32_t gid);

  bool IsShowing() const { return m_isShowingLvSkillUI || m_isShowingBoxSkillUI; }
  bool CheckValid() const { return m_inLevel; }
  size_t WaitingCount() const { return m_waitingLvSkillParam.size() + m_waitingBoxSkillParam.size(); }

 private:
  bool CanTakeOffer() const;
  void DoShowLvSkill(LvOffer param);
  void ArmDelayTimer(float seconds);
  void DoShowBoxSkill(const BoxOffer& param);
  void DelayShowLvSkillUI();
  void FailDelayedShow(const char* title);
  void CheckWaitingList();
  bool IsLvAnswered(uint32_t gid) const;
  bool IsBoxAnswered(uint32_t gid) const;

  std::deque<LvOffer> m_waitingLvSkillParam;
  std::map<uint32_t, SelectLvSkillCMDCache> m_lvSkillCmdCaches;
  std::vector<uint32_t> m_reLvSkillCmdCaches;
  std::deque<BoxOffer> m_waitingBoxSkillParam;
  std::vector<uint32_t> m_boxSkillCmdCaches;
  LvOffer m_curLvSkillParam;
  uint32_t m_curBoxSkillGid = 0;
  bool m_isShowingLvSkillUI = false;
  bool m_isShowingBoxSkillUI = false;
  bool m_delayShowLvSkillUIState = false;
  bool m_inLevel = false;
  GameTimerPtr m_delayShowLvSkillTimer;
  float m_delayShowTime = 1;
};

}  // namespace LumoGame
