/*
 * Lets callers that know only IUIUtil restyle texts and register click-sound players without
 * seeing the components involved. It keeps no state of its own, since settings live in the
 * components on the nodes and the players in a list shared by all buttons.
 */
#pragma once

// The UI services behind ZUIUitl.

#include "GameBase/ui/ZUIUitl.h"

namespace LumoGame {

class UIUtilImp : public IUIUtil {
 public:
  void SetGradientColor(engine::Node* rectTran, const engine::Color& colorTop, const engine::Color& colorBottom,
                        const engine::Color& colorLeft, const engine::Color& colorRight, bool splitTextGradient,
                        float gradientOffsetVertical, float gradientOffsetHorizontal) override;
  void DisableGradientColor(engine::Node* rectTran) override;
  void SetOutLineColor(engine::Node* tran, const engine::Color& color) override;
  void SetOutLineComEnable(engine::Node* tran, bool enable) override;
  // Adds to the players already registered and does not replace them.
  void RegUIClickSound(UIClickSoundAction onClick) override;
  // Text input needs no hook outside the web edition.
  void RegWebGlInput(engine::Node*) override {}
  void SetMeshTextContext(engine::Node* object, const std::string& text) override;
  void SetMeshTextColor(engine::Node* object, const engine::Color& color) override;
};

}  // namespace LumoGame
