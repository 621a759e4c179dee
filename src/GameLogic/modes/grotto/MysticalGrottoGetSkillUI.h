#pragma once

// The grotto's skill choice: the skills the grotto offers now, one card each, with a paid re-roll of the whole
// offer. It follows the grotto's skill data while open; closing it ends the first draw of a run.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

// One offered skill: its background by class, stars up to the library's top level, icon, name and description.
class MysticalGrottoItemSkill : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MysticalGrottoItemSkill";

  void Init(uint32_t skillId, int32_t level);
  void RefreshUI();
  void RefreshData(const ResDef::RandomSkillLibraryConfig& row);
  uint32_t SkillID() const { return m_skillID; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowStars(int32_t count, int32_t lit);

  uint32_t m_skillID = 0;
  int32_t m_skillLV = 0;  // 0: the skill is looked up by its id alone
  std::vector<engine::Node*> m_starList;
  const char* m_attackBg = "zd_board_jnbx_skill_02";
  const char* m_defendBg = "zd_board_jnbx_skill_01";
  const char* m_super = "zd_board_jnbx_skill_03";
  const char* m_activeStar = "zd_icon_tar_02";

  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgSkillIcon = nullptr;
  engine::ui::Text* m_textSkillName = nullptr;
  engine::ui::Text* m_textSkillDes = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::Node* m_goRedStar = nullptr;
};

class MysticalGrottoGetSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoGetSkillUI";

  void Init();
  void RefreshUI();

  const std::vector<MysticalGrottoItemSkill*>& Cards() const { return m_itemRandomChestSkillList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override { Init(); }
  void OnDestroy() override;

 private:
  void RefreshPrice();
  void OnClickRandom();

  std::vector<uint32_t> m_data;  // the offered skill ids, in the grotto's order
  int32_t m_canChooseNum = 0;
  std::vector<MysticalGrottoItemSkill*> m_itemRandomChestSkillList;

  engine::Node* m_scrollContent = nullptr;
  engine::ui::Image* m_imgMask = nullptr;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_btnRandom = nullptr;
  engine::ui::Image* m_imgBtnRandom = nullptr;
  engine::ui::Text* m_textSurplusCount = nullptr;
};

}  // namespace LumoGame
