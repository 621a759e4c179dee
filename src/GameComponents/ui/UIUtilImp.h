#pragma once

// The UI services behind ZUIUitl.

#include "GameBase/ui/ZUIUitl.h"

namespace LumoGame {

class UIUtilImp : public IUIUtil {
 public:
  // TODO(ui): the gradient and outline effects and the sound buttons' click actions come with the UI toolkit's
  // mesh effects and sound buttons (GradientColor, ZavTextOutline, UIButtonSound.AddPlaySoundAction).
  void SetGradientColor(engine::Node*, const engine::Color&, const engine::Color&, const engine::Color&,
                        const engine::Color&, bool, float, float) override {}
  void DisableGradientColor(engine::Node*) override {}
  void SetOutLineColor(engine::Node*, const engine::Color&) override {}
  void SetOutLineComEnable(engine::Node*, bool) override {}
  void RegUIClickSound(UIClickSoundAction) override {}
  // Text input needs no hook outside the web edition.
  void RegWebGlInput(engine::Node*) override {}
  void SetMeshTextContext(engine::Node* object, const std::string& text) override;
  void SetMeshTextColor(engine::Node* object, const engine::Color& color) override;
};

}  // namespace LumoGame
