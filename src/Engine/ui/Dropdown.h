#pragma once

// A button that opens a list of options and shows the chosen one.
//
// The list is built from a template: a hidden rectangle holding one item, a toggle with a label (and
// optionally an image). Opening copies the template, makes one item per option and puts a clear blocker
// behind it that closes the list when tapped elsewhere.

#include <string>
#include <vector>

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  const std::vector<OptionData>& Options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int Value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  // The hidden list template, and in it the item toggle's label and image.
  void SetTemplate(RectTransform* t);
  void SetItemText(Text* t);
  void SetItemImage(Image* i);
  void SetCaptionText(Text* t);
  void SetCaptionImage(Image* i);
  Signal<int>& OnValueChanged() { return onValueChanged_; }

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.Get() != nullptr; }
  // The open list, for tests and effects.
  Node* List() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& d) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(int v, bool notify);
  Node* MakeBlocker(Node& root, int order);
  void AddItem(Node& itemTemplate, int index, const std::string& labelPath,
               const std::optional<std::string>& imagePath);

  std::vector<OptionData> options_;
  int value_ = 0;
  lumo::Ref<RectTransform> template_;
  lumo::Ref<Text> itemText_, captionText_;
  lumo::Ref<Image> itemImage_, captionImage_;
  lumo::Ref<Node> list_, blocker_;
  Signal<int> onValueChanged_;
};

}  // namespace engine::ui
