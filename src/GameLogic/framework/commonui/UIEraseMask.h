#pragma once

// A scratch-off cover: a texture over a card whose pixels turn transparent under the player's finger, with the
// cleared share measured over chosen areas. Not a component: the window that owns it creates and drives it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Support/Ref.h"

namespace engine {
class Node;
namespace ui {
class RawImage;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

enum class UIEraseMaskStateEnum : int32_t { None = 0, ToBeStarted = 1, NotFinished = 2, Finished = 3 };

class UIEraseMask : public lumo::Tracked {
 public:
  static constexpr float radius = 12;
  static constexpr float distance = 1;

  // `parentRect` is the rectangle whose local space touches are measured in; (deviantX, deviantY) is the
  // cover's centre in it.
  void InitMaskParam(engine::Node& obj, engine::ui::RectTransform& parentRect, int imgWidth, int imgHight,
                     std::shared_ptr<const engine::Texture> texture, int brushSize, float deviantX, float deviantY,
                     int overRate, std::function<void()> overAction);
  // Rectangles in the same local space, centred on their position.
  void SetCleanRect(std::vector<engine::Rect> cleanRects);
  // A brush of 0 erases nothing.
  void SetBrushSize(int brushSize) { m_brushSize = brushSize; }
  void RefreshShow();
  void RefreshOver();
  UIEraseMaskStateEnum CheckEraseState() const;
  void CheckEraseProgress();
  // Percent of the rectangle's pixels that are clear.
  int CheckRectClean(const engine::Rect& rect) const;
  // Erases under a screen point (pixels, y up).
  void CheckPoint(engine::Vec2 screen);

  void OnPointerDown(engine::ui::PointerEventData& d);
  void OnPointerUp(engine::ui::PointerEventData& d);
  void OnDrag(engine::ui::PointerEventData& d);
  const engine::Texture* WorkingTexture() const { return m_imgTexture.get(); }

 private:
  void MakeWorkingTexture();
  bool InImage(int i, int j) const;

  lumo::Ref<engine::ui::RectTransform> m_rectTransform;
  lumo::Ref<engine::ui::RawImage> m_imgMask;
  std::shared_ptr<engine::Texture> m_imgTexture;
  int m_imgWidth = 0, m_imgHeight = 0, m_brushSize = 0, m_overRate = 0;
  lumo::Ref<engine::Node> m_obj;
  std::vector<engine::Rect> m_cleanRects;
  std::shared_ptr<const engine::Texture> copyTexture;
  bool startDraw = false, twoPoints = false;
  engine::Vec2 lastPos{0, 0}, penultPos{0, 0};
  engine::Vec2 m_deviant{0, 0};
  std::function<void()> m_overAction;
  int startArea = 12;
};

}  // namespace LumoGame
