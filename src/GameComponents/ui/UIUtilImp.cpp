/*
 * Changes the look of texts on nodes chosen by the caller and forwards click-sound players to the
 * buttons. Each node call looks its component up afresh and does nothing for a null node. Only the
 * gradient setter adds a missing component; the other node calls leave a node without one as it
 * is.
 */
#include "GameComponents/ui/UIUtilImp.h"

#include "Engine/render/TextMesh.h"
#include "Engine/scene/Node.h"
#include "GameComponents/ui/TextMeshEffects.h"
#include "GameComponents/ui/UIButtonSound.h"

namespace LumoGame {

void UIUtilImp::SetGradientColor(engine::Node* rectTran, const engine::Color& colorTop,
                                 const engine::Color& colorBottom, const engine::Color& colorLeft,
                                 const engine::Color& colorRight, bool splitTextGradient, float gradientOffsetVertical,
                                 float gradientOffsetHorizontal) {
  if (rectTran == nullptr) return;
  auto& gradient = rectTran->GetOrAddComponent<GradientColor>();
  // DisableGradientColor leaves the component on the node, so a reused gradient may be switched
  // off and has to be enabled again.
  gradient.SetEnabled(true);
  gradient.SetColors(colorTop, colorBottom, colorLeft, colorRight);
  gradient.SetSplitTextGradient(splitTextGradient);
  // Offsets are clamped to -1 to 1 before they are stored, so 1.5 becomes 1; an unchanged value
  // asks for no new mesh.
  gradient.SetGradientOffsetVertical(gradientOffsetVertical);
  gradient.SetGradientOffsetHorizontal(gradientOffsetHorizontal);
}

void UIUtilImp::DisableGradientColor(engine::Node* rectTran) {
  if (auto* gradient = rectTran ? rectTran->GetComponent<GradientColor>() : nullptr) gradient->SetEnabled(false);
}

void UIUtilImp::SetOutLineColor(engine::Node* tran, const engine::Color& color) {
  if (auto* outline = tran ? tran->GetComponent<ZavTextOutline>() : nullptr) outline->SetOutLineColor(color);
}

void UIUtilImp::SetOutLineComEnable(engine::Node* tran, bool enable) {
  if (auto* outline = tran ? tran->GetComponent<ZavTextOutline>() : nullptr) outline->SetEnabled(enable);
}

// Players add up: registering the same one twice makes each click play twice.
void UIUtilImp::RegUIClickSound(UIClickSoundAction onClick) { UIButtonSound::AddPlaySoundAction(std::move(onClick)); }

void UIUtilImp::SetMeshTextContext(engine::Node* object, const std::string& text) {
  if (auto* mesh = object ? object->GetComponent<engine::TextMesh>() : nullptr) mesh->SetText(text);
}

void UIUtilImp::SetMeshTextColor(engine::Node* object, const engine::Color& color) {
  if (auto* mesh = object ? object->GetComponent<engine::TextMesh>() : nullptr) mesh->SetColor(color);
}

}  // namespace LumoGame
