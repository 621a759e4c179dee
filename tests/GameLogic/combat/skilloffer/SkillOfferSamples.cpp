/*
 * Points the table source at the built content and remakes the config singletons on it, then
 * builds offers for the queue and windows. Each offer is a new object, so a test may alter its
 * own.
 */
#include "SkillOfferSamples.h"

#include <new>

#include "../../FeatureTables.h"
#include "../battle/core/BattleTestSupport.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"

namespace LumoGame::testing {
namespace {

// A table manager made again in place: some keep pointers into their own rows, so none is copied.
template <class T>
void Remake(T& manager) {
  // The new object takes the old one's address, so references from Instance() still hold, but
  // pointers into its former rows do not.
  manager.~T();
  new (&manager) T();
}

}  // namespace

void UseBuiltSkillTables() {
  // Set before the remakes, so that whatever a manager reads from its constructor on comes from
  // this source.
  ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
  Remake(SkillConfigMgr::Instance());
  Remake(BuffConfigMgr::Instance());
  Remake(BootyConfigMgr::Instance());
  Remake(ParamConfigMgr::Instance());
  Remake(LadderPriceCfgMgr::Instance());
  Remake(SkillMapConfigMgr::Instance());
  Remake(SkillMapDataMgr::Instance());
  SkillMapDataMgr::Instance().Init();
  test::TouchSkillAndRewardTables();
}

std::shared_ptr<BattleCore::LevelEventParam> LevelUpOffer(uint32_t gid, std::vector<int32_t> skills) {
  auto offer = std::make_shared<BattleCore::LevelEventParam>();
  offer->GID = gid;
  offer->SkillList = std::move(skills);
  // Counted from the offer's own list, as skills has been moved from: {10, 11, 13} gives 3.
  offer->skillCount = static_cast<int32_t>(offer->SkillList.size());
  // With 2 here the queue opens no window, which the failed delay test relies on.
  offer->canLearnNum = 1;
  return offer;
}

std::shared_ptr<BattleCore::LevelBoxEventParam> BoxOffer(uint32_t gid, std::vector<int32_t> skills) {
  auto offer = std::make_shared<BattleCore::LevelBoxEventParam>();
  offer->GID = gid;
  // Ids go in unchecked, so a test can pass 99, which has no row.
  offer->WillLearnSkillList = std::move(skills);
  return offer;
}

}  // namespace LumoGame::testing
