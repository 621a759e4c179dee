/*
 * Declares the notice window and its row widget. Callers hand the buffs to Init and may set a
 * close action, which runs when the window is destroyed. The fill is a static coroutine that works
 * on the window through a Ref, and item_Coro holds its handle while the window needs to be able to
 * stop it.
 */
#pragma once

// The notice of the buffs that the last dig gained, one row each, filled a row at a time.

#include <functional>
#include <optional>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MysticalGrottoCostConfig;
}  // namespace ResDef

namespace LumoGame {

class UIEffectGo;

class MysticalGrottoBuffItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MysticalGrottoBuffItem";

  void Init(const ResDef::MysticalGrottoCostConfig* data);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textgrid = nullptr;
};

class MysticalGrottoBuffTip : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoBuffTip";
  static constexpr float kShortList = 160;
  static constexpr float kLongList = 320;
  // Compared with the number of buffs: from this count on, kLongList replaces kShortList as the
  // height.
  static constexpr size_t kScrollFrom = 6;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  // Taken by value so that the list can be moved into the coroutine, which outlives this call. The
  // config rows themselves are only pointed to and must stay loaded.
  void Init(std::vector<const ResDef::MysticalGrottoCostConfig*> buffs);
  // Replaces an action set earlier; only the last one runs.
  void SetCloseActionCall(std::function<void()> action) { m_CloseActionCall = std::move(action); }
  const std::vector<MysticalGrottoBuffItem*>& Rows() const { return m_rewardItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void StopFill();
  // Static with value parameters, so the coroutine keeps its own Ref and list across its waits
  // instead of relying on an implicit this.
  static engine::Task InitBuffUI(lumo::Ref<MysticalGrottoBuffTip> window,
                                 std::vector<const ResDef::MysticalGrottoCostConfig*> buffs);

  std::vector<MysticalGrottoBuffItem*> m_rewardItem;
  // Empty when no fill was started or after StopFill; a fill that ran to its end leaves its handle
  // here.
  std::optional<GameCoroutine> item_Coro;
  std::function<void()> m_CloseActionCall;
  UIEffectGo* m_bgEffectGO = nullptr;

  engine::Node* m_itemicon = nullptr;
  engine::Node* m_scrollRect = nullptr;
  engine::ui::Image* m_imgViewport = nullptr;
  engine::Node* m_rectRoot = nullptr;
  engine::Node* m_tfBgEffectNode = nullptr;
};

}  // namespace LumoGame
