#pragma once

// Timed UI effects over the screen but under every normal window: the screen effects of buffs (by source) and
// test effects (by common effect id). Effects expire by their configured life in unscaled time and are removed
// by the source that played them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class UIEffectGo;
class UIEffectSortingLayer;

struct LowffectData {
  std::optional<std::string> source;
  uint32_t effectId = 0;
  UIEffectGo* go = nullptr;
  bool forever = false;
  float endTime = 0;
  float durTime = 0;
  bool particleStop = false;
};

class LowEffectUI : public UIWindow {
 public:
  static constexpr const char* kName = "LowEffectUI";
  UIWindowType GetWindowType() const override { return UIWindowType::WindowLow; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

  // `direction` counts quarter turns from 1 (unrotated).
  void PlayUIEffect(uint32_t effectId, const std::optional<std::string>& source, int32_t direction, bool particleStop,
                    bool forever, bool isOnlyOne);
  uint32_t PlayUIEffect(const std::string& source, int32_t direction, bool particleStop, bool forever, bool isOnlyOne);
  bool CheckRepeat(uint32_t effectId, const std::optional<std::string>& source) const;
  void DestroyUIEffectBySource(const std::string& source);
  const std::vector<LowffectData>& Effects() const { return m_effectList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void RemoveAt(size_t index);

  std::vector<LowffectData> m_effectList;
  float m_lastTime = 0;
  uint32_t m_effectIndex = 0;
  engine::Node* m_rectTopAnchors = nullptr;
  UIEffectSortingLayer* m_effectSortingLayer = nullptr;
};

class LowEffectUIMgr : public Singleton<LowEffectUIMgr> {
 public:
  void PlayUIEffect(uint32_t effectId, std::optional<std::string> source, int32_t direction, bool particleStop,
                    bool forever, bool isOnlyOne);
  void PlayUIEffect(std::string source, int32_t direction, bool particleStop, bool forever, bool isOnlyOne);
  void DestroyUIEffectBySource(std::string source);
};

}  // namespace LumoGame
