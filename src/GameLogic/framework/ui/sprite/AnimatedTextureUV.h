#pragma once

// Plays a texture sheet of tiles on the sprite renderer beside it: tiles left to right, rows top to bottom,
// frame 0 at the top left, at a fixed rate in game time.

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace LumoGame {

class AnimatedTextureUV : public engine::Component {
 public:
  int uvAnimationTileX = 8;
  int uvAnimationTileY = 4;
  int frameMax = 32;
  float framesPerSecond = 10;

  // Shows one tile of the sheet; the same tile again changes nothing.
  void SetIndex(int index);
  int Index() const { return m_index; }
  // The shown tile in texture coordinates (v up): its lower-left corner and its size.
  glm::vec2 Offset() const { return m_offset; }
  glm::vec2 Scale() const { return m_szie; }

 protected:
  void Awake() override;
  void Start() override { Restart(); }
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  void Restart();
  void ShowTile();

  engine::SpriteRenderer* m_renderer = nullptr;
  engine::SpritePtr m_sheet;
  glm::vec2 m_szie{0.125f, 0.25f};
  glm::vec2 m_offset{0, 0};
  int m_index = 0;
  float m_startTime = 0;
};

}  // namespace LumoGame
