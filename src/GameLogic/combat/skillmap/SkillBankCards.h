#pragma once

// The cards of a skill group's three skills outside battle: a compact clickable card (the catalogue's rows and
// the unlock window's gather row) and a large card with the description (the unlock window).

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace ResDef {
struct GroupSkillBankConfig;
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class SkillShowEnum : int32_t { InitiativeSkill = 1, PassivitySkill = 2, UltimateSkill = 3, Max = 4 };

// The skill (kind 1) or buff (kind 2) of one slot of a group row.
struct BankSkill {
  uint32_t skillID = 0;
  int32_t skillType = 0;
  bool found = false;
};
BankSkill PickBankSkill(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data);

// Shows the icon, name and (when given) description of a skill (kind 1) or buff (kind 2); false, changing
// nothing, when the kind is another or its row is missing.
bool ShowSkillLook(int32_t skillType, uint32_t id, engine::ui::Image& icon, engine::ui::Text& name,
                   engine::ui::Text* desc);

class ItemSkill : public UIEventItem<ItemSkill> {
 public:
  static constexpr const char* kName = "ItemSkill";

  void RefreShow(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data);
  void OnClickItemBtn();

  int32_t skillID = 0;
  int32_t skillType = 1;

 protected:
  void ScriptGenerator() override;

 private:
  const char* m_normalBg = "jntj_frame_moji_01";
  const char* m_superBg = "jntj_frame_moji_02";
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

class ItemBigSkill : public UIEventItem<ItemBigSkill> {
 public:
  static constexpr const char* kName = "ItemBigSkill";

  void RefreShow(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data);

  int32_t skillID = 0;
  int32_t skillType = 1;
  // The random-skill library row behind the background; an ultimate refresh leaves it as it was.
  const ResDef::RandomSkillLibraryConfig* config = nullptr;

 protected:
  void ScriptGenerator() override;

 private:
  const char* m_attackBg = "zd_board_jnbx_skill_02";
  const char* m_defendBg = "zd_board_jnbx_skill_01";
  const char* m_super = "zd_board_jnbx_skill_03";
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

}  // namespace LumoGame
