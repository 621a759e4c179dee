/*
 * Turns what a stored role has reached into attributes by finding the matching table rows and
 * adding their entries to one AttrImpacts. AddGrowthAttrs runs the sources one after another, and
 * Fold then merges flat amounts and percentages into one value per attribute. SpiritsFight takes a
 * separate path: it weighs the spirits' own lists straight into a power figure and needs the
 * role's folded attributes as input, so it runs after Fold. Where a level, star or piece has no
 * table row, that part adds nothing.
 */
#include "devserver/rules/GrowthAttrs.h"

#include <algorithm>

#include "GameProto/res/DanYao.h"
#include "GameProto/res/MartialArt.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/SpiritSummon.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"

namespace devserver {

namespace {

constexpr int32_t kAddFlat = 1;
constexpr int32_t kAddSumPercent = 2;
constexpr int32_t kAddMulPercent = 3;
constexpr uint8_t kArtTechnique = 1;  // WuXueConfigType: the arts whose levels give the role attributes
constexpr uint8_t kSoulSpiritRoot = 3;

// The factor is an extra on top of 1, so a missing row returns 0 and leaves the meridian's
// attributes at their plain amount.
double Growth(uint32_t meridianId, uint32_t extraLevel) {
  const auto* row = FindRow<ResDef::JingMaiExtraLevelConfig>(
      [&](const auto& r) { return r.JingMaiID == meridianId && r.JingMaiExtraLv == extraLevel; });
  return row == nullptr ? 0 : row->GrowthFactor;
}

const ResDef::JingMaiLevelConfig* MeridianLevelRow(uint32_t meridianId, uint32_t level) {
  return FindRow<ResDef::JingMaiLevelConfig>(
      [&](const auto& r) { return r.JingMaiID == meridianId && r.JingMaiLv == level; });
}

// The top level of a meridian: its row marked full, else its highest level.
const ResDef::JingMaiLevelConfig* MeridianTopRow(uint32_t meridianId) {
  // A row marked full wins at once, even over a higher level elsewhere in the table. The result is
  // null when the meridian has no rows.
  const ResDef::JingMaiLevelConfig* top = nullptr;
  for (const auto& row : ClientTable<ResDef::JingMaiLevelConfig>()) {
    if (row.JingMaiID != meridianId) continue;
    if (row.LvFull == 1) return &row;
    if (top == nullptr || row.JingMaiLv > top->JingMaiLv) top = &row;
  }
  return top;
}

// Unlike AddList, this drops negative entries as well as those without an attribute id.
template <size_t N>
void AddPositive(AttrImpacts& impacts, const std::array<ResDef::ResAttrImpactData, N>& list, double scale = 1) {
  for (const auto& entry : list) {
    if (entry.DataType != 0 && entry.Value > 0) impacts.Add(entry.DataType, entry.AddType, entry.Value * scale);
  }
}

// A talent piece's attribute rows scaled by its strength and, for a QiYuan, the bonus the worn QiHuns give its type.
void AddTalentPiece(AttrImpacts& impacts, uint32_t level, uint32_t cfgType, double strength, double bonus) {
  const auto* row = FindRow<ResDef::QiYuanQiHunAttrConfig>(
      [&](const auto& r) { return r.Level == level && r.AttrCfgType == cfgType; });
  // With a bonus of 0.1 and a strength of 1.5, an entry of 100 adds 1.1 * 1.5 * 100 = 165.
  // Percentage entries are scaled the same way.
  if (row != nullptr) AddPositive(impacts, row->AttrList, (1 + bonus) * strength);
}

double QiHunBonus(const StoredCultivation& cultivation, uint32_t qiYuanType) {
  double bonus = 0;
  for (const StoredTalent& qiHun : cultivation.qiHuns) {
    // Position 0 marks a piece that is not worn. The rates of the worn ones are summed, so two of
    // 0.05 for the same type give 0.1.
    if (qiHun.pos == 0) continue;
    for (const StoredTalentAdd& add : qiHun.adds) {
      if (add.qiYuanType == qiYuanType) bonus += add.rate;
    }
  }
  return bonus;
}

// The weighed positive entries of a list; with the role's attributes given, a relative entry counts as that share
// of the role's own attribute.
template <size_t N>
double WeighedPositive(const std::array<ResDef::ResAttrImpactData, N>& list,
                       const std::map<int32_t, double>* roleAttributes) {
  double fight = 0;
  for (const auto& entry : list) {
    if (entry.DataType == 0 || entry.Value <= 0) continue;
    double value = entry.Value;
    // An entry of 0.1 on an attribute the role has at 2000 counts as 200 before weighing, and as 0
    // if the role lacks the attribute. Without the map, or with another add type, the entry's raw
    // value is weighed.
    if (roleAttributes != nullptr && entry.AddType == kAddSumPercent) {
      const auto found = roleAttributes->find(entry.DataType);
      value *= found == roleAttributes->end() ? 0 : found->second;
    }
    fight += AttrFightWeight(entry.DataType) * value;
  }
  return fight;
}

const ResDef::SpiritLevelConfig* SpiritLevelRow(uint32_t spiritId, uint32_t level) {
  return FindRow<ResDef::SpiritLevelConfig>([&](const auto& r) { return r.SpiritID == spiritId && r.Level == level; });
}

// What the complete spirit formations pass on to the fighting spirit: a share of their members' level attributes
// and their relative attributes as amounts of the role's own.
double FormationAdditionFight(const StoredRole& role, const std::map<int32_t, double>& roleAttributes) {
  double fight = 0;
  for (const auto& [formatId, members] : role.spiritFormats) {
    const auto* row = FindRow<ResDef::SpiritFormatConfig>([&](const auto& r) { return r.FormatID == formatId; });
    const auto placed = std::count_if(members.begin(), members.end(), [](uint32_t id) { return id != 0; });
    // The filled slots must match the required count exactly; an id of 0 is an empty slot.
    if (row == nullptr || placed != row->RequiredSpiritCnt) continue;
    for (const uint32_t member : members) {
      const auto held =
          std::find_if(role.spirits.begin(), role.spirits.end(), [&](const auto& s) { return s.id == member; });
      // A member the role does not hold, or one without a level row, gives nothing, but its slot
      // has still counted towards completing the formation.
      const auto* level = held == role.spirits.end() ? nullptr : SpiritLevelRow(member, held->level);
      if (level == nullptr) continue;
      for (const auto& entry : level->AttrList) {
        // An entry of 200 with weight 0.5 and a share of 0.1 adds 10.
        if (entry.DataType != 0) fight += AttrFightWeight(entry.DataType) * entry.Value * row->GiveAttrPercent;
      }
    }
    for (const auto& entry : row->AttrList) {
      // Each entry is wrapped in an array of one so that WeighedPositive can resolve it against
      // the role's attributes. The members' share is not applied to these.
      if (entry.AddType == kAddSumPercent) fight += WeighedPositive(std::array{entry}, &roleAttributes);
    }
  }
  return fight;
}

}  // namespace

void AttrImpacts::Add(int32_t attrId, int32_t addType, double value) {
  // Skipping zero amounts keeps them from creating a key in `flat`. Fold would take such a key for
  // a flat amount and multiply it, losing a percentage that should stand alone. An add type other
  // than the three below is dropped.
  if (attrId == 0 || value == 0) return;
  if (addType == kAddFlat) flat[attrId] += value;
  if (addType == kAddSumPercent) sumPercent[attrId] += value;
  if (addType == kAddMulPercent) mulPercent[attrId] += value;
}

std::map<int32_t, double> AttrImpacts::Fold() const {
  std::map<int32_t, double> folded = flat;
  // The summed percentages scale first and the multiplied ones scale that result: flat 1000 with
  // 0.1 + 0.2 summed and 0.5 multiplied gives 1000 * 1.3 * 1.5 = 1950.
  for (const auto* percents : {&sumPercent, &mulPercent}) {
    for (const auto& [attrId, percent] : *percents) {
      // The test looks in `flat`, not in `folded`, because the first pass may already have put a
      // bare percentage there. With no flat amount, 0.1 and 0.2 must add up to 0.3 rather than
      // compound.
      const auto found = flat.find(attrId);
      if (found != flat.end()) {
        folded[attrId] *= 1 + percent;
      } else {
        folded[attrId] += percent;
      }
    }
  }
  return folded;
}

void AddRealmAttrs(const StoredRole& role, AttrImpacts& impacts) {
  // Only the row of the current level is added, not those of the levels below it.
  const auto* row = FindRow<ResDef::JingJieExpConfig>(
      [&](const auto& r) { return r.Level == static_cast<int32_t>(role.realm.level); });
  if (row != nullptr) impacts.AddList(row->Attr);
}

void AddTechniqueAttrs(const StoredRole& role, AttrImpacts& impacts) {
  for (const StoredArt& art : role.arts) {
    const auto* base =
        FindRow<ResDef::WuXueBaseConfig>([&](const auto& r) { return r.WuXueID == static_cast<int32_t>(art.id); });
    // An art without a base row is treated as a technique, so its level row still counts.
    if ((base == nullptr ? kArtTechnique : base->WuXueType) != kArtTechnique) continue;
    const auto* level = FindRow<ResDef::WuXueLevelUpConfig>([&](const auto& r) {
      return r.ID == static_cast<int32_t>(art.id) && r.Level == static_cast<int32_t>(art.level);
    });
    if (level != nullptr) impacts.AddList(level->ImpactData);
  }
}

void AddPillAttrs(const StoredRole& role, AttrImpacts& impacts) {
  for (const auto& [itemId, eaten] : role.pills.eaten) {
    const auto* row = FindRow<ResDef::DanYaoConfig>([&](const auto& r) { return r.DanYaoItemID == itemId; });
    if (row == nullptr || eaten == 0) continue;
    // The step of the highest use count reached gives each attribute its extra rate.
    const ResDef::SameDanYaoAttrAddConfig* step = nullptr;
    // With steps at 10 and 50 uses, 60 pills eaten select the step at 50 whatever the order of the
    // table rows.
    for (const auto& candidate : ClientTable<ResDef::SameDanYaoAttrAddConfig>()) {
      if (candidate.DanYaoItemID == itemId && candidate.UseCnt <= eaten &&
          (step == nullptr || candidate.UseCnt > step->UseCnt))
        step = &candidate;
    }
    for (size_t i = 0; i < row->AttrList.size(); ++i) {
      // Rates pair with attributes by index; an attribute past the end of the rates gets no extra.
      const double rate = step == nullptr || i >= step->AddRate.size() ? 0.0 : step->AddRate[i];
      // The rate applies to every pill eaten, not just to those past the step: value 5, rate 0.2
      // and 60 eaten give 1.2 * 5 * 60 = 360.
      impacts.Add(row->AttrList[i].DataType, row->AttrList[i].AddType, (1 + rate) * row->AttrList[i].Value * eaten);
    }
  }
}

void AddMeridianAttrs(const StoredRole& role, AttrImpacts& impacts) {
  const auto& meridians = role.cultivation.meridians;
  // The last entry is dereferenced next, so an empty map has to leave here.
  if (meridians.empty()) return;
  const auto& [topId, top] = *meridians.rbegin();
  // The meridians before the one in practice count at their top level.
  for (uint32_t id = 1; id < topId; ++id) {
    // The stored level is ignored here, and a lower meridian with no stored entry still counts at
    // its top level, without growth.
    const auto held = meridians.find(id);
    const auto* row = MeridianTopRow(id);
    if (row != nullptr)
      impacts.AddList(row->AttrList, 1 + (held == meridians.end() ? 0 : Growth(id, held->second.extra)));
  }
  // The meridian with the highest id counts at the level it has actually reached.
  if (const auto* row = MeridianLevelRow(topId, top.level))
    impacts.AddList(row->AttrList, 1 + Growth(topId, top.extra));
}

void AddTalentAttrs(const StoredRole& role, AttrImpacts& impacts) {
  const StoredCultivation& cultivation = role.cultivation;
  for (const StoredTalent& piece : cultivation.qiYuans) {
    const auto* row = FindRow<ResDef::QiYuanConfig>([&](const auto& r) { return r.QiYuanID == piece.id; });
    if (piece.pos == 0 || row == nullptr) continue;
    AddTalentPiece(impacts, piece.level, row->AttrCfgType, row->AttrQiangHuaRate,
                   QiHunBonus(cultivation, row->QiYuanType));
  }
  // A worn QiHun counts twice over: through the bonus it gives the QiYuans above, and here through
  // its own row, which takes no bonus.
  for (const StoredTalent& piece : cultivation.qiHuns) {
    const auto* row = FindRow<ResDef::QiHunConfig>([&](const auto& r) { return r.QiHunID == piece.id; });
    if (piece.pos != 0 && row != nullptr)
      AddTalentPiece(impacts, piece.level, row->AttrCfgType, row->AttrQiangHuaRate, 0);
  }
}

void AddSpiritRootAttrs(const StoredRole& role, AttrImpacts& impacts) {
  // SoulAttrSum answers for one type per call and reads type 0 as all of them; FightAttrIds leaves
  // out 0, so no grand total slips in as an attribute.
  for (const int32_t attrId : FightAttrIds())
    impacts.Add(attrId, kAddFlat, SoulAttrSum(role, kSoulSpiritRoot, static_cast<int16_t>(attrId)));
}

void AddSpiritRoleAttrs(const StoredRole& role, AttrImpacts& impacts) {
  // Every spirit held counts, worn or not. RoleAttrList is what the role gains; the spirit's own
  // AttrList goes into SpiritsFight instead.
  for (const StoredSpirit& spirit : role.spirits) {
    if (const auto* level = SpiritLevelRow(spirit.id, spirit.level)) impacts.AddList(level->RoleAttrList);
    const auto* star = FindRow<ResDef::SpiritUpStarLvConfig>(
        [&](const auto& r) { return r.SpiritID == spirit.id && r.StarLv == spirit.star; });
    if (star != nullptr) impacts.AddList(star->RoleAttrList);
  }
}

// Percentages are applied only in Fold, so one added early still scales flat amounts added after
// it.
void AddGrowthAttrs(const StoredRole& role, AttrImpacts& impacts) {
  AddRealmAttrs(role, impacts);
  AddTechniqueAttrs(role, impacts);
  AddPillAttrs(role, impacts);
  AddMeridianAttrs(role, impacts);
  AddTalentAttrs(role, impacts);
  AddSpiritRootAttrs(role, impacts);
  AddSpiritRoleAttrs(role, impacts);
  AddHeroCardAttrs(role, impacts);
  AddPetRoleAttrs(role, impacts);
  AddHeadAttrs(role, impacts);
  AddEquipSuitAttrs(role, impacts);
  AddSoulPercentAttrs(role, impacts);
  AddSectNpcAttrs(role, impacts);
}

uint32_t SpiritsFight(const StoredRole& role, const std::map<int32_t, double>& roleAttributes) {
  double fight = 0;
  for (const StoredSpirit& spirit : role.spirits) {
    if (const auto* level = SpiritLevelRow(spirit.id, spirit.level)) fight += WeighedPositive(level->AttrList, nullptr);
    const auto* star = FindRow<ResDef::SpiritUpStarLvConfig>(
        [&](const auto& r) { return r.SpiritID == spirit.id && r.StarLv == spirit.star; });
    if (star != nullptr) fight += WeighedPositive(star->AttrList, &roleAttributes);
  }
  // One worn spirit is enough to bring in the formations' share, which is added once however many
  // are worn.
  const bool fighting = std::any_of(role.spirits.begin(), role.spirits.end(), [](const auto& s) { return s.worn; });
  if (fighting) fight += FormationAdditionFight(role, roleAttributes);
  // Fractions are cut off, and the test keeps a negative sum from being cast to an unsigned type,
  // which is undefined.
  return fight <= 0 ? 0 : static_cast<uint32_t>(fight);
}

}  // namespace devserver
