/*
 * Declares a page that owns the choice of form and cells that each remember one skill of it. The
 * page pushes a param and the form into the cells on a full redraw; after that the cells follow
 * events by themselves.
 */
#pragma once

// Tab 1 of the form window: a cell per skill position of the chosen form, with its level, description, cost and
// level-up button, or the star that opens it.

#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/growth/bianshen/BianShenPageBase.h"
#include "GameLogic/growth/bianshen/BianShenSkillParam.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BianShenSkillItem : public UIEventItem<BianShenSkillItem> {
 public:
  void Init(const BianShenSkillParam& param, const BianShenInfo* info);
  void RefreshRed();
  void RefreshLvUpRed() { RefreshRed(); }
  const BianShenSkillParam& Param() const { return m_param; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // The amounts are ignored; the dot is worked out again from the player's data.
  void OnGold(uint32_t oldVal, uint32_t newVal) { RefreshRed(); }
  void OnClickCell();
  void OnClickLevelUp();

  BianShenSkillParam m_param;
  // False until Init has run with a form; red dot and clicks check it, since a default param has
  // position 0, which is no skill.
  bool m_hasParam = false;
  // Borrowed from the page, which finds it in the player's data; each Init replaces it.
  const BianShenInfo* m_bianShenInfo = nullptr;
  engine::Node* m_hlayName = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::Node* m_goNotMaxLv = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::Node* m_goMaxLv = nullptr;
  engine::Node* m_tfRedLevelUp = nullptr;
  engine::ui::Text* m_textNeedStarLv = nullptr;
};

class BianShenSkillPageUI : public BianShenPageBase {
 public:
  static constexpr const char* kName = "BianShenSkillPageUI";
  const std::vector<BianShenSkillItem*>& Items() const { return m_bianShenSkillItems; }

 protected:
  void ScriptGenerator() override;
  void RefreshPage() override;
  // Gold affects nothing but the red dots here, and the cells listen for it themselves, so the
  // whole page need not be redrawn.
  bool RefreshesOnGold() const override { return false; }

 private:
  std::vector<BianShenSkillItem*> m_bianShenSkillItems;
  engine::Node* m_rectSkillItem = nullptr;
};

}  // namespace LumoGame
