#pragma once

// Effects whose renderers are re-sorted for a window or a battle scene: the layer and order each enabled
// renderer had when the effect woke, so that sorting code can put them back; and the mask-aware drawing of
// particles shown inside masked panels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Renderer.h"
#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace ZavGame {
class ShaderAsset;
}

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

// Switches the particle materials of an effect shown inside masked panels to their mask-aware variants: the
// shader named after the material's own with " UI Effect Mask" appended, where the content has one. A renderer
// keeps its render queue. The renderers are also handed to the mask clipping, which cuts them to the masks.
class UIParticleMaskBehaviour : public engine::Component {
 public:
  static constexpr const char* MaskShaderSuffixName = "UI Effect Mask";
  size_t MaskedRendererCount() const { return m_masked; }
  // The mask variant of a shader; looked up once by name, missing variants included.
  static std::shared_ptr<ZavGame::ShaderAsset> GetNewShader(const std::string& shaderName);

 protected:
  void Awake() override;

 private:
  static bool SwitchToMaskShader(engine::Renderer& renderer);
  static inline std::map<std::string, std::shared_ptr<ZavGame::ShaderAsset>> EffectShaderMap;
  size_t m_masked = 0;
};

// Holds a render queue for the content to read; it changes nothing when started or each frame.
class SetRenderQueue : public engine::Component {
 public:
  int mRendererQueue = 3000;
  lumo::Ref<engine::Renderer> mRd;
};

}  // namespace LumoGame
