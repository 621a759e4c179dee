#pragma once

// The home pop-up steps of the target gifts, one per kind of offer: once the welfare data marks a new offer of the
// step's type as pending while it runs, the queue's next turn opens its window, and the step waits for it to close.
// Closing clears the mark, so that an offer pops up once.

#include "GameLogic/framework/events/ZEventId.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameProto/net/Shop.h"
#include "Support/Ref.h"

namespace LumoGame {

class WelfareDataMgr;

class TargetGiftProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void OnRoleLogout() override { m_shouldShow = false; }
  void StartProgress() override;
  bool ShowsOverBareHomeOnly() const override { return true; }
  void OnTargetGiftDataChange();
  void OnGiftUIClose();
  bool ShouldShow() const { return m_shouldShow; }
  net::TargetGiftType Type() const { return m_type; }

 protected:
  TargetGiftProgress(net::TargetGiftType type, bool WelfareDataMgr::* flag, ZEventId<> closeEvent)
      : m_type(type), m_flag(flag), m_closeEvent(closeEvent) {}

 private:
  net::TargetGiftType m_type;
  bool WelfareDataMgr::* m_flag;
  ZEventId<> m_closeEvent;
  bool m_shouldShow = false;
};

class TargetGiftBreakChapterProgress : public TargetGiftProgress {
 public:
  TargetGiftBreakChapterProgress();
};

class TargetGiftBreakLevelProgress : public TargetGiftProgress {
 public:
  TargetGiftBreakLevelProgress();
};

class TargetGiftLoseChapterProgress : public TargetGiftProgress {
 public:
  TargetGiftLoseChapterProgress();
};

class TargetGiftNewbieFashionProgress : public TargetGiftProgress {
 public:
  TargetGiftNewbieFashionProgress();
};

class TargetGiftGrowthProgress : public TargetGiftProgress {
 public:
  TargetGiftGrowthProgress();
};

class TargetGiftRankProgress : public TargetGiftProgress {
 public:
  TargetGiftRankProgress();
};

}  // namespace LumoGame
