#pragma once

// Makes and destroys the effects that windows show, by common effect id or by resource path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"

namespace LumoGame {

class UIEffectHelper : public Singleton<UIEffectHelper> {
 public:
  // The common effect of a red point that marks what can be done.
  static constexpr uint32_t kRedPointEffect = 8;

  static UIEffectGo* CreateUIEffectGoById(uint32_t effectId, engine::Transform* parent,
                                          UIEffectSortingLayer* bindSortingLayer = nullptr, bool forceSync = false);
  static UIEffectGo* CreateUIEffectGo(const std::string& path, engine::Transform* parent,
                                      UIEffectSortingLayer* bindSortingLayer = nullptr, bool forceSync = false);
  static UIEffectGo* CreateUIEffectGo(engine::Node& effectGo, UIEffectSortingLayer* bindSortingLayer = nullptr);
  static UIEffectGo* CreateUIEffectInst(const std::string& path, engine::Transform* parent, bool isWrapParent,
                                        bool forceSync);
  static void DestroyGoUiEffect(UIEffectGo* go);
  // A live handle: made here and not destroyed; safe for a pointer to a handle that was freed.
  static bool IsAlive(const UIEffectGo* go);
  static size_t LiveCount();

 private:
  static UIEffectGo& NewHandle();
  static void FreeDestroyed();
  static inline std::vector<std::unique_ptr<UIEffectGo>> s_handles;
  static inline bool s_freeQueued = false;
};

}  // namespace LumoGame
