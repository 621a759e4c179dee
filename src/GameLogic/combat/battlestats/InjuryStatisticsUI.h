#pragma once

// The damage the player's own character dealt in the running battle: the random skills learnt during the run with
// each one's share, the two equipped move skills, and the pets. Everything is read once, when the window opens.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct RandomSkillLibraryConfig;
}

namespace BattleCore {
class SkillDamageCache;
}

namespace LumoGame {

// A learnt random skill: icon, name and its share of all learnt skills' damage.
class InjuryStatisticsUISkillItem : public UIWindowWidget {
 public:
  void Init(const ResDef::RandomSkillLibraryConfig* row, uint64_t damage, uint64_t damageTotal);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
};

// A move skill or a pet with its damage.
class InjuryStatisticsUIOtherItem : public UIWindowWidget {
 public:
  void InitJueJi(uint32_t skillId, uint64_t damage);
  void InitChongWu(uint32_t petId, uint64_t damage);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goJueJi = nullptr;
  engine::ui::Image* m_imgJueJiIcon = nullptr;
  engine::Node* m_goChongWu = nullptr;
  engine::ui::Image* m_imgChongWuQuality = nullptr;
  engine::ui::Image* m_imgChongWuIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

// What the window shows, gathered from the battle kernel's damage records of one player.
struct InjuryStatistics {
  struct SkillRow {
    const ResDef::RandomSkillLibraryConfig* row = nullptr;
    uint64_t damage = 0;
  };
  struct OtherRow {
    uint32_t id = 0;
    uint64_t damage = 0;
  };
  bool hasSkillDamage = false;    // the actor keeps random-skill damage at all
  std::vector<SkillRow> skills;   // the attack skills among the learnt ones, in learning order
  uint64_t skillTotal = 0;        // of every learnt skill, shown or not
  std::vector<OtherRow> jueJi;    // the equipped move skills
  std::vector<OtherRow> chongWu;  // the pets

  // The learnt skills' rows and total: each skill counts its first damage record, and its library row at the
  // level the battle reports.
  static void SumSkills(InjuryStatistics& stats, const std::vector<uint32_t>& learnt,
                        const std::vector<BattleCore::SkillDamageCache>& caches,
                        const std::function<int32_t(uint32_t)>& levelOf);
  static InjuryStatistics Of(class GameActor& actor);
};

class InjuryStatisticsUI : public UIWindow {
 public:
  static constexpr const char* kName = "InjuryStatisticsUI";

  // A kernel total kept in units of the global parameter RecordMaxDamage, rebuilt without overflow.
  static uint64_t TotalDamage(const BattleCore::SkillDamageCache& cache);
  static uint64_t TotalDamage(const BattleCore::SkillDamageCache& cache, int32_t unit);

  void ShowStatistics(const InjuryStatistics& stats);
  const std::vector<InjuryStatisticsUISkillItem*>& SkillRows() const { return m_zhuDongList; }
  const std::vector<InjuryStatisticsUIOtherItem*>& JueJiRows() const { return m_jueJiList; }
  const std::vector<InjuryStatisticsUIOtherItem*>& ChongWuRows() const { return m_chongWuList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::vector<InjuryStatisticsUISkillItem*> m_zhuDongList;
  std::vector<InjuryStatisticsUIOtherItem*> m_jueJiList;
  std::vector<InjuryStatisticsUIOtherItem*> m_chongWuList;
  engine::Node* m_rectInfoPanel = nullptr;
  engine::Node* m_rectZhuDong = nullptr;
  engine::Node* m_rectJueJi = nullptr;
  engine::Node* m_rectChongWu = nullptr;
  engine::Node* m_itemSkillItem = nullptr;
  engine::Node* m_itemOtherItem = nullptr;
};

}  // namespace LumoGame
