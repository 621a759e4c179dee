#pragma once

// The looks an image can be switched to without a texture of its own: grey, and cut to a circle. The looks
// are shared "materials" keyed by their flags; an image takes the one of its flags in the late update after a
// change. The circle is cut in the image's mesh, so it follows the image's size.

#include <cstdint>
#include <map>

#include "Engine/ui/Graphic.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

// One shared look.
struct UIImageMaterial {
  bool gray = false;
  bool circle = false;
};

class UIImageEffect : public engine::ui::BaseMeshEffect {
 public:
  static constexpr const char* GRAY_KEYWORD_NAME = "GRAY_ON";
  static constexpr const char* CIRCLE_PARAM_NAME = "_IsCircle";
  // Segments of the circle's outline.
  static constexpr int kCircleSegments = 48;

  bool IsGray() const { return m_gray; }
  void SetIsGray(bool gray);
  bool IsCircle() const { return m_circle; }
  void SetIsCircle(bool circle);
  bool Dirty() const { return m_dirty; }
  void SetDirty(bool dirty) { m_dirty = dirty; }

  static int32_t GetMatKey(bool isGray, bool isCircle) { return (isGray ? 10 : 0) + (isCircle ? 1 : 0); }
  // Null for the plain look.
  static const UIImageMaterial* GetMat(bool isGray, bool isCircle);

  void ModifyMesh(engine::ui::UiMesh& mesh) override;

 protected:
  void Awake() override { m_dirty = true; }
  void LateUpdate() override;

 private:
  static void InitMat();
  void ApplyChange();
  engine::ui::Image* Img();

  bool m_gray = false;
  bool m_circle = false;
  bool m_dirty = false;
  bool m_debugRefresh = false;
  engine::ui::Image* m_cacheImg = nullptr;
  bool m_imgLooked = false;
  static inline bool m_inited = false;
  static inline std::map<int32_t, UIImageMaterial> m_dicMats;
};

// The grey look alone, for images that the content marks.
class UIImageGray : public engine::Component {
 public:
  bool Gray() const { return m_gray; }
  void SetGray(bool gray);
  bool Dirty() const { return m_dirty; }
  static const UIImageMaterial& GrayMat() { return _GrayMat; }
  static const UIImageMaterial* GetMat(bool gray) { return gray ? &GrayMat() : nullptr; }

 protected:
  void Awake() override { m_dirty = true; }
  void LateUpdate() override;

 private:
  bool m_gray = false;
  bool m_dirty = false;
  engine::ui::Image* m_cacheImg = nullptr;
  // The one grey look of every marked image.
  static constexpr UIImageMaterial _GrayMat{true, false};
};

}  // namespace LumoGame
