/*
 * Compares the mask and the renderer's sprite with the last ones seen on each update, and pushes
 * rectangles and texture to the material only when one of them has changed.
 */
#include "GameLogic/framework/ui/sprite/MapSpriteMask.h"

#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

// The flag records that the lookup ran, not that it succeeded, so a node without a renderer is
// searched once and not on every frame.
engine::SpriteRenderer* MapSpriteMask::Renderer() {
  if (!m_looked) {
    m_cacheSR = GetNode().GetComponent<engine::SpriteRenderer>();
    m_looked = true;
  }
  return m_cacheSR;
}

// The sprite's rectangle as (x0, y0, width, height) in texture coordinates; the whole texture without a sprite.
engine::Vec4 MapSpriteMask::UvAndSize(const engine::SpritePtr& sprite) {
  if (!sprite) return m_defaultVal;
  const glm::vec4 uv = sprite->UvRect();
  // The source holds two corners, so (0.25, 0.5, 0.75, 1) becomes origin (0.25, 0.5) and size
  // (0.5, 0.5).
  m_tmpV4 = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
  return m_tmpV4;
}

void MapSpriteMask::RefreshMask() {
  engine::SpriteRenderer* renderer = Renderer();
  if (renderer == nullptr || !renderer->SharedMaterial()) return;
  // Tested on the shared material, before the renderer's own instance is asked for.
  if (renderer->SharedMaterial()->ShaderName() != kShaderName) return;
  engine::Material& material = renderer->MaterialInstance();
  material.SetVector("_SpriteUVAndWH", UvAndSize(renderer->GetSprite()));
  material.SetVector("_MaskUVAndWH", UvAndSize(MaskSprite));
  material.SetTexture("_MaskTex", MaskSprite && MaskSprite->texture ? MaskSprite->texture : engine::Texture::White());
}

void MapSpriteMask::Update() {
  engine::SpriteRenderer* renderer = Renderer();
  if (MaskSprite != m_lastMaskSprite) {
    m_lastMaskSprite = MaskSprite;
    m_needRefresh = true;
  }
  // One refresh pushes both sprites, so a sprite change also settles a pending mask change.
  if (renderer != nullptr && renderer->GetSprite() != m_lastSprite) {
    m_lastSprite = renderer->GetSprite();
    m_needRefresh = false;
    RefreshMask();
  } else if (m_needRefresh) {
    m_needRefresh = false;
    RefreshMask();
  }
}

}  // namespace LumoGame
