#pragma once

// The opening guide of a new role, as the login, the chapter lists and the post-battle flow ask about it: the
// guide chapter, telling the server the guide is passed, and the one report of the first home screen after it.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

class GuideSys : public Singleton<GuideSys>, public NetMgrBase {
 public:
  static constexpr int32_t kGuideChapterId = 0;

  static int32_t GetGuideChapterId() { return kGuideChapterId; }
  static bool CheckIsGuideChapter(int32_t chapterId) { return chapterId == kGuideChapterId; }
  // True once the role no longer needs to watch the opening plot.
  static bool HavePassGuide();
  // Starts the opening plot.
  static void GotoGuideChapter();

  // Sends 2024; an error result shows its tip, success reports the pass to the platform.
  void PassGuide();
  // Each time the home window shows after a level battle: the first time after the guide was passed, tells the
  // platform.
  void GuideOverFirstOpenMainUI();
  bool JustFinishGuide() const { return m_justFinishGuide; }

 private:
  void OnFinGuide(const net::CSFinGuideRes& res);

  bool m_justFinishGuide = false;
};

}  // namespace LumoGame
