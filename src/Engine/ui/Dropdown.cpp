/*
 * Opens and closes an option list and keeps the chosen index in step with the caption. Show clones
 * the template, finds the item in the copy by its name path, and has AddItem clone that item once
 * per option; each item's listener calls Set and then Hide. Whether the list is open is read from
 * list_ alone, so Show fills it and Hide empties it. Set stores the value and refreshes the
 * caption before it tells listeners.
 */
#include "Engine/ui/Dropdown.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {
namespace {

// The path from `ancestor` down to `node` ("" when they are the same, no path when not related).
std::optional<std::string> RelativePath(const Node& ancestor, const Node& node) {
  std::string path;
  // Climbs from the node and puts each name in front, stopping before the ancestor's own name is
  // added. For a label under Item under List, with List as ancestor, the path grows from "Label"
  // to "Item/Label".
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n == &ancestor) {
      return path;
    }
    path = path.empty() ? n->Name() : n->Name() + "/" + path;
  }
  return std::nullopt;
}

// Added to the order the dropdown's canvas sorts with: at order 5 the list gets 30005 and its
// blocker 30004.
constexpr int kListOrderAbove = 30000;

}  // namespace

void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(template_);
  map.Remap(itemText_);
  map.Remap(captionText_);
  map.Remap(itemImage_);
  map.Remap(captionImage_);
  // An open list belongs to the dropdown that was copied. If the copy kept these references it
  // would count as expanded, and its Hide would destroy the other's list.
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) {
    options_.push_back({t, nullptr});
  }
  RefreshShownValue();
}

// Returns the value to 0 without telling the value listeners.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* t) {
  template_ = lumo::Ref<RectTransform>(t);
  if (t != nullptr) {
    t->GetNode().SetActive(false);
  }
}

void Dropdown::SetItemText(Text* t) { itemText_ = lumo::Ref<Text>(t); }
void Dropdown::SetItemImage(Image* i) { itemImage_ = lumo::Ref<Image>(i); }

void Dropdown::SetCaptionText(Text* t) {
  captionText_ = lumo::Ref<Text>(t);
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
  captionImage_ = lumo::Ref<Image>(i);
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; with none, the value is 0.
  v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) {
    return;
  }
  // Stored and shown before the signal fires, so a listener that reads the dropdown sees the new
  // choice.
  value_ = v;
  RefreshShownValue();
  if (notify) {
    onValueChanged_.Invoke(value_);
  }
}

void Dropdown::RefreshShownValue() {
  const OptionData* option = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
  if (Text* caption = captionText_.Get()) {
    caption->SetText(option != nullptr ? option->text : "");
  }
  if (Image* image = captionImage_.Get()) {
    image->SetSprite(option != nullptr ? option->image : nullptr);
    // An option without an image switches the caption image off rather than leaving it on with no
    // sprite.
    image->SetEnabled(option != nullptr && option->image != nullptr);
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) {
    IsExpanded() ? Hide() : Show();
  }
}

// Sits under the root canvas and is stretched over it, so that taps anywhere outside the list
// reach it. The clear image is what gives the button something to hit.
Node* Dropdown::MakeBlocker(Node& root, int order) {
  Node& blocker = GetWorld().CreateNode("Blocker", &root.GetTransform());
  RectTransform::Of(blocker).Stretch();
  auto& canvas = blocker.AddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(order);
  auto& image = blocker.AddComponent<Image>();
  image.SetColor(colors::Clear);
  auto& button = blocker.AddComponent<Button>();
  button.SetTransition(Selectable::Transition::None);
  button.OnClick().AddListener({this, [this] { Hide(); }});
  return &blocker;
}

void Dropdown::Show() {
  RectTransform* tpl = template_.Get();
  Text* label = itemText_.Get();
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (IsExpanded() || options_.empty() || tpl == nullptr || canvas == nullptr) {
    if (tpl == nullptr || canvas == nullptr) {
      Log::Error("Dropdown: no list template, or not under a canvas");
    }
    return;
  }
  Node* itemNode = label != nullptr ? &label->GetNode() : nullptr;
  // The item is the nearest node with a toggle, from the label upwards. The climb can pass beyond
  // the template, and then RelativePath finds no path and Show gives up before creating anything.
  while (itemNode != nullptr && itemNode->GetComponent<Toggle>() == nullptr) {
    itemNode = itemNode->Parent();
  }
  std::optional<std::string> itemPath = itemNode ? RelativePath(tpl->GetNode(), *itemNode) : std::nullopt;
  if (!itemPath) {
    Log::Error("Dropdown: the item label is not in a toggle inside the template");
    return;
  }
  // Taken from the sorting canvas, because a nested canvas that does not override sorting draws
  // with another canvas's order, not its own.
  int order = canvas->SortingCanvas().SortingOrder() + kListOrderAbove;
  blocker_ = lumo::Ref<Node>(MakeBlocker(canvas->RootCanvas().GetNode(), order - 1));
  Node& list =
      GetWorld().Clone(tpl->GetNode(), tpl->GetNode().Parent() ? &tpl->GetNode().Parent()->GetTransform() : nullptr);
  list.SetName("Dropdown List");
  auto& listCanvas = list.GetOrAddComponent<Canvas>();
  listCanvas.SetOverrideSorting(true);
  listCanvas.SetSortingOrder(order);
  list.SetActive(true);
  list_ = lumo::Ref<Node>(&list);
  Node* item = list.Find(*itemPath);
  // There is a path here for certain, as itemNode was found by climbing from the label. It is
  // empty when toggle and label share a node.
  std::string labelPath = *RelativePath(*itemNode, label->GetNode());
  std::optional<std::string> imagePath;
  if (Image* image = itemImage_.Get()) {
    imagePath = RelativePath(*itemNode, image->GetNode());
  }
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    AddItem(*item, i, labelPath, imagePath);
  }
  // The copy's own item served only as the pattern for the clones, so it is hidden once they are
  // made.
  item->SetActive(false);
}

void Dropdown::AddItem(Node& itemTemplate, int index, const std::string& labelPath,
                       const std::optional<std::string>& imagePath) {
  Node* parent = itemTemplate.Parent();
  Node& item = GetWorld().Clone(itemTemplate, &parent->GetTransform());
  item.SetName("Item " + std::to_string(index) + ": " + options_[static_cast<size_t>(index)].text);
  item.SetActive(true);
  const OptionData& option = options_[static_cast<size_t>(index)];
  // An empty path stands for the item itself.
  if (Node* labelNode = labelPath.empty() ? &item : item.Find(labelPath)) {
    if (auto* text = labelNode->GetComponent<Text>()) {
      text->SetText(option.text);
    }
  }
  if (imagePath) {
    if (Node* imageNode = imagePath->empty() ? &item : item.Find(*imagePath)) {
      if (auto* image = imageNode->GetComponent<Image>()) {
        image->SetSprite(option.image);
        image->SetEnabled(option.image != nullptr);
      }
    }
  }
  // Without a layout group, items stack downwards from where the template item stands.
  if (!parent->GetComponent<LayoutGroup>()) {
    RectTransform& rect = RectTransform::Of(item);
    Vec2 p = RectTransform::Of(itemTemplate).AnchoredPosition();
    // With the template item at y -20 and items 40 high, index 2 lands at -20 - 80 = -100.
    rect.SetAnchoredPosition({p.x, p.y - rect.Size().y * static_cast<float>(index)});
  }
  auto& toggle = *item.GetComponent<Toggle>();
  // The choice is held in value_, not by a toggle group. The state is set before the listener is
  // added, so building the list picks nothing.
  toggle.SetGroup(nullptr);
  toggle.SetIsOnWithoutNotify(index == value_);
  toggle.OnValueChanged().RemoveAllListeners();
  // The toggle's new state is ignored: tapping the item already chosen turns its toggle off, Set
  // finds no change, and the list still closes.
  toggle.OnValueChanged().AddListener({this, [this, index](bool) {
                                         SetValue(index);
                                         Hide();
                                       }});
}

// Does nothing when closed. Resetting both references makes IsExpanded false at once.
void Dropdown::Hide() {
  if (Node* list = list_.Get()) {
    GetWorld().Destroy(*list);
  }
  if (Node* blocker = blocker_.Get()) {
    GetWorld().Destroy(*blocker);
  }
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker hangs under the root canvas, not under the dropdown, so it has to be removed
  // explicitly when the dropdown goes away.
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
