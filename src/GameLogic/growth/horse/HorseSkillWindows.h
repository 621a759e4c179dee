/*
 * Splits the skill-book chooser into a window that holds the book list and a row widget that shows
 * one book, while the upgrade and result windows each stand alone. The chooser's list asks for a
 * node by index through OnGetItemByIndex, and a row takes its content through UpdateItem. Each
 * window has one public entry that supplies its data: InitData, UpdatePage or InitUI.
 */
#pragma once

// The three small mount skill windows: the skill-book chooser, the upgrade window and the compose result.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/horse/HorseMainUISkillPage.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GoodsInfo;
class RewardItemNew;

class HorseSkillSelectItemUIItem : public UILoopItemWidget {
 public:
  using UILoopItemWidget::UpdateItem;
  // Declaring this overload would hide the base class's UpdateItem functions, so the
  // using-declaration above brings them back.
  void UpdateItem(const GoodsInfo& goods);

 protected:
  void ScriptGenerator() override;

 private:
  void OnSelect();

  uint32_t m_itemID = 0;
  uint32_t m_skillID = 0;
  RewardItemNew* m_icon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  HorseSkillAttrLines m_attrs;
};

class HorseSkillSelectList : public UILoopListViewWidget<HorseSkillSelectItemUIItem> {};

class HorseSkillSelectItemUI : public UIWindow {
 public:
  static constexpr const char* kName = "HorseSkillSelectItemUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void InitData();

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);

  HorseSkillSelectList* m_loopListViewWidget = nullptr;
  engine::Node* m_itemSelectSkill = nullptr;
  engine::Node* m_nilTips = nullptr;
  // Shared ownership keeps each listed book alive while the window holds it, even if the bag drops
  // its entry meanwhile.
  std::vector<std::shared_ptr<GoodsInfo>> m_dataCache;
};

class HorseSkillUpLevelPage : public UIWindow {
 public:
  static constexpr const char* kName = "HorseSkillUpLevelPage";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void UpdatePage(uint32_t skillGid);

 protected:
  void ScriptGenerator() override;

 private:
  void OnUpLevel();

  // The gid names one learnt skill and is the key of HorseDataMgr's skill dictionary; the table id
  // comes from GetSkillID.
  uint32_t m_skillGid = 0;
  RewardItemNew* m_icon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Image* m_imgPriceIcon = nullptr;
  engine::ui::Text* m_textPriceNum = nullptr;
};

// Unlike the other two windows it does not override GetModalType, so the UIWindow setting applies.
class HorseSkillCompoundResultUI : public UIWindow {
 public:
  static constexpr const char* kName = "HorseSkillCompoundResultUI";

  void InitUI(bool isSuccess, uint32_t itemID);

 protected:
  void ScriptGenerator() override;

 private:
  RewardItemNew* m_icon = nullptr;
  engine::ui::Text* m_textSkillName = nullptr;
  engine::ui::Text* m_textSkillQuality = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  HorseSkillAttrLines m_attrs;
};

}  // namespace LumoGame
