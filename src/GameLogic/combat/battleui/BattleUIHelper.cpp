/*
 * Fills in how a random-skill choice looks and works out which skills an automatic pick, a win or
 * a slot display shows. LookOf turns a library row into icon, name and description, and the
 * SetSkillItemInfo overloads write these to the widgets they are given. The picks and slot lists
 * read the player's skills and the config tables, and draw from one shared random source that
 * SetRandomRange can replace. Callers pass an exclusive upper bound, such as a list's size, and
 * use the result as an index.
 */
#include "GameLogic/combat/battleui/BattleUIHelper.h"

#include <algorithm>
#include <random>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::RandomSkillLibraryConfig;

// LookOf treats a value outside these three as a reward.
enum FuncType : uint8_t { kFuncSkill = 1, kFuncSubSkill = 2, kFuncBuff = 3 };
constexpr uint8_t kClasifyAttack = 1;
constexpr uint8_t kClasifySupply = 3;

int32_t DefaultRandomInt(int32_t min, int32_t max) {
  // The range excludes max: 0 and 3 give 0, 1 or 2. An empty range such as 5 and 5 returns min,
  // because the distribution needs a lower bound that is not above its upper one.
  static std::mt19937 engine{std::random_device{}()};
  return max <= min ? min : std::uniform_int_distribution<int32_t>(min, max - 1)(engine);
}

// Being a local static, the source is set up on first use, whatever the order in which other
// statics are built.
BattleUIHelper::RandomRange& Range() {
  static BattleUIHelper::RandomRange range = DefaultRandomInt;
  return range;
}

// What a choice shows: its icon, name and description, or none when its row is missing.
struct ChoiceLook {
  std::string icon;
  std::string name;
  std::string desc;
  bool reward = false;
};

std::optional<ChoiceLook> LookOf(const RandomSkillLibraryConfig& config, bool showRichText) {
  switch (config.FuncType) {
    case kFuncBuff: {
      const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(config.BuffID);
      if (buff == nullptr || buff->buffConfig == nullptr) return std::nullopt;
      return ChoiceLook{buff->buffConfig->BuffIcon, buff->buffConfig->BuffName, buff->buffConfig->BuffDesc};
    }
    case kFuncSubSkill: {
      const ResDef::SubSkillConfg* sub = SkillConfigMgr::Instance().GetSubSkillConfig(config.SkillID);
      if (sub == nullptr) return std::nullopt;
      // Only the icon is filled. SetSubSkillTexts supplies the texts from the library row itself.
      return ChoiceLook{.icon = sub->SkillIcon};
    }
    case kFuncSkill: {
      const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(config.SkillID);
      if (skill == nullptr) return std::nullopt;
      std::string name = skill->SkillName;
      if (showRichText) {
        name =
            G::R(config.IsSuperWeapon == 1 ? ResDef::TextDefine::LabelId21180010 : ResDef::TextDefine::LabelId21180011,
                 skill->SkillName);
      }
      return ChoiceLook{skill->SkillIcon, name, skill->SkillDesc};
    }
    default: {
      const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(config.RewardID));
      if (rows == nullptr || rows->empty()) return std::nullopt;
      // A reward may have several rows; the first one stands for all of them.
      BootyBaseShowData show = BootyHelper::GetBaseShowData(*rows->front());
      return ChoiceLook{show.Icon, show.ItemName, show.Des, true};
    }
  }
}

void SetIcon(engine::ui::Image* image, const ChoiceLook& look) {
  if (image != nullptr && !look.icon.empty()) UICommonCfg::SetSprite(*image, look.icon);
}

}  // namespace

// An empty function restores the default source. A replacement must keep the exclusive upper
// bound, since its results index lists here.
void BattleUIHelper::SetRandomRange(RandomRange range) {
  Range() = range ? std::move(range) : RandomRange(DefaultRandomInt);
}

int32_t BattleUIHelper::RandomInt(int32_t min, int32_t max) { return Range()(min, max); }

// A missing row only skips the sprite here: the icon's object is still shown, unless a reward has no booty rows.
void BattleUIHelper::SetSkillItemInfo(const RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                                      bool showIcon) {
  if (config == nullptr) return;
  std::optional<ChoiceLook> look = LookOf(*config, false);
  // With no look found, a FuncType of 4 leaves the icon's object alone, while a FuncType of 1
  // whose skill row is missing still switches it on. A false showIcon hides nothing; it just
  // leaves the object's state as it is.
  const bool noBooty = !look && config->FuncType > kFuncBuff;
  if (look) SetIcon(imgIcon, *look);
  if (showIcon && imgIcon != nullptr && !noBooty) imgIcon->GetNode().SetActive(true);
}

void BattleUIHelper::SetSkillItemInfo(const RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon) {
  SetSkillItemInfo(config, imgIcon, nullptr, nullptr, false);
}

void BattleUIHelper::SetSkillItemInfo(const RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                                      engine::ui::Text* name, bool showRichText) {
  SetSkillItemInfo(config, imgIcon, name, nullptr, showRichText);
}

void BattleUIHelper::SetSkillItemInfo(const RandomSkillLibraryConfig* config, engine::ui::Image* imgIcon,
                                      engine::ui::Text* name, engine::ui::Text* des, bool showRichText) {
  if (config == nullptr) return;
  std::optional<ChoiceLook> look = LookOf(*config, showRichText);
  // Without a look the widgets keep what they showed. Each widget pointer may be null, which is
  // how the shorter overloads leave out the texts.
  if (!look) return;
  SetIcon(imgIcon, *look);
  // A sub-skill names nothing; its texts stay as they were.
  if (config->FuncType == kFuncSubSkill) return;
  if (name != nullptr) name->SetText(look->name);
  if (des != nullptr) des->SetText(look->desc);
}

void BattleUIHelper::SetSubSkillTexts(const RandomSkillLibraryConfig& config, engine::ui::Text* name,
                                      engine::ui::Text* des) {
  // Other types are ignored, so this can follow SetSkillItemInfo for any row without overwriting
  // its texts.
  if (config.FuncType != kFuncSubSkill) return;
  if (name != nullptr) name->SetText(config.Name);
  if (des != nullptr) des->SetText(config.Desc);
}

int32_t BattleUIHelper::AutoSelectRandomSkillIndex(const std::vector<RandomSkillCard>& skillList) {
  BattleRunData* run = BattleSys::Instance().RunDatas().GetRunData(0);
  // Without run data the player counts as owning nothing.
  return AutoSelectRandomSkillIndex(skillList, run != nullptr ? run->m_skillList : std::vector<uint32_t>{});
}

// Fewer than three cards, or a card without a row met on the way, gives 0. A single attack card
// wins outright. With no attack card, the partner of an owned attack skill is sought before chance
// decides; with several, the owned skills may single one out.
int32_t BattleUIHelper::AutoSelectRandomSkillIndex(const std::vector<RandomSkillCard>& skillList,
                                                   const std::vector<uint32_t>& owned) {
  if (skillList.size() < 3) return 0;
  std::vector<const RandomSkillCard*> attack;
  for (const RandomSkillCard& card : skillList) {
    if (card.cfg == nullptr) return 0;
    if (card.cfg->ClasifyType == kClasifyAttack) attack.push_back(&card);
  }
  if (attack.size() == 1) return attack.front()->m_index;
  if (attack.empty()) {
    // A card that upgrades an owned attack skill's partner is preferred.
    for (const RandomSkillCard& card : skillList) {
      for (uint32_t id : owned) {
        const RandomSkillLibraryConfig* first = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
        if (first == nullptr) return 0;
        if (first->ClasifyType == kClasifyAttack && first->SkillIDVisual == card.cfg->ID) return card.m_index;
      }
    }
    return RandomInt(0, static_cast<int32_t>(skillList.size()));
  }
  // Without owned skills the first attack card is taken, not a random one.
  if (owned.empty()) return attack.front()->m_index;
  const RandomSkillCard* match = nullptr;
  int32_t pairs = 0;
  for (const RandomSkillCard* card : attack) {
    for (uint32_t id : owned) {
      if (static_cast<int32_t>(id) == card->cfg->SkillID) {
        ++pairs;
        match = card;
      }
    }
  }
  // Pairs of card and owned id are counted. Attack cards for skills 11, 12 and 13 with 12 owned
  // give one pair and that card; with 11 and 12 owned there are two pairs, and chance decides
  // among all three cards.
  if (pairs == 1) return match->m_index;
  return attack.at(static_cast<size_t>(RandomInt(0, static_cast<int32_t>(attack.size()))))->m_index;
}

std::vector<SkillItemCfg> BattleUIHelper::GetResultRandomSkillDatas(uint64_t roleId,
                                                                    const std::vector<int32_t>& willLearnSkillList) {
  std::vector<SkillItemCfg> result;
  const LevelLogicVisual& logic = BattleSys::Instance().LogicVisual();
  for (int32_t id : willLearnSkillList) {
    // A win shows the level after the owned one, and a level below 0 counts as 0. With level 2
    // owned and the id listed twice, a skill that is not a supply shows 3 and then 4. The row is
    // looked up before repeats are added, so only level 3 has to exist.
    int32_t level = std::max(logic.GetPlayerSkillLevel(roleId, static_cast<uint32_t>(id)), 0) + 1;
    const RandomSkillLibraryConfig* row =
        SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(id), level);
    if (row == nullptr) continue;
    // Repeated wins of one skill show rising levels; supply skills do not stack.
    if (row->ClasifyType != kClasifySupply) {
      level += static_cast<int32_t>(
          std::count_if(result.begin(), result.end(), [id](const SkillItemCfg& cfg) { return cfg.m_skillID == id; }));
    }
    result.push_back({.m_skillID = id, .m_skillLv = level, .m_index = 0});
  }
  return result;
}

// Fills the slots 0 to maxSkillItemNum - 1 in three passes: the won skills starting at a random
// slot, then the player's library, then the level's supply pool. targetIndex returns the slot of
// the first won skill. The entries stand in the order they were placed, so a caller has to go by
// m_index and not by position.
std::vector<SkillItemCfg> BattleUIHelper::GetOthersSlotData(int32_t& targetIndex, uint64_t roleId,
                                                            const std::vector<int32_t>& willLearnSkillList,
                                                            int32_t maxSkillItemNum, int32_t threeInterval) {
  std::vector<SkillItemCfg> result;
  const int32_t last = maxSkillItemNum - 1;
  targetIndex = RandomInt(0, maxSkillItemNum);
  const LevelLogicVisual& logic = BattleSys::Instance().LogicVisual();
  int32_t slot = targetIndex;
  for (size_t i = 0; i < willLearnSkillList.size(); ++i) {
    const int32_t id = willLearnSkillList[i];
    const int32_t level = std::max(logic.GetPlayerSkillLevel(roleId, static_cast<uint32_t>(id)), 0) + 1;
    if (i > 0 && willLearnSkillList.size() == 3) {
      slot += threeInterval;
      if (slot > last) slot -= last;
    } else if (i > 0) {
      // Any other number of wins steps back one slot at a time and wraps at the start: with 8
      // slots, a target of 0 puts the second win in slot 7.
      slot = slot - 1 < 0 ? last : slot - 1;
    }
    result.push_back({.m_skillID = id, .m_skillLv = level, .m_index = slot});
  }
  // Holds the result by reference, so it also sees entries added by the later passes.
  auto taken = [&result](int32_t s) {
    return std::any_of(result.begin(), result.end(), [s](const SkillItemCfg& cfg) { return cfg.m_index == s; });
  };
  auto has = [&result](int32_t id) {
    return std::any_of(result.begin(), result.end(), [id](const SkillItemCfg& cfg) { return cfg.m_skillID == id; });
  };
  const std::vector<int32_t> library = BattleSys::Instance().LogicVisual().GetPlayerSkillLibraryList(roleId);
  // Library position s belongs to slot s. When a won skill already holds that slot, the library
  // entry is dropped and not moved elsewhere.
  for (int32_t s = 0; s < maxSkillItemNum && s < static_cast<int32_t>(library.size()); ++s) {
    if (taken(s)) continue;
    const int32_t id = library[static_cast<size_t>(s)];
    const int32_t level = std::max(logic.GetPlayerSkillLevel(roleId, static_cast<uint32_t>(id)), 0) + 1;
    const RandomSkillLibraryConfig* row =
        SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(id), level);
    // A skill without a next-level row is skipped, and so is one whose next level is the highest
    // when it is already on show.
    if (row == nullptr || (row->IsMaxLevel == 1 && has(id))) continue;
    result.push_back({.m_skillID = id, .m_skillLv = level, .m_index = s});
  }
  if (static_cast<int32_t>(library.size()) >= maxSkillItemNum) return result;
  const ResDef::LevelBaseConfig* level = BattleSys::Instance().GetCurLevelBaseCfg();
  const auto* pool =
      level != nullptr ? SkillConfigMgr::Instance().GetRandomSkillConfigById(level->RandomSupplySkiilPoolID) : nullptr;
  if (pool == nullptr || pool->empty()) return result;
  for (int32_t s = 0; s < maxSkillItemNum; ++s) {
    if (taken(s)) continue;
    // Each slot draws on its own, so one supply skill can appear several times.
    const auto* row = pool->at(static_cast<size_t>(RandomInt(0, static_cast<int32_t>(pool->size()))));
    result.push_back({.m_skillID = row->RandomSkillLibraryId, .m_skillLv = 1, .m_index = s});
  }
  return result;
}

// Qualities other than 5, 6 and 7 share the default picture.
std::string BattleUIHelper::GetJueJiShowBg(int32_t quality) {
  switch (quality) {
    case 5:
      return "zd_jueji_cheng01";
    case 6:
      return "zd_jueji_hong01";
    case 7:
      return "zd_jueji_cai01";
    default:
      return "zd_jueji_zi01";
  }
}

// Must cover the same qualities as GetJueJiShowBg, so that frame and background match.
std::string BattleUIHelper::GetJueJiShowFrame(int32_t quality) {
  switch (quality) {
    case 5:
      return "zd_jueji_cheng02";
    case 6:
      return "zd_jueji_hong02";
    case 7:
      return "zd_jueji_cai02";
    default:
      return "zd_jueji_zi02";
  }
}

}  // namespace LumoGame
