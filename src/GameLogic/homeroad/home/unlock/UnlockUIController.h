#pragma once

// The home pop-up queue: the things that greet the player on the home screen (a level-up, a new chapter, a newly
// opened function, ...) are shown one at a time, in a fixed order, and only while the home window is up. Each
// step either ends at once, having nothing to show, or shows its window and ends when that window closes.

#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "Support/Ref.h"

namespace LumoGame {

class UnlockUIController;

class UnlockProgress {
 public:
  virtual ~UnlockProgress() = default;
  // Once, when the controller starts: subscribes the events that make the step due.
  virtual void Init() {}
  virtual void OnRoleLogout() {}
  // The queue has reached this step.
  virtual void StartProgress() {}
  // An offer that pops up by itself, which waits until the player stands at home with no other window open.
  virtual bool ShowsOverBareHomeOnly() const { return false; }

  // Asks for a run of the queue in the next frame.
  void RequestReCheck();
  // Moves the queue on; ignored unless this is the running step.
  void EndProgress();

 private:
  friend class UnlockUIController;
  UnlockUIController* m_controller = nullptr;
};

class UnlockUIController : public BaseLogicSys<UnlockUIController>, public lumo::Tracked {
 public:
  UnlockUIController();
  // The queue of a test: these steps in place of the game's.
  explicit UnlockUIController(std::vector<std::unique_ptr<UnlockProgress>> steps);

  bool OnInit() override;
  void OnUpdate() override;
  void OnRoleLogout() override;

  void Check();
  void MoveNext();
  void MakeDrity() { m_drity = true; }
  bool IsInProgress() const { return m_isInProgress; }
  bool IsRunning(const UnlockProgress& step) const;
  int32_t CurrentIndex() const { return m_idx; }

 private:
  static bool HomeIsUp();
  void StartStep();
  void EndRun();

  std::vector<std::unique_ptr<UnlockProgress>> m_unlockProgresses;
  int32_t m_idx = 0;
  bool m_isInProgress = false;
  bool m_bNeedReCheck = false;
  bool m_drity = false;
  bool m_offerWaitsForHome = false;  // an offer was passed over while home was covered
};

// The level-up window, from the level before the first unseen level-up to the current level.
class LevelUpProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void OnRoleLogout() override { m_canShowUpUI = false; }
  void StartProgress() override;

 private:
  void OnLevelChange();
  void OnCloseLevelUpUI();

  bool m_canShowUpUI = false;
  uint32_t m_previousLevel = 0;
  bool m_waiting = false;
};

// The new-chapter window for the lowest difficulty whose highest unlocked normal chapter moved.
class UnlockChapterProgress : public UnlockProgress, public lumo::Tracked {
 public:
  static constexpr int32_t kNotSeen = -1;

  void Init() override;
  void OnRoleLogout() override;
  void StartProgress() override;
  void OnLevelDataChange();

  bool ShouldShow() const { return m_shouldShowUnlockUI; }
  int32_t ShouldShowDifficult() const { return m_shouldShowDifficult; }

 private:
  void OnChapterUIClose();

  bool m_shouldShowUnlockUI = false;
  int32_t m_shouldShowDifficult = 1;
  std::map<int32_t, int32_t> m_lastMaxUnlockChapterId;
  bool m_waiting = false;
};

// One function-open window per newly opened function that asks for it, first in first out.
class UnlockFuncProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void OnRoleLogout() override { m_waitToShowQueue = {}; }
  void StartProgress() override { ShowNext(); }
  void OnFuncOpen(uint32_t type);
  size_t Waiting() const { return m_waitToShowQueue.size(); }

 private:
  void ShowNext();
  void OnFuncOpenUIClose();

  std::queue<uint32_t> m_waitToShowQueue;
  bool m_waiting = false;
};

}  // namespace LumoGame
