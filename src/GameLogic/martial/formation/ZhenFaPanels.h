/*
 * Declares what the enhance window draws for one formation: a widget for a single volume slot, a
 * helper for the formation's picture, and the two pages that use them. Each page keeps its own
 * formation id and its own picture helper, so nothing drawn on one is shared with the other
 * through these members. Node, image and text pointers start as null and have to be bound before a
 * refresh uses them. The free functions at the end take the node or image to work on as a
 * parameter and keep no state in a class.
 */
#pragma once

// The two pages of the formation enhance window: the enhance page with its six volume slots, and the wake-up page.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameProto/net/Formation.h"
#include "GameProto/res/MartialArt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ItemConfigData;
class UIEffectGo;
class UIEffectSortingLayer;
// The fixed underlying type lets State() be declared without the enumerators; the full definition
// must use int32_t as well, or the two declarations conflict.
enum class ZhenFaSlotState : int32_t;

// One volume slot of the enhance page.
class ZhenFaVolumeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaVolumeItem";

  // Only stores the index and redraws nothing, so the slot has to be set before the refresh that
  // should show it.
  void SetSlot(int32_t slot) { m_slot = slot; }
  void Refresh(uint32_t zhenFaId);
  ZhenFaSlotState State() const;
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickItem();

  int32_t m_slot = 0;
  uint32_t m_zhenFaId = 0;
  engine::Node* m_goContent = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goAdd = nullptr;
  engine::ui::Image* m_imgAddIcon = nullptr;
  engine::ui::Text* m_textStar = nullptr;
  engine::Node* m_goAttr = nullptr;
  engine::ui::Text* m_textAttr = nullptr;
  engine::Node* m_goCanInset = nullptr;
  engine::Node* m_goCanCompose = nullptr;
  engine::Node* m_goNone = nullptr;
  engine::Node* m_goRedPoint = nullptr;
};

// The formation's image: its icon, or at a wake-up level the effect of that level.
class ZhenFaImage {
 public:
  // Takes references, so both nodes must exist at the call. The class holds them as plain
  // pointers, which means they also have to outlive their use here.
  void Bind(engine::ui::Image& icon, engine::Node& effectHolder);
  void Show(const ResDef::ZhenFaBaseConfig& config, const net::CSZhenFaEntry& data, bool bevel);
  // There is no destructor to release the effect, so the owner has to call this explicitly when
  // the picture is no longer needed.
  void Destroy();

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goEffect = nullptr;
  UIEffectGo* m_effectGo = nullptr;
  UIEffectSortingLayer* m_effectSortingLayer = nullptr;
};

class ZhenFaEnhancePanelUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "ZhenFaEnhancePanelUI";
  static constexpr int32_t kSlots = 6;

  void RefreshCurrentChildPage() override;
  ZhenFaVolumeItem* Slot(int32_t slot) const;
  bool MaxShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void RefreshView();
  // Uses m_goVolumeList without a null test, so it may run only after the nodes are bound.
  void ShowVolumeList() { m_goVolumeList->SetActive(true); }
  bool Usable() const;
  void OnClickDecompose();
  void OnClickOneKeyInset();
  void OnClickEnhance();

  uint32_t m_zhenFaId = 0;
  bool m_isPlayAnimation = false;
  // Plain pointers: clearing or destroying the vector doesn't delete the widgets.
  std::vector<ZhenFaVolumeItem*> m_volumeItemList;
  GameTimerPtr m_onceTimer;
  ZhenFaImage m_image;
  engine::Node* m_goVolumeList = nullptr;
  engine::Node* m_goChange = nullptr;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::Node* m_goButtons = nullptr;
  engine::Node* m_btnOneKeyInset = nullptr;
  engine::Node* m_tfOneKeyInsetRedNode = nullptr;
  engine::Node* m_btnEnhance = nullptr;
  engine::Node* m_tfEnhanceRedNode = nullptr;
  engine::Node* m_goTip = nullptr;
  engine::Node* m_goMax = nullptr;
  engine::ui::Text* m_textMaxLv = nullptr;
};

class ZhenFaWakeUpPanelUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "ZhenFaWakeUpPanelUI";

  void RefreshCurrentChildPage() override;
  bool MaxShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void RefreshView();
  void OnClickWakeUp();
  void OnClickMaterial();

  uint32_t m_zhenFaId = 0;
  // A shared_ptr may be held here with ItemConfigData only forward declared, because its deleter
  // is fixed when the pointer is created; a unique_ptr would need the full type wherever the page
  // is destroyed.
  std::shared_ptr<ItemConfigData> m_materialConfig;
  ZhenFaImage m_image;
  engine::Node* m_goChange = nullptr;
  engine::ui::Text* m_textCurLv = nullptr;
  engine::ui::Text* m_textCurAttr = nullptr;
  engine::ui::Text* m_textNextLv = nullptr;
  engine::ui::Text* m_textNextAttr = nullptr;
  engine::Node* m_btnWakeUp = nullptr;
  engine::Node* m_tfWakeUpRedNode = nullptr;
  engine::Node* m_goMaterial = nullptr;
  engine::ui::Image* m_imgMaterialIcon = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::Node* m_goMax = nullptr;
  engine::ui::Text* m_textMaxWakeUp = nullptr;
  engine::ui::Text* m_textMaxAttr = nullptr;
};

// "held/needed" in the colour of enough or short.
std::string ZhenFaCountText(uint32_t held, uint32_t need);
// The item's icon onto the image; false when the item has no configuration.
bool ZhenFaItemIcon(engine::ui::Image& image, uint32_t itemId);
// A red point made under the node, hidden.
void ZhenFaRedNode(UIWindowBase& owner, engine::Node& node);

}  // namespace LumoGame
