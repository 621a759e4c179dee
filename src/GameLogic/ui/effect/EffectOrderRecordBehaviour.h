#pragma once

// Effects whose renderers are re-sorted for a window or a battle scene: the layer and order each enabled
// renderer had when the effect woke, so that sorting code can put them back; and the mask-aware drawing of
// particles shown inside masked panels.

#include <vector>

#include "Engine/render/Renderer.h"
#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace LumoGame {

struct EffectSoringInfo {
  lumo::Ref<engine::Renderer> Renderer;
  int OriginalLayerID = 0;
  int OriginalOrder = 0;
};

class EffectOrderRecordBehaviour : public engine::Component {
 public:
  std::vector<EffectSoringInfo> OriginalSoringInfos;

  // Puts every recorded renderer that still exists back to its first layer and order.
  void RestoreOrders();

 protected:
  void Awake() override;
};

// Our renderers have no shader variants: a renderer is mask-aware when it is cut to the masks above it, which
// is what switching to the "UI Effect Mask" variant gives. On waking, the effect's active renderers are handed
// to the mask clipping, keeping their render queues.
class UIParticleMaskBehaviour : public engine::Component {
 public:
  static constexpr const char* MaskShaderSuffixName = "UI Effect Mask";
  size_t MaskedRendererCount() const { return m_masked; }

 protected:
  void Awake() override;

 private:
  size_t m_masked = 0;
};

}  // namespace LumoGame
