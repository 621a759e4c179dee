#pragma once

// Effects that play above every window for their configured life and then vanish, whatever window is open;
// they keep running while the game is paused.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class UIEffectGo;
class UIEffectSortingLayer;

struct TopEffectData {
  std::string source;
  uint32_t effectId = 0;
  UIEffectGo* go = nullptr;
  float endTime = 0;
  float durTime = 0;
};

class TopEffectUI : public UIWindow {
 public:
  static constexpr const char* kName = "TopEffectUI";
  static constexpr int kEffectOrder = 10;
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  bool IsOverlayUI() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

  void PlayUIEffect(uint32_t effectId, const std::string& source);
  bool CheckRepeat(uint32_t effectId, const std::string& source) const;
  const std::vector<TopEffectData>& Effects() const { return m_effectList; }
  // Switches the layer's object. A layer that is still to be shown for the first time stays switched off when
  // the manager shows it.
  void SetLayerActive(bool active);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnVisible() override;

 private:
  std::vector<TopEffectData> m_effectList;
  float m_lastTime = 0;
  bool m_layerActive = true;
  engine::Node* m_rectTopAnchors = nullptr;
  UIEffectSortingLayer* m_effectSortingLayer = nullptr;
};

class TopEffectUIMgr : public Singleton<TopEffectUIMgr> {
 public:
  void PlayUIEffect(uint32_t effectId, const std::string& source = {});
  // Opens the layer (hidden or shown) before anything plays on it.
  void CreateUIWhileNull(bool isActive);
};

}  // namespace LumoGame
