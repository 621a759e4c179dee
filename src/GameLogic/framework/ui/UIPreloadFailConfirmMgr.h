#pragma once

// Asks the player whether to retry when a preload of window content fails in the web edition. One question is
// open at a time; an older one is answered "give up" when a newer failure comes.

#include <memory>

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class WebGLPreloadFailOper;

class UIPreloadFailConfirmMgr : public Singleton<UIPreloadFailConfirmMgr> {
 public:
  void OnLoadFailed(std::shared_ptr<WebGLPreloadFailOper> failOper);
  const WebGLPreloadFailOper* Current() const { return m_currOper.get(); }

 private:
  void Answer(const std::shared_ptr<WebGLPreloadFailOper>& oper, bool retry);

  std::shared_ptr<WebGLPreloadFailOper> m_currOper;
};

}  // namespace LumoGame
