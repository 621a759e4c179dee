#pragma once

// Shared work of the battle windows that deal with random skills: filling a choice's icon, name and description,
// the automatic level-up choice, the skills won from a box, the turntable's slots and the ultimate banner's
// sprites by quality.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameLogic/combat/battleui/SkillItemCfg.h"

namespace ResDef {
struct RandomSkillLibraryConfig;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A level-up card as the automatic choice reads it: its library row (null when missing) and its own index.
struct RandomSkillCard {
  const ResDef::RandomSkillLibraryConfig* cfg = nullptr;
  int32_t m_index = 0;
};

class BattleUIHelper {
 public:
  // A uniform integer in [min, max): the engine's random range. Tests replace it; an empty one restores it.
  using RandomRange = std::function<int32_t(int32_t min, int32_t max)>;
  static void SetRandomRange(RandomRange range);
  static int32_t RandomInt(int32_t min, int32_t max);

  static void SetSkillItemInfo(const ResDef::RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                               bool showIcon);
  static void SetSkillItemInfo(const ResDef::RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon);
  static void SetSkillItemInfo(const ResDef::RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                               engine::ui::Text* name, bool showRichText);
  static void SetSkillItemInfo(const ResDef::RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                               engine::ui::Text* name, engine::ui::Text* des, bool showRichText);
  // A sub-skill's look names nothing: a card that shows one takes its library row's own name and description.
  static void SetSubSkillTexts(const ResDef::RandomSkillLibraryConfig& config, engine::ui::Text* name,
                               engine::ui::Text* des);

  // The card to choose when the player lets a level-up choice time out. `owned` is the own run's skill list.
  static int32_t AutoSelectRandomSkillIndex(const std::vector<RandomSkillCard>& skillList);
  static int32_t AutoSelectRandomSkillIndex(const std::vector<RandomSkillCard>& skillList,
                                            const std::vector<uint32_t>& owned);

  // The skills won from a box with the levels they reach, in the order won.
  static std::vector<SkillItemCfg> GetResultRandomSkillDatas(uint64_t roleId,
                                                             const std::vector<int32_t>& willLearnSkillList);
  // The turntable's slots: the won skills from the slot the wheel stops on, then the player's library, then
  // supply skills. `targetIndex` is the stop slot.
  static std::vector<SkillItemCfg> GetOthersSlotData(int32_t& targetIndex, uint64_t roleId,
                                                     const std::vector<int32_t>& willLearnSkillList,
                                                     int32_t maxSkillItemNum = 16, int32_t threeInterval = 5);

  static std::string GetJueJiShowBg(int32_t quality);
  static std::string GetJueJiShowFrame(int32_t quality);
};

}  // namespace LumoGame
