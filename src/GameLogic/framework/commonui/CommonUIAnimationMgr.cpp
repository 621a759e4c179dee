/*
 * Moves items from an offset start to their laid-out place, one step a frame in a coroutine per
 * item. The manager wraps each node in an item widget, gives it start, end and a number counted
 * from 1, and gets that number back through CallBack. In sequence mode the number tells whether a
 * batch is through and the next may start; the number of the item added last ends the run, clears
 * the list and calls the owner. SetAnimationData must come before the items are added, as its
 * distance and limit are applied at that point.
 */
#include "GameLogic/framework/commonui/CommonUIAnimationMgr.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/CoroutineMgr.h"

namespace LumoGame {

// ---- CommonUIAnimationItem ----

void CommonUIAnimationItem::SetValue(float origin_x, float origin_y, float origin_z, float end_x, float end_y,
                                     float end_z, bool isLastOne, lumo::Callback<void(int32_t)> action, int32_t index) {
  m_rectTransform = gameObject();
  m_origin_x = origin_x;
  m_origin_y = origin_y;
  m_origin_z = origin_z;
  m_end_x = end_x;
  m_end_y = end_y;
  m_end_z = end_z;
  m_isLastOne = isLastOne;
  m_call = std::move(action);
  m_index = index;
  // The node jumps to its start at once, so it already waits there before its animation is
  // started.
  if (auto* node = m_rectTransform.Get()) {
    node->GetTransform().SetLocalPosition({origin_x, origin_y, origin_z});
  }
}

void CommonUIAnimationItem::StartAnimation() {
  m_move = true;
  auto& host = CoroutineMgr::Instance().GetDefaultBehaviour(nullptr);
  CoroutineMgr::Instance().StartCoroutine(host, "PlayAniomation", PlayAniomation(this));
}

// Static and holding a Ref instead of this, because the item can be destroyed while the coroutine
// waits for the next frame; it is checked again on every pass.
engine::Task CommonUIAnimationItem::PlayAniomation(lumo::Ref<CommonUIAnimationItem> self) {
  float factor = 0.5f;
  while (true) {
    CommonUIAnimationItem* item = self.Get();
    if (item == nullptr || item->IsDestroyed()) co_return;
    // The share of the remaining way covered per frame falls from 0.46 through 0.424 towards 0.1,
    // so the slide starts fast and eases out.
    factor += (0.1f - factor) * 0.1f;
    if (!item->Step(factor)) co_return;
    co_await engine::NextFrame();
  }
}

bool CommonUIAnimationItem::Step(float factor) {
  engine::Node* node = m_rectTransform.Get();
  if (!m_move || node == nullptr) return false;
  engine::Transform& trans = node->GetTransform();
  const engine::Vec3 end{m_end_x, m_end_y, m_end_z};
  const engine::Vec3 origin{m_origin_x, m_origin_y, m_origin_z};
  engine::Vec3 pos = trans.LocalPosition();
  pos += (end - pos) * std::clamp(factor, 0.0f, 1.0f);
  trans.SetLocalPosition(pos);
  float left = glm::distance(pos, end);
  // Ordinary items report early, with under 12% of the way left, so the next batch overlaps this
  // one. For a slide of 680 that is below 81.6, reached on the fifth step. The item marked last
  // waits until it is within 0.5 of its end.
  if (left < 0.12f * glm::distance(origin, end) && !m_isLastOne) Report();
  if (left < 0.5f) {
    if (m_isLastOne) Report();
    m_move = false;
  }
  return m_move;
}

// Calls the callback once, dropping it first: the manager may start others or clear its list from inside.
void CommonUIAnimationItem::Report() {
  if (!m_call) return;
  auto call = std::exchange(m_call, {});
  call(m_index);
}

// ---- CommonUIAnimationMgr ----

namespace {

// The node's local position as its rectangle lays it out; null without a rectangle.
std::optional<engine::Vec3> LaidOutPosition(engine::Node* node) {
  if (node == nullptr || engine::ui::RectTransform::PartsOf(*node) == nullptr) return std::nullopt;
  engine::ui::RectTransform::Of(*node).GetRect();  // brings a pending layout into the transform
  return node->GetTransform().LocalPosition();
}

}  // namespace

CommonUIAnimationMgr::CommonUIAnimationMgr(UIWindowBase* uiWindow, std::function<void()> callAction)
    : m_uiWindow(uiWindow), m_callAction(std::move(callAction)) {}

void CommonUIAnimationMgr::SetAnimationData(float distance, bool isSequence, int32_t singeLimitNum, int32_t LimitNum) {
  m_Distance = distance;
  m_isSortAnimation = isSequence;
  m_singeLimitNum = singeLimitNum;
  m_LimitNum = LimitNum;
}

// The start lies opposite to the movement: an item sliding left begins m_Distance to the right of
// its place.
engine::Vec3 CommonUIAnimationMgr::SetPosByType(engine::Node* templateGo, UIANIMATIONTYPE type) const {
  std::optional<engine::Vec3> laidOut = LaidOutPosition(templateGo);
  if (!laidOut) return {0, 0, 0};
  engine::Vec3 pos = *laidOut;
  switch (type) {
    case UIANIMATIONTYPE::ANIMAT_TOLEFT:
      pos.x += m_Distance;
      break;
    case UIANIMATIONTYPE::ANIMAT_TORIGHT:
      pos.x -= m_Distance;
      break;
    case UIANIMATIONTYPE::ANIMAT_TODOWN:
      pos.y += m_Distance;
      break;
    case UIANIMATIONTYPE::ANIMAT_TOUP:
      pos.y -= m_Distance;
      break;
    case UIANIMATIONTYPE::ANIMAT_NONE:
      break;
  }
  return pos;
}

void CommonUIAnimationMgr::SetAnimatioinItem(engine::Node* templateGo, engine::Transform*, UIANIMATIONTYPE type,
                                             bool islastOne) {
  if (templateGo == nullptr || m_uiWindow == nullptr) return;
  // With the default limit of 0, nothing is added.
  if (animationList.size() >= static_cast<size_t>(std::max(m_LimitNum, 0))) return;
  auto* item = m_uiWindow->CreateWidget<CommonUIAnimationItem>(templateGo, true);
  if (item == nullptr) return;
  animationList.emplace_back(item);
  // The end must be read before SetValue moves the node away from its laid-out place.
  std::optional<engine::Vec3> end = LaidOutPosition(templateGo);
  if (!end) return;
  engine::Vec3 start = SetPosByType(templateGo, type);
  item->SetValue(start.x, start.y, start.z, end->x, end->y, end->z, islastOne,
                 lumo::Callback<void(int32_t)>(this, &CommonUIAnimationMgr::CallBack),
                 static_cast<int32_t>(animationList.size()));
}

void CommonUIAnimationMgr::StartAnimation() {
  // The first batch counts as started, so its last item is number 1 * m_singeLimitNum.
  curIndexTime = 1;
  if (m_isSortAnimation) {
    StartSortAnimation(0);
    return;
  }
  auto items = animationList;  // a report may clear the list
  for (auto& ref : items) {
    if (Alive(ref.Get())) ref->StartAnimation();
  }
}

void CommonUIAnimationMgr::StartSortAnimation(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(animationList.size()) || m_singeLimitNum <= 0) return;
  // The batch is copied out so that a report clearing animationList cannot disturb the loop.
  std::vector<lumo::Ref<CommonUIAnimationItem>> batch;
  for (int32_t i = index; i < index + m_singeLimitNum && i < static_cast<int32_t>(animationList.size()); ++i) {
    batch.push_back(animationList[i]);
  }
  for (auto& ref : batch) {
    if (Alive(ref.Get())) ref->StartAnimation();
  }
}

void CommonUIAnimationMgr::CallBack(int32_t index) {
  if (index != static_cast<int32_t>(animationList.size()) && curIndexTime < m_LimitNum) {
    // Item numbers start at 1 and list positions at 0, so the number of a batch's last item is
    // also the position where the next begins. With five items in batches of two, report 2 starts
    // positions 2 and 3, report 4 starts position 4, and report 5 ends the run.
    if (m_isSortAnimation && index == curIndexTime * m_singeLimitNum) {
      ++curIndexTime;
      StartSortAnimation(index);
    }
    return;
  }
  // Cleared before the callback, so that the owner can add a new set of items from inside it.
  ClearItems();
  if (m_callAction) m_callAction();
}

}  // namespace LumoGame
