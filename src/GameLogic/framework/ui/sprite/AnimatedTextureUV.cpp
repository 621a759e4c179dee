#include "GameLogic/framework/ui/sprite/AnimatedTextureUV.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

void AnimatedTextureUV::Awake() {
  m_renderer = GetNode().GetComponent<engine::SpriteRenderer>();
  if (m_renderer != nullptr) m_sheet = m_renderer->GetSprite();
  // A sheet needs at least one tile each way.
  uvAnimationTileX = std::max(1, uvAnimationTileX);
  uvAnimationTileY = std::max(1, uvAnimationTileY);
  m_szie = {1.0f / static_cast<float>(uvAnimationTileX), 1.0f / static_cast<float>(uvAnimationTileY)};
  // The first tile shows from the start, not the whole sheet.
  m_offset = {0, 1 - m_szie.y};
  ShowTile();
}

void AnimatedTextureUV::Restart() {
  SetIndex(0);
  m_startTime = static_cast<float>(engine::Time::TimeSinceStart());
}

void AnimatedTextureUV::Update() {
  if (frameMax <= 0) return;
  const float elapsed = static_cast<float>(engine::Time::TimeSinceStart()) - m_startTime;
  SetIndex(static_cast<int>(std::floor(elapsed * framesPerSecond)) % frameMax);
}

void AnimatedTextureUV::SetIndex(int index) {
  if (index == m_index) return;
  m_index = index;
  const int tilesX = std::max(1, uvAnimationTileX);
  const int column = index % tilesX, row = index / tilesX;
  m_offset = {static_cast<float>(column) * m_szie.x, 1 - m_szie.y - static_cast<float>(row) * m_szie.y};
  ShowTile();
}

// The renderer draws the tile as a sprite cut from the sheet's region.
void AnimatedTextureUV::ShowTile() {
  if (m_renderer == nullptr || !m_sheet) return;
  auto tile = std::make_shared<engine::Sprite>(*m_sheet);
  const engine::RectI& sheet = m_sheet->region;
  const float w = static_cast<float>(sheet.w) * m_szie.x, h = static_cast<float>(sheet.h) * m_szie.y;
  // Texture pixels run y down, so the row counts from the top.
  const float top = (1 - m_offset.y - m_szie.y) * static_cast<float>(sheet.h);
  tile->region = {sheet.x + static_cast<int>(std::lround(m_offset.x * static_cast<float>(sheet.w))),
                  sheet.y + static_cast<int>(std::lround(top)), static_cast<int>(std::lround(w)),
                  static_cast<int>(std::lround(h))};
  tile->border = {0, 0, 0, 0};
  m_renderer->SetSprite(std::move(tile));
}

}  // namespace LumoGame
