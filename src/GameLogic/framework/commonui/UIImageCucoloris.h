#pragma once

// Switches an image between its own look and the shared shadow look (cells of the grotto map that are still in
// the dark). Not a component: the owner keeps one per image.

#include "Engine/render/Color.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

// The shadow look: the image in grey, darkened to this share of its colour.
struct UICucolorisMaterial {
  bool gray = true;
  float brightness = 0.35f;
};

class UIImageCucoloris {
 public:
  explicit UIImageCucoloris(engine::ui::Image& image);

  // Only an image that draws a texture changes.
  void ApplyChange(bool cucoloris);
  static const UICucolorisMaterial* GetMat(bool cucoloris) { return cucoloris ? &CucolorisMat() : nullptr; }
  static const UICucolorisMaterial& CucolorisMat() { return _CucolorisMat; }
  bool IsOn() const { return m_on; }

 private:
  lumo::Ref<engine::ui::Image> m_Image;
  bool m_on = false;
  engine::Color m_ownColor{1, 1, 1, 1};
  static constexpr UICucolorisMaterial _CucolorisMat{};
};

}  // namespace LumoGame
