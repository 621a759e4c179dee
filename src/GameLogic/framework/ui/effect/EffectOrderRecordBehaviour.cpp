/*
 * Records and restores the sorting of an effect's renderers, and moves particle renderers to
 * mask-aware shaders. Both components do their work in Awake, so they cover the renderers found
 * below the node at that moment. The mask component then registers its node with UIClipEffectMgr,
 * which does the actual cutting. Shader lookups go through one static cache shared by all
 * instances.
 */
#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/effect/UIClipEffectMgr.h"
#include "Support/Format.h"

namespace LumoGame {

void EffectOrderRecordBehaviour::Awake() {
  OriginalSoringInfos.clear();
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
    // Disabled renderers are not recorded, so RestoreOrders leaves them as they are even if they
    // were enabled and re-sorted later.
    if (!renderer->Enabled()) continue;
    OriginalSoringInfos.push_back({renderer, renderer->SortingLayerId(), renderer->SortingOrder()});
  }
}

void EffectOrderRecordBehaviour::RestoreOrders() {
  for (auto& info : OriginalSoringInfos) {
    if (!info.Renderer) continue;
    info.Renderer->SetSortingLayerId(info.OriginalLayerID);
    info.Renderer->SetSortingOrder(info.OriginalOrder);
  }
}

std::shared_ptr<ZavGame::ShaderAsset> UIParticleMaskBehaviour::GetNewShader(const std::string& shaderName) {
  auto found = EffectShaderMap.find(shaderName);
  // A null entry counts as found, so a variant that was missing at the first request is not
  // searched for again.
  if (found != EffectShaderMap.end()) return found->second;
  auto shader = ZResources::FindShader(shaderName);
  EffectShaderMap.emplace(shaderName, shader);
  return shader;
}

bool UIParticleMaskBehaviour::SwitchToMaskShader(engine::Renderer& renderer) {
  const auto& material = renderer.SharedMaterial();
  if (!material || material->ShaderName().empty()) return false;
  const std::string& name = material->ShaderName();
  // Already switched. Without this test a second pass would append the suffix twice and look for a
  // shader of that name.
  if (name.ends_with(MaskShaderSuffixName)) return true;
  const int queue = renderer.RenderQueue();
  // A material using "Glow" asks for "Glow UI Effect Mask"; if there is none, the renderer keeps
  // its material.
  const std::string maskName = lumo::Format("{0} {1}", name, MaskShaderSuffixName);
  if (!GetNewShader(maskName)) return false;
  // The renderer's own material takes the variant; particle materials carry no properties of their own here.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(maskName));
  // The queue was read before the swap and is written back after it, so the new material does not
  // change the drawing order.
  renderer.SetRenderQueue(queue);
  return true;
}

void UIParticleMaskBehaviour::Awake() {
  m_masked = 0;
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>()) {
    if (!renderer->Enabled()) continue;
    // The result is not needed: a renderer without a variant is counted as well, and the effect is
    // still registered for clipping.
    SwitchToMaskShader(*renderer);
    ++m_masked;
  }
  if (m_masked > 0) UIClipEffectMgr::Instance().CheckClipEffect(&GetNode());
}

}  // namespace LumoGame
