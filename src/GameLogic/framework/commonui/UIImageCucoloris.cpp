/*
 * Turns an image grey and dark on request and later gives it back its own colour; repeated
 * requests for the same state do nothing.
 */
#include "GameLogic/framework/commonui/UIImageCucoloris.h"

#include "Engine/ui/Image.h"

namespace LumoGame {

UIImageCucoloris::UIImageCucoloris(engine::ui::Image& image) : m_Image(&image) {}

void UIImageCucoloris::ApplyChange(bool cucoloris) {
  engine::ui::Image* image = m_Image.Get();
  if (image == nullptr || !image->GetSprite() || !image->GetSprite()->texture || cucoloris == m_on) return;
  m_on = cucoloris;
  if (const UICucolorisMaterial* mat = GetMat(cucoloris)) {
    // Saved at each switch to the shadow look, so the latest own colour comes back. Alpha stays as
    // it is.
    m_ownColor = image->GetColor();
    image->SetGrey(mat->gray);
    const float k = mat->brightness;
    image->SetColor({m_ownColor.r * k, m_ownColor.g * k, m_ownColor.b * k, m_ownColor.a});
  } else {
    image->SetGrey(false);
    image->SetColor(m_ownColor);
  }
}

}  // namespace LumoGame
