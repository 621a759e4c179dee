#pragma once

// Cuts effects and models shown inside masked UI panels to the panels. Renderers are not clipped by the UI's
// masks, so an effect that lies under masks is registered once; from then on the intersection of the masks'
// world rectangles is written to its renderers whenever the effect moves, is shown or hidden.
//
// It polls: every late frame for new entries, and at most twenty times a second for all of them.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/Singleton.h"
#include "Support/Ref.h"

namespace engine {
class Node;
class Renderer;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace LumoGame {

// xMin, yMin, xMax, yMax in world coordinates.
using ClipRect4 = std::array<float, 4>;

struct UIClipEffectBufferData {
  int64_t Guid = 0;
  lumo::Ref<engine::Node> Go;
  std::vector<lumo::Ref<engine::ui::RectTransform>> MaskTrfList;
  std::vector<lumo::Ref<engine::Renderer>> RendererArr;
  ClipRect4 LastClipRect{0, 0, 0, 0};
  engine::Vec3 LastPos{0, 0, 0};
  bool LastActive = false;
  int ForceframeRefreshCnt = 1;

  // Switches the clip test off on the renderers.
  void ResetRenderData();
};

class UIClipEffectMgr : public Singleton<UIClipEffectMgr>, public lumo::Tracked {
 public:
  static constexpr float kFullPassSeconds = 0.05f;

  UIClipEffectMgr();

  void CheckClipEffect(engine::Node* effectGo);
  void RmvScrollRect(engine::Node* effectGo);
  static ClipRect4 CalcClipRect(const std::vector<lumo::Ref<engine::ui::RectTransform>>& maskTrfList);
  void DoClipEffect(UIClipEffectBufferData* bufferData, bool forceRefresh = false);
  void CheckAllEffect();
  void CheckFrameEffect();
  void UpdateTime();
  void StartTimer();

  bool IsRegistered(const engine::Node& effectGo) const { return m_dicEffectDatas.contains(effectGo.InstanceId()); }
  size_t Count() const { return m_dicEffectDatas.size(); }

 private:
  std::unique_ptr<UIClipEffectBufferData> CreateNewData(engine::Node& effectGo);
  static void WriteClip(engine::Renderer& renderer, const ClipRect4& rect);

  std::map<int64_t, std::unique_ptr<UIClipEffectBufferData>> m_dicEffectDatas;
  std::vector<UIClipEffectBufferData*> m_frameEffectDatas;
  float m_lastTime = 0;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
