#pragma once

// The fireworks lottery's rules and odds: two tabs, the rules text and the list of the board's rewards with
// their displayed chances.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class EquipDesItem;

enum class FireworksChanceUIType : int32_t { None = 0, TypeIndroduce = 1, TypeChance = 2 };

// The tab of the lottery's two secondary windows.
class FireworksTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "FireworksTabItem";
};

class FireworksChanceUI : public UIWindow {
 public:
  static constexpr const char* kName = "FireworksChanceUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void SwitchTo(FireworksChanceUIType type);
  size_t ShownLines() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void FillChances();

  engine::Node* m_scrollChance = nullptr;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
  std::vector<FireworksTabItem*> m_tabItems;
  std::map<int32_t, FireworksTabItem*> m_tabDic;
  std::vector<EquipDesItem*> m_proList;
};

}  // namespace LumoGame
