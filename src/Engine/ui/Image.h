#pragma once

// Images: a sprite drawn whole, nine-sliced, tiled or partly filled; and raw images of a whole texture.

#include "Engine/render/Texture.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90 BottomLeft 0, TopLeft 1,
  // TopRight 2, BottomRight 3; radial 180 and 360 Bottom 0, Left 1, Top 2, Right 3.

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type GetType() const { return type_; }
  void SetType(Type t) { Change(type_, t); }
  void SetPreserveAspect(bool v) { Change(preserveAspect_, v); }
  void SetFillCenter(bool v) { Change(fillCenter_, v); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { Change(fillMethod_, m); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { Change(fillAmount_, std::clamp(v, 0.0f, 1.0f)); }
  void SetFillOrigin(int v) { Change(fillOrigin_, v); }
  void SetFillClockwise(bool v) { Change(fillClockwise_, v); }
  // Pixels of the sprite per canvas unit; larger draws borders thinner.
  void SetPixelsPerUnitMultiplier(float v) { Change(pixelsPerUnitMultiplier_, std::max(v, 0.01f)); }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field != value) {
      field = value;
      SetVerticesDirty();
    }
  }
  const Texture* TextureOf() const;
  glm::vec4 Uv() const;
  Vec2 SpriteSize() const;
  engine::Rect DrawRect() const;
  void Simple(UiMesh& mesh, const engine::Rect& r, Color32 color) const;
  void Sliced(UiMesh& mesh, const engine::Rect& r, Color32 color) const;
  void Tiled(UiMesh& mesh, const engine::Rect& r, Color32 color) const;
  void Filled(UiMesh& mesh, const engine::Rect& r, Color32 color) const;
  void Radial(UiMesh& mesh, const engine::Rect& r, Color32 color) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1;
};

// A whole texture, or the part of it that `uvRect` names (x, y, w, h in 0..1, y up).
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const engine::Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const engine::Rect& r);
  void SetNativeSize();

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<Texture> texture_;
  engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
