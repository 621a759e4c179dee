#pragma once

// Slides a window's item objects into the places the window laid them out at, from one side, all together or one
// batch after another, and reports when the item added last has arrived.
//
//   m_anim = std::make_unique<CommonUIAnimationMgr>(this, nullptr);
//   m_anim->SetAnimationData(680, true, 1, 12);
//   for (auto* card : cards) m_anim->SetAnimatioinItem(card, nullptr, UIANIMATIONTYPE::ANIMAT_TORIGHT, false);
//   m_anim->StartAnimation();

#include <functional>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace LumoGame {

enum class UIANIMATIONTYPE : int32_t {
  ANIMAT_TOLEFT = 0,
  ANIMAT_TORIGHT = 1,
  ANIMAT_TODOWN = 2,
  ANIMAT_TOUP = 3,
  ANIMAT_NONE = 4,
};

// One sliding item: a widget on an existing object of the window.
class CommonUIAnimationItem : public UIWindowWidget {
 public:
  void SetValue(float origin_x, float origin_y, float origin_z, float end_x, float end_y, float end_z, bool isLastOne,
                lumo::Callback<void(int32_t)> action, int32_t index);
  void StartAnimation();
  bool IsMoving() const { return m_move; }
  int32_t Index() const { return m_index; }

 private:
  static engine::Task PlayAniomation(lumo::Ref<CommonUIAnimationItem> self);
  // One step of the slide; false when it has ended.
  bool Step(float factor);
  void Report();

  lumo::Ref<engine::Node> m_rectTransform;
  float m_origin_x = 0, m_origin_y = 0, m_origin_z = 0;
  float m_end_x = 0, m_end_y = 0, m_end_z = 0;
  bool m_isLastOne = false;
  lumo::Callback<void(int32_t)> m_call;
  int32_t m_index = 0;
  bool m_move = false;
};

// Its items' reports are skipped once the manager is gone.
class CommonUIAnimationMgr : public lumo::Tracked {
 public:
  CommonUIAnimationMgr(UIWindowBase* uiWindow, std::function<void()> callAction);

  void SetAnimationData(float distance, bool isSequence, int32_t singeLimitNum, int32_t LimitNum);
  void SetAnimatioinItem(engine::Node* templateGo, engine::Transform* childParent, UIANIMATIONTYPE type,
                         bool islastOne);
  void StartAnimation();
  void CallBack(int32_t index);
  void ClearItems() { animationList.clear(); }
  engine::Vec3 SetPosByType(engine::Node* templateGo, UIANIMATIONTYPE type) const;
  size_t ItemCount() const { return animationList.size(); }

 private:
  void StartSortAnimation(int32_t index);
  static bool Alive(CommonUIAnimationItem* item) { return item != nullptr && !item->IsDestroyed(); }

  UIWindowBase* m_uiWindow;
  std::function<void()> m_callAction;
  std::vector<lumo::Ref<CommonUIAnimationItem>> animationList;
  float m_Distance = 0;
  bool m_isSortAnimation = false;
  int32_t m_singeLimitNum = 1;
  int32_t m_LimitNum = 0;
  int32_t curIndexTime = 0;
};

}  // namespace LumoGame
