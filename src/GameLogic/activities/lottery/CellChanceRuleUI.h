#pragma once

// The rules window of a wheel event: an introduction tab and a chance tab that lists each cell's first reward
// with its displayed chance. The vault and the treasure hunt differ only in their texts and cells.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipDesItem;
class FireworksTabItem;

enum class CellChanceRuleTab : int32_t { None = 0, TypeIndroduce = 1, TypeChance = 2 };

struct CellChance {
  const net::CSBootyAwardList* rewards = nullptr;
  std::string showRate;
};

class CellChanceRuleUI : public UIWindow {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void SwitchTab(CellChanceRuleTab type);
  size_t ShownLines() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

  virtual ResDef::TextDefine IntroText() const = 0;
  virtual std::vector<CellChance> Cells() const = 0;

 private:
  void FillChances();

  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_scrollChance = nullptr;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  std::map<int32_t, FireworksTabItem*> m_tabDic;
  std::vector<EquipDesItem*> m_proList;
};

}  // namespace LumoGame
