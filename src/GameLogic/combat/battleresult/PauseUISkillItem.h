#pragma once

// One learned random skill in the pause window: quality frame, icon, name, stars or the red star of a super
// weapon, and the button that opens the skill's details.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct RandomSkillLibraryConfig;
}

namespace LumoGame {

class PauseUISkillItem : public UIEventItem<PauseUISkillItem> {
 public:
  static constexpr const char* kName = "PauseUISkillItem";

  void Init(uint32_t skillID);
  // Shows what a pick of an offered skill teaches: the level above the one held in the battle, or the held level
  // when that is the top one.
  void InitOffered(uint32_t skillID);
  // Shows a library row: stars or the super weapon's red star, icon and name; without a row the item hides.
  void ShowRow(const ResDef::RandomSkillLibraryConfig* config);
  void SetResetState();
  void RefreshData(const ResDef::RandomSkillLibraryConfig& config);
  void OnClickInfoBtn();

  uint32_t SkillId() const { return skillId; }
  uint32_t SkillType() const { return skilltype; }
  size_t StarCount() const { return m_starList.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void ShowStars(int32_t count);

  uint32_t skillId = 0;
  uint32_t skilltype = 1;
  std::vector<engine::Node*> m_starList;
  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_goSkillItem = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goRedStar = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
};

}  // namespace LumoGame
