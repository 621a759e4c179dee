/*
 * Holds two independent layouts. One spreads all children, active or not, evenly round a circle.
 * The other stacks the active children by name along one axis, fits its own rectangle to their
 * total length and remembers each child with its length, which a later update compares to decide
 * on a new layout.
 */
#include "GameLogic/framework/ui/widget/CircleLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <locale>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"

namespace LumoGame {

using engine::ui::RectTransform;

void CircleLayoutGroup::Reposition() {
  auto& children = GetNode().GetTransform().Children();
  if (m_radius < 1 || children.empty()) return;
  float s = m_direction == Direction::Right ? -1.0f : 1.0f;
  float n = static_cast<float>(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    // With four children, radius 100, no rotation and Right, child 1 gets -90 degrees and lands at
    // (100, 0), a quarter turn clockwise from child 0 at (0, 100).
    float radians = glm::radians(s * (360.0f / n * static_cast<float>(i) + m_rotate));
    float r = static_cast<float>(m_radius);
    // (0, r) turned about z.
    children[i]->SetLocalPosition({-r * std::sin(radians), r * std::cos(radians), 0});
  }
}

namespace {

// With anchors and pivot both at the top left, an anchored position is the offset between the two
// top left corners, so lengths can simply be summed.
void TopLeft(RectTransform& rect) {
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
}

}  // namespace

float UISimpleSorting::Length(RectTransform& rect) const { return m_Horizontal ? rect.Size().x : rect.Size().y; }

void UISimpleSorting::ForceSorting() {
  auto* own = GetNode().GetComponent<RectTransform>();
  if (own == nullptr) return;
  TopLeft(*own);
  m_rectTransforms.clear();
  m_rectTransLengthList.clear();
  std::vector<RectTransform*> children;
  for (engine::Transform* child : GetNode().GetTransform().Children()) {
    if (child->GetNode().ActiveSelf()) children.push_back(&RectTransform::Of(child->GetNode()));
  }
  // A facet is valid while a locale that holds it lives: the sort keeps this one, not a temporary.
  const std::locale locale;
  const auto& collate = std::use_facet<std::collate<char>>(locale);
  // Names are compared by the rules of the global locale, and the stable sort leaves children of
  // equal name in their sibling order.
  std::stable_sort(children.begin(), children.end(), [&](RectTransform* a, RectTransform* b) {
    const std::string& x = a->GetNode().Name();
    const std::string& y = b->GetNode().Name();
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
  });
  float sum = 0;
  for (RectTransform* child : children) {
    TopLeft(*child);
    // A column grows towards negative y: heights 30, 50 and 20 are placed at 0, -30 and -80 and
    // give a total of 100.
    child->SetAnchoredPosition(m_Horizontal ? engine::Vec2(sum, 0) : engine::Vec2(0, -sum));
    float length = Length(*child);
    m_rectTransforms.emplace_back(child);
    m_rectTransLengthList.push_back(length);
    sum += length;
  }
  engine::Vec2 size = own->Size();
  own->SetSizeDelta(m_Horizontal ? engine::Vec2(sum, size.y) : engine::Vec2(size.x, sum));
}

void UISimpleSorting::UpdateSorting() {
  for (size_t i = 0; i < m_rectTransforms.size(); ++i) {
    RectTransform* rect = m_rectTransforms[i].Get();
    if (rect == nullptr) {
      ForceSorting();
      return;
    }
    if (Length(*rect) != m_rectTransLengthList[i]) ForceSorting();
  }
}

}  // namespace LumoGame
