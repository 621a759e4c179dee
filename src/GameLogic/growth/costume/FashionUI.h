/*
 * Declares the full-screen wardrobe window and the tab cell it lists. A tab decides its own
 * selected state by comparing the type it is handed with the type it stores. The window keeps the
 * lists of tabs and costume cells, and next to them the current tab type, the chosen costume and
 * the weapon and cloth ids for the model.
 */
#pragma once

// The wardrobe: the player's clothes and weapon costumes by tab, the player dressed in the chosen one (optionally
// in its matching set), the way to the fate bonds and the currency bar.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FashionItem;
class UIActorWidget;

class FashionTap : public SwitchTabItem {
 public:
  void ShowTap(FashionType fType);
  // Selects and deselects in one call: a tab holding ClothFashionType turns on for that type and
  // off for another, so the same type can be passed to all tabs in turn.
  void OnClick(FashionType fType) { SetState(fType == m_fashionType); }
  void ShowRedNode(bool state) { SetRedNote(state); }
  FashionType Type() const { return m_fashionType; }

 private:
  // Until another type is stored here, the tab matches only FashionTypeNone.
  FashionType m_fashionType = FashionType::FashionTypeNone;
};

class FashionUI : public UIWindowTpl<FashionUI> {
 public:
  static constexpr const char* kName = "FashionUI";

  bool IsFullScreen() const override { return true; }

  // Opens the wardrobe with the wait indicator.
  static void Open();
  void Init();
  void Show();
  void ShowChooseFashion(FashionType fashionType);
  void ShowModel();
  void ShowModelNode(bool isShow);
  void ClickChooseFashion(FashionItem& cell);
  void RefreshTapState(FashionType fashionType);
  size_t TapCount() const { return m_fashionTaps.size(); }
  // Hands out the window's own list by reference, so a caller must not keep it beyond the window's
  // life.
  const std::vector<FashionItem*>& Cells() const { return m_chooseFashionItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FitScreen();
  bool Listed(const FashionInfo& info) const;
  void PlaceCells();
  void RefreshTapRed();
  void RefreshYuanFenBtn();
  void ShowDressedModel();
  bool ShowSetModel(uint32_t fashionId);
  void OnClickTaoZhuang();
  void OnClickClose();
  void OnClickYuanFen();
  void OnActive(uint32_t fashionId);
  void OnWear(uint32_t fashionId);
  void OnUnWear(uint32_t fashionId);

  std::vector<FashionTap*> m_fashionTaps;
  std::vector<FashionItem*> m_chooseFashionItems;
  UIActorWidget* m_mainActorModel = nullptr;
  // Read-only through this pointer, and null while nothing has been chosen.
  const FashionInfo* m_chooseModelInfo = nullptr;
  uint32_t m_chooseModelWeaponId = 0;
  uint32_t m_chooseModelClothId = 0;
  bool m_isShowTaoZhuang = false;
  FashionType m_curType = FashionType::ClothFashionType;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_goModelNode = nullptr;
  engine::Node* m_btnYuanFen = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::ui::Text* m_textTaoZhuang = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

}  // namespace LumoGame
