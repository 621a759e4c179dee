#pragma once

// Feeds the map-sprite shader of the sprite renderer beside it: the rectangles of the renderer's sprite and of a
// mask sprite in texture coordinates, and the mask's texture, so that the shader cuts the sprite by the mask.
// A renderer whose material has another shader is left alone.

#include <memory>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace LumoGame {

class MapSpriteMask : public engine::Component {
 public:
  static constexpr const char* kShaderName = "Zavworks/Map Sprite";

  // Set in the content or by the owner; read again each frame.
  engine::SpritePtr MaskSprite;

  // Pushes both sprites' rectangles and the mask texture to the renderer's own material.
  void RefreshMask();

 protected:
  void Awake() override { RefreshMask(); }
  void Update() override;

 private:
  engine::SpriteRenderer* Renderer();
  engine::Vec4 UvAndSize(const engine::SpritePtr& sprite);

  engine::Vec4 m_defaultVal{0, 0, 1, 1};
  engine::Vec4 m_tmpV4{0, 0, 0, 0};
  engine::SpritePtr m_lastMaskSprite;
  engine::SpritePtr m_lastSprite;
  bool m_needRefresh = false;
  engine::SpriteRenderer* m_cacheSR = nullptr;
  bool m_looked = false;
};

}  // namespace LumoGame
