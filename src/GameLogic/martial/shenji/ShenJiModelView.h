#pragma once

// The model view of the ShenJi windows: a ShenJi's or a refit's body, standing on its node, scaled by the model
// row's UIScale and a window's scale parameter (a percentage) and moved by its offset parameters.

#include <cstdint>

#include "GameProto/res/Seal.h"

namespace engine {
class Node;
}

namespace LumoGame {

class UIActorWidget;
class UIWindowBase;

class ShenJiModelView {
 public:
  // The window's parameters: scale, x offset and y offset.
  ShenJiModelView(ResDef::ShenJiFuncID scale, ResDef::ShenJiFuncID x, ResDef::ShenJiFuncID y)
      : m_scale(scale), m_x(x), m_y(y) {}

  void Create(UIWindowBase& owner, engine::Node& parent);
  // Hides the view for a model id of 0 or one without a model row.
  void Show(uint32_t modelId);
  UIActorWidget* Widget() const { return m_widget; }
  uint32_t ModelId() const { return m_modelId; }

 private:
  ResDef::ShenJiFuncID m_scale;
  ResDef::ShenJiFuncID m_x;
  ResDef::ShenJiFuncID m_y;
  UIActorWidget* m_widget = nullptr;
  uint32_t m_modelId = 0;
};

}  // namespace LumoGame
