#pragma once

// Small input components: the click sound, drag forwarding, an invisible hit area and the keyboard holder.

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Support/Ref.h"

namespace engine::ui {
class InputField;
}

namespace LumoGame {

// Plays the UI sound of its click type; the audio system registers the player at start.
class UIButtonSound : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  // A UIButtonSoundType of the audio system; the button click by default.
  int32_t m_clickSound = 2;
  static void AddPlaySoundAction(std::function<void(int32_t)> onClick) {
    s_playSoundAction.push_back(std::move(onClick));
  }
  static void ClearPlaySoundActions() { s_playSoundAction.clear(); }
  void OnPointerClick(engine::ui::PointerEventData&) override;

 private:
  static inline std::vector<std::function<void(int32_t)>> s_playSoundAction;
};

class UIDragListener : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
 public:
  using Action = std::function<void(engine::ui::PointerEventData&)>;
  Action OnBeginDragAction, OnDragAction, OnEndDragAction;
  void OnBeginDrag(engine::ui::PointerEventData& d) override {
    if (OnBeginDragAction) OnBeginDragAction(d);
  }
  void OnDrag(engine::ui::PointerEventData& d) override {
    if (OnDragAction) OnDragAction(d);
  }
  void OnEndDrag(engine::ui::PointerEventData& d) override {
    if (OnEndDragAction) OnEndDragAction(d);
  }
};

// Draws nothing and keeps its rectangle for pointer hits.
class EmptyGraph : public engine::ui::Graphic {
 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh) override { mesh.Clear(); }
};

// Holds the input field of its object; selecting and clicking it do nothing more.
class keyboardClass : public engine::Component {
 public:
  engine::ui::InputField* Input() const { return m_input.Get(); }

 protected:
  void Awake() override;

 private:
  lumo::Ref<engine::ui::InputField> m_input;
};

}  // namespace LumoGame
