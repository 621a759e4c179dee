#pragma once

// The hell level's skill pick: the server's offer of random skills, the seconds left from the level's start, the
// re-roll at a price that rises with each re-roll, and the start button that confirms the offer. The battle pauses
// while the window is open.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Currency.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PauseUISkillItem;

class HellLevelLearnSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "HellLevelLearnSkillUI";

  // A new offer: the first pauses the battle and starts the countdown; a re-rolled offer keeps both.
  void Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t rerandCnt);
  void RefreshLeftTime();

  int32_t LeftTime() const { return m_levelTimeLimit; }
  uint32_t Cost() const { return m_cost; }
  ResDef::CurrencyType CostType() const { return m_costType; }
  const std::vector<PauseUISkillItem*>& SkillItems() const { return m_skillItemList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowPrice(int32_t rerandCnt);
  void OnClickStart();
  void OnClickReRandom();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_goCurrency = nullptr;

  uint32_t m_gid = 0;
  int32_t m_levelTimeLimit = 60;
  GameTimerPtr m_leftTimeTimer;
  uint32_t m_cost = 0;
  ResDef::CurrencyType m_costType = ResDef::CurrencyType::CURRENCY_DIAMOND;
  std::vector<PauseUISkillItem*> m_skillItemList;
  bool m_paused = false;
};

}  // namespace LumoGame
