/*
 * Clears pixels of a cover texture along the pointer's path and measures how much of given
 * rectangles is clear. InitMaskParam stores the settings, makes a working copy of the texture and
 * hooks up the pointer events; these lead to CheckPoint, which erases one round dab. Nothing here
 * checks for completion by itself: the owner calls CheckEraseProgress, which runs the finishing
 * action and hides the cover. Screen points are converted to the parent's local space, then to
 * pixels counted from the cover's centre.
 */
#include "GameLogic/framework/commonui/UIEraseMask.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"

namespace LumoGame {

using engine::Vec2;
using engine::ui::EventType;

void UIEraseMask::InitMaskParam(engine::Node& obj, engine::ui::RectTransform& parentRect, int imgWidth, int imgHight,
                                std::shared_ptr<const engine::Texture> texture, int brushSize, float deviantX,
                                float deviantY, int overRate, std::function<void()> overAction) {
  m_obj = &obj;
  m_deviant = {deviantX, deviantY};
  m_rectTransform = &parentRect;
  m_imgMask = obj.GetComponent<engine::ui::RawImage>();
  copyTexture = std::move(texture);
  m_imgWidth = imgWidth;
  m_imgHeight = imgHight;
  m_brushSize = brushSize;
  m_overRate = overRate;
  m_overAction = std::move(overAction);
  // Needs copyTexture and m_imgMask, so it comes after both are set.
  MakeWorkingTexture();
  auto& trigger = obj.GetOrAddComponent<engine::ui::EventTrigger>();
  using Listener = engine::ui::EventTrigger::Listener;
  trigger.Add(EventType::PointerDown, Listener(this, &UIEraseMask::OnPointerDown));
  trigger.Add(EventType::PointerUp, Listener(this, &UIEraseMask::OnPointerUp));
  trigger.Add(EventType::Drag, Listener(this, &UIEraseMask::OnDrag));
}

void UIEraseMask::MakeWorkingTexture() {
  if (!copyTexture) return;
  // Erasing works on this copy and leaves the given texture whole, so RefreshShow can bring back
  // the full cover.
  m_imgTexture = std::make_shared<engine::Texture>(*copyTexture);
  m_imgTexture->MarkChanged();
  if (m_imgMask) m_imgMask->SetTexture(m_imgTexture);
}

bool UIEraseMask::InImage(int i, int j) const {
  // Pixel (i + w/2, j + h/2) must exist: the upper edges are outside the texture.
  int x = i + m_imgWidth / 2, y = j + m_imgHeight / 2;
  return m_imgTexture && x >= 0 && y >= 0 && x < m_imgTexture->Width() && y < m_imgTexture->Height();
}

void UIEraseMask::CheckPoint(Vec2 screen) {
  if (!m_rectTransform || !m_imgTexture) return;
  Vec2 local;
  if (!m_rectTransform->ScreenPointToLocal(screen, local)) return;
  // From here coordinates count from the cover's centre. For a cover 200 wide, px must lie
  // strictly between -100 and 100, and pixel column x is i + 100.
  float px = local.x - m_deviant.x, py = local.y - m_deviant.y;
  int hw = m_imgWidth / 2, hh = m_imgHeight / 2;
  if (!(-hw < px && px < hw && -hh < py && py < hh)) return;
  int b = m_brushSize, cx = static_cast<int>(px), cy = static_cast<int>(py);
  bool changed = false;
  for (int i = cx - b; i < cx + b; ++i) {
    for (int j = cy - b; j < cy + b; ++j) {
      float dx = static_cast<float>(i) - px, dy = static_cast<float>(j) - py;
      if (dx * dx + dy * dy > static_cast<float>(b * b) || !InImage(i, j)) continue;
      int x = i + hw, y = j + hh;
      engine::Color32 c = m_imgTexture->Pixel(x, y);
      // Clear pixels are skipped, so a pass over an erased place does not mark the texture as
      // changed.
      if (c.a == 0) continue;
      c.a = 0;
      m_imgTexture->SetPixel(x, y, c);
      changed = true;
    }
  }
  if (changed) m_imgTexture->MarkChanged();
}

void UIEraseMask::OnPointerDown(engine::ui::PointerEventData& d) {
  startDraw = true;
  penultPos = d.position;
  CheckPoint(d.position);
}

void UIEraseMask::OnPointerUp(engine::ui::PointerEventData&) { startDraw = twoPoints = false; }

void UIEraseMask::OnDrag(engine::ui::PointerEventData& d) {
  Vec2 point = d.position;
  // The first drag event after a press just records where the stroke starts; there is no segment
  // to draw yet.
  if (!twoPoints || glm::distance(point, lastPos) <= distance) {
    twoPoints = true;
    lastPos = point;
    return;
  }
  CheckPoint(point);
  // One step per 12 pixels, between 1 and 10, which bounds the work of a fast swipe. A move of 30
  // gives n = 2: the start, one point at t = 0.5 weighted 0.25, 0.5 and 0.25 between lastPos,
  // penultPos and point, then the end.
  int n = static_cast<int>(glm::distance(lastPos, point) / radius);
  n = std::clamp(n < 2 ? 1 : n, 1, 10);
  std::vector<Vec2> curve{lastPos};
  for (int k = 1; k < n; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(n);
    curve.push_back(lastPos * (1 - t) * (1 - t) + penultPos * 2.0f * t * (1 - t) + point * t * t);
  }
  curve.push_back(point);
  for (Vec2 p : curve) CheckPoint(p);
  lastPos = point;
  // The point before the end becomes the control point of the next segment, so the stroke bends on
  // smoothly. A segment without a middle point keeps the old one.
  if (curve.size() >= 3) penultPos = curve[curve.size() - 2];
}

int UIEraseMask::CheckRectClean(const engine::Rect& rect) const {
  if (!m_imgTexture) return 0;
  int hw = m_imgWidth / 2, hh = m_imgHeight / 2;
  int left = std::max(static_cast<int>(rect.x - rect.w / 2), -hw);
  int right = std::min(static_cast<int>(rect.x + rect.w / 2), hw);
  int bottom = std::max(static_cast<int>(rect.y - rect.h / 2), -hh);
  int top = std::min(static_cast<int>(rect.y + rect.h / 2), hh);
  // The area is that of the whole rectangle, while the bounds above are clipped to the image, so a
  // part outside the cover counts as not cleared. For a 10 by 10 rectangle, 25 clear pixels give
  // 25; fractions round down.
  int area = static_cast<int>(rect.w * rect.h);
  if (area == 0) return 0;
  int count = 0;
  for (int i = left; i < right; ++i) {
    for (int j = bottom; j < top; ++j) {
      if (InImage(i, j) && m_imgTexture->Pixel(i + hw, j + hh).a == 0) ++count;
    }
  }
  return count * 100 / area;
}

void UIEraseMask::SetCleanRect(std::vector<engine::Rect> cleanRects) {
  m_cleanRects = std::move(cleanRects);
  for (const auto& rect : m_cleanRects) startArea = CheckRectClean(rect);
}

UIEraseMaskStateEnum UIEraseMask::CheckEraseState() const {
  if (!m_obj || !m_obj->ActiveSelf()) return UIEraseMaskStateEnum::Finished;
  for (const auto& rect : m_cleanRects) {
    if (CheckRectClean(rect) > startArea) return UIEraseMaskStateEnum::NotFinished;
  }
  return UIEraseMaskStateEnum::ToBeStarted;
}

// Every rectangle must be strictly above m_overRate percent. The action runs before the cover is
// hidden and needs it active, so later calls do not repeat it until the cover is shown again.
void UIEraseMask::CheckEraseProgress() {
  for (const auto& rect : m_cleanRects) {
    if (CheckRectClean(rect) <= m_overRate) return;
  }
  if (m_obj && m_obj->ActiveSelf() && m_overAction) m_overAction();
  if (m_obj) m_obj->SetActive(false);
}

void UIEraseMask::RefreshShow() {
  MakeWorkingTexture();
  if (m_obj) m_obj->SetActive(true);
}

void UIEraseMask::RefreshOver() {
  if (m_obj) m_obj->SetActive(false);
}

}  // namespace LumoGame
