// The wing: levelling inside a stage, the break into the next stage, awakening, and wearing it. Each request is
// checked against the client's wing tables; a change replies, then pushes the wing and the bag.

#include "GameProto/net/Wing.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// The wing has a level, a stage and an awakening level, each with its own table whose rows add
// attributes. LevelUp stops at the end of the current stage, StageUp opens the next one, and
// AwakeUp depends only on the wing's level and the price. Each of them checks its conditions first
// and pays last, so a refusal for a condition costs nothing. OnChange runs them and pushes the
// wing with its power worked out afresh.
constexpr uint8_t kSoulWing = 2;

const ResDef::WingLevelConfig* LevelRow(uint32_t level) {
  return FindRow<ResDef::WingLevelConfig>([&](const auto& row) { return row.Level == level; });
}

const ResDef::WingStageConfig* StageRow(uint32_t stage) {
  return FindRow<ResDef::WingStageConfig>([&](const auto& row) { return row.Stage == stage; });
}

const ResDef::WingAwakeConfig* AwakeRow(uint32_t level) {
  return FindRow<ResDef::WingAwakeConfig>([&](const auto& row) { return row.AwakeLevel == level; });
}

int32_t LevelUp(StoredRole& role) {
  StoredWing& wing = role.wing;
  const ResDef::WingLevelConfig* current = LevelRow(wing.level);
  const ResDef::WingLevelConfig* next = LevelRow(wing.level + 1);
  const ResDef::WingStageConfig* stage = StageRow(wing.stage);
  // A next level that belongs to a later stage is refused until StageUp has been done. If level 11
  // lies in stage 2, a wing at level 10 and stage 1 stops here.
  if (current == nullptr || next == nullptr || stage == nullptr || next->Stage > wing.stage) {
    return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_MAX_LEVEL_TIP);
  }
  // The role level asked is that of the stage the wing is in, not of the next level.
  if (role.level < stage->MinPlayerLv) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_ROLE_LEVEL_ENOUGH_TIP);
  if (!PayCost(role, *current)) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_ITEM_ENOUGH_TIP);
  ++wing.level;
  return 0;
}

// The next stage's row sets the conditions, while the current stage's row holds the price. The
// wing's level stays as it is.
int32_t StageUp(StoredRole& role) {
  StoredWing& wing = role.wing;
  const ResDef::WingStageConfig* current = StageRow(wing.stage);
  const ResDef::WingStageConfig* next = StageRow(wing.stage + 1);
  if (current == nullptr || next == nullptr) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_MAX_LEVEL_TIP);
  // With a BreakLevel of 10, a wing at level 10 may break through and one at level 9 may not.
  if (wing.level < next->BreakLevel) return GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT);
  if (role.level < next->MinPlayerLv) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_ROLE_LEVEL_ENOUGH_TIP);
  if (!PayCost(role, *current)) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_ITEM_ENOUGH_TIP);
  ++wing.stage;
  return 0;
}

// The current awakening row gives both the needed wing level and the price; the next row only has
// to exist. The role's level is not asked.
int32_t AwakeUp(StoredRole& role) {
  StoredWing& wing = role.wing;
  const ResDef::WingAwakeConfig* current = AwakeRow(wing.awakeLevel);
  if (current == nullptr || AwakeRow(wing.awakeLevel + 1) == nullptr) {
    return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_MAX_LEVEL_TIP);
  }
  if (wing.level < current->MinLevel) return GrowthRefusal(TextDefine::ID_TIPS_WING_LV_NOT_ENOUGH_TO_WAKEUP);
  if (!PayCost(role, *current)) return GrowthRefusal(TextDefine::ID_LABEL_WING_UPLEVEL_ITEM_ENOUGH_TIP);
  ++wing.awakeLevel;
  return 0;
}

// The wing is pushed after each change, the bag only when the change can cost something.
template <class Res, class Change>
void OnChange(GameContext& context, Change change, bool paid) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    PushWing(context, role);
    if (paid) PushRoleBag(context, role);
  });
}

}  // namespace

// One attribute type summed over the wing's souls and its level, stage and awakening rows. A
// missing row simply adds nothing.
double WingAttrSum(const StoredRole& role, int16_t type) {
  double sum = SoulAttrSum(role, kSoulWing, type);
  if (const auto* row = LevelRow(role.wing.level)) sum += FlatSum(row->AttrList, type);
  if (const auto* row = StageRow(role.wing.stage)) sum += FlatSum(row->AttrList, type);
  if (const auto* row = AwakeRow(role.wing.awakeLevel)) sum += FlatSum(row->AttrList, type);
  return sum;
}

// Hands WingAttrSum over as a function, so the weighing can ask for the types it needs. Whether
// the wing is worn makes no difference.
uint32_t WingFight(const StoredRole& role) {
  return WeighedAttrFight([&](int16_t type) { return WingAttrSum(role, type); });
}

void PushWing(GameContext& context, const StoredRole& role) {
  context.Push(net::CSWingData{.Stage = role.wing.stage,
                               .Level = role.wing.level,
                               .FightVal = static_cast<int32_t>(WingFight(role)),
                               .AwakeLevel = role.wing.awakeLevel});
  // The worn flag travels in a message of its own, which bears the horse's name but carries the
  // wing's state.
  context.Push(net::CSNotifyHorseIsEquip{.IsEquip = static_cast<uint8_t>(role.wing.worn ? 1 : 0)});
}

void AddWingHandlers(GameService& service) {
  service.Handle(net::CSWingLevelUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSWingLevelUpRes>(c, LevelUp, true); });
  service.Handle(net::CSWingStageUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSWingStageUpRes>(c, StageUp, true); });
  service.Handle(net::CSWingAwakeLevelUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSWingAwakeLevelUpRes>(c, AwakeUp, true); });
  service.Handle(net::CSWingEquipReq::kCmd, [](GameContext& c) {
    // The comma sets the flag and then yields 0, the result for success. Wearing a wing already
    // worn is therefore no error, and the same holds for taking it off below.
    OnChange<net::CSWingEquipRes>(c, [](StoredRole& role) { return role.wing.worn = true, 0; }, false);
  });
  service.Handle(net::CSWingEquipUnloadReq::kCmd, [](GameContext& c) {
    OnChange<net::CSWingEquipUnloadRes>(c, [](StoredRole& role) { return role.wing.worn = false, 0; }, false);
  });
}

}  // namespace devserver
