/*
 * Relays UI requests on nodes to the `IUIUtil` installed in the inherited `m_imp`, so callers
 * depend on neither the toolkit nor its components. Every method is a void command that does
 * nothing without an implementation, and the caller gets no sign of it. Arguments are passed on
 * unchecked, which leaves null nodes and nodes lacking the expected component to the
 * implementation.
 */
#pragma once

// The UI services that the logic reaches without naming the UI toolkit: text gradients and outlines, text-mesh
// text and colour, the click sound of sound buttons and the text-input hook of web builds.

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/render/Color.h"
#include "ZavProtoBase/BLogger.h"

namespace engine {
// Nodes are only passed by pointer here, so the full type is not needed.
class Node;
}

namespace LumoGame {

// Called with the sound-button kind of every clicked sound button.
using UIClickSoundAction = std::function<void(int32_t)>;

// All methods are pure, so an implementation must supply the whole set, even where a platform has
// no use for a call such as `RegWebGlInput`.
class IUIUtil {
 public:
  virtual ~IUIUtil() = default;
  virtual void SetGradientColor(engine::Node* rectTran, const engine::Color& colorTop, const engine::Color& colorBottom,
                                const engine::Color& colorLeft, const engine::Color& colorRight, bool splitTextGradient,
                                float gradientOffsetVertical, float gradientOffsetHorizontal) = 0;
  virtual void DisableGradientColor(engine::Node* rectTran) = 0;
  virtual void SetOutLineColor(engine::Node* tran, const engine::Color& color) = 0;
  virtual void SetOutLineComEnable(engine::Node* tran, bool enable) = 0;
  virtual void RegUIClickSound(UIClickSoundAction onClick) = 0;
  virtual void RegWebGlInput(engine::Node* object) = 0;
  virtual void SetMeshTextContext(engine::Node* object, const std::string& text) = 0;
  virtual void SetMeshTextColor(engine::Node* object, const engine::Color& color) = 0;
};

class ZUIUitl : public BaseClsTemplate<IUIUtil> {
 public:
  // The order of the four colours is top, bottom, left, right; they share one type, so swapped
  // arguments would still compile.
  static void SetGradientColor(engine::Node* rectTran, const engine::Color& colorTop, const engine::Color& colorBottom,
                               const engine::Color& colorLeft, const engine::Color& colorRight, bool splitTextGradient,
                               float gradientOffsetVertical, float gradientOffsetHorizontal) {
    if (m_imp) {
      m_imp->SetGradientColor(rectTran, colorTop, colorBottom, colorLeft, colorRight, splitTextGradient,
                              gradientOffsetVertical, gradientOffsetHorizontal);
    }
  }
  static void DisableGradientColor(engine::Node* rectTran) {
    if (m_imp) m_imp->DisableGradientColor(rectTran);
  }
  static void SetOutLineColor(engine::Node* tran, const engine::Color& color) {
    if (m_imp) m_imp->SetOutLineColor(tran, color);
  }
  static void SetOutLineComEnable(engine::Node* tran, bool enable) {
    if (m_imp) m_imp->SetOutLineComEnable(tran, enable);
  }
  // Must run after the implementation is installed: an earlier handler is destroyed at the end of
  // the call and is not registered later, so clicks would never reach it.
  static void RegUIClickSound(UIClickSoundAction onClick) {
    if (m_imp) m_imp->RegUIClickSound(std::move(onClick));
  }
  static void RegWebGlInput(engine::Node* object) {
    if (m_imp) m_imp->RegWebGlInput(object);
  }
  static void SetMeshTextContext(engine::Node* object, const std::string& text) {
    if (m_imp) m_imp->SetMeshTextContext(object, text);
  }
  static void SetMeshTextColor(engine::Node* object, const engine::Color& color) {
    if (m_imp) m_imp->SetMeshTextColor(object, color);
  }
};

}  // namespace LumoGame
