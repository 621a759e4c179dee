/*
 * Declares two windows built on the same pattern: a window keeps its cells in a list, the position
 * of the highlighted one in m_selectIndex and, apart from that, the id of what is in battle now. A
 * cell carries its position and a pointer to its data and hands both out through getters, so a
 * click handler that receives the cell needs no lookup. Position and battle id are separate
 * because highlighting an entry is not the same as sending it to battle. The ShenJi window can
 * also tell whether its battle button is shown, while the skill window deals with a price.
 */
#pragma once

// The god tree's two selection windows and their cells: which of the own unlocked ShenJi goes into god-tree
// battles (free), and which god-tree skill (paid, through the buy tip). The cells mark the highlighted entry and the
// one in battle now.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct SkillBaseConfg;
}  // namespace ResDef

namespace LumoGame {

class FashionStarNode;
class ShenJiData;
class UIActorSkeletonWidget;

class SelectShenJiItem : public UIEventItem<SelectShenJiItem> {
 public:
  static constexpr const char* kName = "SelectShenJiItem";

  void Init(const ShenJiData* shenJiData, int32_t index);
  void SetHeight(bool show);
  void SetBattleNow(bool show);
  bool Highlighted() const;
  bool InBattle() const;
  int32_t GetIndex() const { return m_index; }
  const ShenJiData* GetShenJiData() const { return m_data; }

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_index = 0;
  // Raw and null by default: a cell without an entry returns null from GetShenJiData, and holding
  // the pointer does nothing to keep the entry alive.
  const ShenJiData* m_data = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goBattle = nullptr;
  engine::Node* m_goHeight = nullptr;
};

class SelectSkillItem : public UIEventItem<SelectSkillItem> {
 public:
  static constexpr const char* kName = "SelectSkillItem";

  void Init(uint32_t skillId, int32_t index);
  void SetHeight(bool show);
  void SetBattleNow(bool show);
  bool Highlighted() const;
  bool InBattle() const;
  int32_t GetIndex() const { return m_index; }
  const ResDef::SkillBaseConfg* GetSkillBaseConfg() const { return m_skillcfg; }

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_index = 0;
  // Points at a config row through a forward-declared struct, so code that reads its fields has to
  // include the definition.
  const ResDef::SkillBaseConfg* m_skillcfg = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goBattle = nullptr;
  engine::Node* m_goHeight = nullptr;
};

class GodTreeShenJiSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeShenJiSelectUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void OnClickItem(SelectShenJiItem& item);
  const std::vector<SelectShenJiItem*>& Items() const { return m_selectShenJiItemList; }
  int32_t SelectIndex() const { return m_selectIndex; }
  bool BattleButtonShown() const;
  void OnClickBattleBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void RefreshInfo(const SelectShenJiItem& item);
  SelectShenJiItem* Selected() const;

  // Plain pointers: destroying this list does not destroy the cells.
  std::vector<SelectShenJiItem*> m_selectShenJiItemList;
  // 0 is also the position of the first cell, so it cannot serve as a sign that nothing is chosen.
  // With an empty list it names no cell at all, and the list's size has to be checked before
  // indexing.
  int32_t m_selectIndex = 0;
  // An id, not a position in the list, so it must not be compared with m_selectIndex.
  uint32_t m_battleShenJiId = 0;
  UIActorSkeletonWidget* m_mainActorModel = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemCell = nullptr;
  engine::Node* m_rectModel = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_tfStar = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goBattle = nullptr;
};

class GodTreeSkillSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeSkillSelectUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void OnClickItem(SelectSkillItem& item);
  const std::vector<SelectSkillItem*>& Items() const { return m_selectSkillItemList; }
  int32_t SelectIndex() const { return m_selectIndex; }
  std::string CostText() const;
  void OnClickBattleBtn();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshInfo(const SelectSkillItem& item);
  void ShowPrice();

  std::vector<SelectSkillItem*> m_selectSkillItemList;
  int32_t m_selectIndex = 0;
  uint32_t m_battleSkillId = 0;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemCell = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

}  // namespace LumoGame
