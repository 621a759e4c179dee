/*
 * Converts a whole role to JSON and back, and finds the field at fault when a record does not
 * read. RoleJson gathers the parts from small writers, and RoleFrom fills a fresh role through the
 * matching readers, most of them reached through ReadCostumesAndArts, which the sample file
 * shares. Writer and reader spell each key separately, so a change to one needs the same change in
 * the other. An absent key gives a default, while a value of the wrong type mostly throws.
 * UnreadableField relies on both: it runs RoleFrom on ever smaller pieces of a record until the
 * failing one is found.
 */
#include "devserver/store/StoredRoleJson.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/store/CultivationStore.h"
#include "devserver/store/ElementModesStore.h"
#include "devserver/store/GrottoStore.h"
#include "devserver/store/MountWingStore.h"
#include "devserver/store/PveModeStore.h"
#include "devserver/store/RoadModeStore.h"
#include "devserver/store/SectStore.h"
#include "devserver/store/TeamModeStore.h"
#include "devserver/store/TreasureStore.h"
#include "devserver/store/WuGuanStore.h"

namespace devserver {
using nlohmann::json;

namespace {

json FashionsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& f : r.fashions) {
    list.push_back({{"id", f.id}, {"worn", f.worn}, {"star", f.star}, {"endTime", f.endTime}});
  }
  return list;
}

// The map becomes a list of id and level pairs, and ReadCostumesAndArts builds the map again from
// them.
json BondsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& [id, level] : r.fashionBonds) list.push_back({{"id", id}, {"level", level}});
  return list;
}

// The two level maps of a summon become objects with text keys, so level 4 of type 2 is "2": 4.
// ReadSummons turns the keys back into numbers.
json SummonsJson(const StoredRole& r) {
  json summons = json::array();
  for (const StoredSummon& s : r.summons) {
    json awake = json::object();
    for (const auto& [type, level] : s.awakeLevels) awake[std::to_string(type)] = level;
    json skills = json::object();
    for (const auto& [type, level] : s.skillLevels) skills[std::to_string(type)] = level;
    summons.push_back(
        {{"id", s.id}, {"level", s.level}, {"awakeType", s.awakeType}, {"awake", awake}, {"skills", skills}});
  }
  return summons;
}

json FormsJson(const StoredRole& r) {
  json forms = json::array();
  for (const StoredForm& f : r.forms) {
    json skills = json::object();
    for (const auto& [pos, level] : f.skills) skills[std::to_string(pos)] = level;
    forms.push_back({{"type", f.type}, {"level", f.level}, {"star", f.star}, {"worn", f.worn}, {"skills", skills}});
  }
  return forms;
}

// Four parts share the one "spirits" object: the spirits, their slots, the skill levels by id, and
// the formats, where each id holds a whole list of numbers. ReadSpirits takes them apart again.
json SpiritsJson(const StoredRole& r) {
  json spirits = json::array();
  for (const StoredSpirit& s : r.spirits)
    spirits.push_back({{"id", s.id}, {"level", s.level}, {"star", s.star}, {"worn", s.worn}});
  json slots = json::array();
  for (const auto& [slot, s] : r.spiritSlots) {
    slots.push_back({{"slot", slot},
                     {"state", s.state},
                     {"skill", s.skillId},
                     {"skillLevel", s.skillLevel},
                     {"progress", s.progress}});
  }
  json skills = json::object();
  for (const auto& [id, level] : r.spiritSkills) skills[std::to_string(id)] = level;
  json formats = json::object();
  for (const auto& [id, list] : r.spiritFormats) formats[std::to_string(id)] = list;
  return {{"list", spirits}, {"slots", slots}, {"skills", skills}, {"formats", formats}};
}

json SkillGroupSetsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& [id, set] : r.skillGroupSets)
    list.push_back({{"id", id}, {"cur", set.curGroupId}, {"groups", set.groups}});
  return list;
}

// Serves both the current extras of a piece and its rerolled ones, so the two have one form and
// ExtrasFrom reads either.
json ExtrasJson(const std::vector<StoredExtraAttr>& extras) {
  json list = json::array();
  for (const auto& a : extras) {
    list.push_back({{"zhaoShi", a.zhaoShiId}, {"attr", a.attrId}, {"addType", a.addType}, {"value", a.value}});
  }
  return list;
}

json StonesJson(const StoredEquip& e) {
  json stones = json::object();
  for (const auto& [hole, stone] : e.stones) stones[std::to_string(hole)] = stone;
  return stones;
}

json EquipsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& e : r.equips) {
    json piece = {{"gid", e.gid},
                  {"id", e.itemId},
                  {"level", e.level},
                  {"quality", e.quality},
                  {"prefix", e.prefix},
                  {"position", e.position},
                  {"new", e.isNew},
                  {"locked", e.locked},
                  {"stones", StonesJson(e)},
                  {"extras", ExtrasJson(e.extras)},
                  {"star", e.starLv},
                  {"wish", e.wishVal},
                  {"reforgeQiHun", e.reforgeQiHun}};
    // The key is written only when a reroll is held. EquipFrom tells by its presence whether there
    // is one, so an empty list still counts as a reroll and must not stand for none.
    if (e.rerolled) piece["rerolled"] = ExtrasJson(*e.rerolled);
    list.push_back(std::move(piece));
  }
  return list;
}

json StageWinsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& [level, wins] : r.stageWins) list.push_back({{"level", level}, {"wins", wins}});
  return list;
}

json ArtsJson(const StoredRole& r) {
  json list = json::array();
  for (const auto& a : r.arts) list.push_back({{"id", a.id}, {"level", a.level}});
  return list;
}

}  // namespace

// ReadCostumesAndArts calls these static readers before their definitions further down.
static void ReadSummons(const json& j, StoredRole& r);
static void ReadSpirits(const json& j, StoredRole& r);
static void ReadPets(const json& j, StoredRole& r);
json ShopJson(const StoredRole& r);
void ReadShop(const json& j, StoredRole& r);

// A missing addType reads as 1, where the other three numbers read as 0.
static std::vector<StoredExtraAttr> ExtrasFrom(const json& list) {
  std::vector<StoredExtraAttr> extras;
  for (const auto& a : list) {
    extras.push_back(
        {a.value("zhaoShi", 0), a.value("attr", uint8_t{0}), a.value("addType", uint8_t{1}), a.value("value", 0.0f)});
  }
  return extras;
}

// A hole number that is not a small number is dropped rather than stored under another hole.
static StoredEquip EquipFrom(const json& e) {
  // These eight values fill StoredEquip by position, so their order has to follow its members. The
  // remaining fields are set by name below.
  StoredEquip piece{e.value("gid", 0u),   e.value("id", 0u),      e.value("level", 0u),  e.value("quality", 1),
                    e.value("prefix", 1), e.value("position", 0), e.value("new", false), e.value("locked", false)};
  // The copy needs a name because items() only refers to the object it walks; a temporary would be
  // gone before the loop began.
  const json stones = e.value("stones", json::object());
  for (const auto& [hole, stone] : stones.items()) {
    // strtoul gives 0 for text without digits, which the lower bound then refuses. The upper bound
    // comes before the cast to a byte, which would turn hole 300 into hole 44. A stone that is not
    // an unsigned number is skipped without failing the piece.
    const unsigned long id = std::strtoul(hole.c_str(), nullptr, 10);
    if (id > 0 && id <= 255 && stone.is_number_unsigned())
      piece.stones[static_cast<uint8_t>(id)] = stone.get<uint32_t>();
  }
  piece.extras = ExtrasFrom(e.value("extras", json::array()));
  // The contains check has to come first, since indexing a const object with an absent key is
  // undefined.
  if (e.contains("rerolled")) piece.rerolled = ExtrasFrom(e["rerolled"]);
  piece.starLv = e.value("star", 0u);
  piece.wishVal = e.value("wish", 0u);
  piece.reforgeQiHun = e.value("reforgeQiHun", 0);
  return piece;
}

// The level is at least 1 even when the record holds 0; the default alone would cover just an
// absent key. An empty object gives level 1, state 1 and zero for the rest.
static void ReadRealm(const json& j, StoredRealm& realm) {
  realm.level = std::max(j.value("level", 1u), 1u);
  realm.exp = j.value("exp", 0u);
  realm.state = j.value("state", uint8_t{1});
  realm.xiuWei = j.value("xiuWei", 0u);
  realm.rolls = j.value("rolls", 0u);
}

static json RealmJson(const StoredRealm& realm) {
  return {{"level", realm.level},
          {"exp", realm.exp},
          {"state", realm.state},
          {"xiuWei", realm.xiuWei},
          {"rolls", realm.rolls}};
}

// Formations are appended to the role, while volumes are set by id. A formation without an id, or
// with id 0, is read and then dropped.
static void ReadFormations(const json& j, StoredRole& r) {
  for (const auto& f : j.value("formations", json::array())) {
    StoredFormation formation{.id = f.value("id", 0u),
                              .star = f.value("star", 1u),
                              .level = f.value("level", 1u),
                              .wakeUp = f.value("wakeUp", 0u)};
    for (const auto& inset : f.value("inset", json::array())) {
      // Slots are map keys, so a slot listed twice keeps the later volume.
      formation.inset[inset.value("slot", 0)] = inset.value("volume", 0u);
    }
    if (formation.id != 0) r.formations.push_back(std::move(formation));
  }
  for (const auto& v : j.value("volumes", json::array())) {
    // A count of zero makes no entry: id 7 with count 0 leaves the map without a 7, so the entries
    // added here all have a positive count.
    if (const uint32_t count = v.value("count", 0u)) r.volumes[v.value("id", 0u)] = count;
  }
  r.volumeChips = j.value("volumeChips", 0u);
}

// RoleJson stores all three parts under "formation", and ReadFormations is handed that object, not
// the whole role.
static json FormationsJson(const StoredRole& r) {
  json formations = json::array();
  for (const StoredFormation& f : r.formations) {
    json inset = json::array();
    for (const auto& [slot, volume] : f.inset) inset.push_back({{"slot", slot}, {"volume", volume}});
    formations.push_back({{"id", f.id}, {"star", f.star}, {"level", f.level}, {"wakeUp", f.wakeUp}, {"inset", inset}});
  }
  json volumes = json::array();
  for (const auto& [id, count] : r.volumes) volumes.push_back({{"id", id}, {"count", count}});
  return {{"formations", formations}, {"volumes", volumes}, {"volumeChips", r.volumeChips}};
}

// Unlike the checked loops for spirits and pets, this one is strict: a key that does not start
// with a number, or a level that is not a number, throws and fails the whole role.
static std::map<uint32_t, uint32_t> LevelsFrom(const json& j) {
  std::map<uint32_t, uint32_t> levels;
  for (const auto& [id, level] : j.items()) levels[static_cast<uint32_t>(std::stoul(id))] = level.get<uint32_t>();
  return levels;
}

// The reverse of LevelsFrom, used for refits, fetters and gifs.
static json LevelsJson(const std::map<uint32_t, uint32_t>& levels) {
  json j = json::object();
  for (const auto& [id, level] : levels) j[std::to_string(id)] = level;
  return j;
}

// Level and stage are raised to at least 1, so a stored 0 and 0 become 1 and 1, while refit may
// stay 0. Pieces are set by id, and the two level maps are replaced whole.
static void ReadShenJi(const json& j, StoredShenJiSet& set) {
  for (const auto& p : j.value("pieces", json::array())) {
    set.pieces[p.value("id", 0u)] = {std::max(p.value("level", 1u), 1u), std::max(p.value("stage", 1u), 1u),
                                     p.value("refit", 0u)};
  }
  set.refitStars = LevelsFrom(j.value("refits", json::object()));
  set.fetterLevels = LevelsFrom(j.value("fetters", json::object()));
}

// Pieces have several values each and so become a list of objects; refits and fetters have one
// number per id and fit a plain object.
static json ShenJiJson(const StoredShenJiSet& set) {
  json pieces = json::array();
  for (const auto& [id, p] : set.pieces)
    pieces.push_back({{"id", id}, {"level", p.level}, {"stage", p.stage}, {"refit", p.refit}});
  return {{"pieces", pieces}, {"refits", LevelsJson(set.refitStars)}, {"fetters", LevelsJson(set.fetterLevels)}};
}

// Levels with no wins are left out, so an entry added here means at least one win.
// ReadCostumesAndArts does not call this, which is why RoleFrom and SampleRoleFrom each do.
void ReadStageWins(const json& j, StoredRole& r) {
  for (const auto& s : j.value("stageWins", json::array())) {
    if (const uint32_t wins = s.value("wins", 0u); wins > 0) r.stageWins[s.value("level", 0u)] = wins;
  }
}

// Costumes, bonds, arts and summons read the same from the store and the sample file.
void ReadCostumesAndArts(const json& j, StoredRole& r) {
  // Fashions, arts and equips are appended, so the role should arrive with these lists empty;
  // reading into a filled role would double them.
  for (const auto& f : j.value("fashions", json::array())) {
    r.fashions.push_back(
        {f.value("id", 0u), f.value("worn", false), f.value("star", uint8_t{0}), f.value("endTime", 0u)});
  }
  for (const auto& b : j.value("fashionBonds", json::array()))
    r.fashionBonds[b.value("id", 0)] = b.value("level", uint8_t{0});
  for (const auto& a : j.value("arts", json::array())) r.arts.push_back({a.value("id", 0u), a.value("level", 1u)});
  for (const auto& e : j.value("equips", json::array())) r.equips.push_back(EquipFrom(e));
  json slots = j.value("artSlots", json::array());
  // Takes at most two slots. A shorter list leaves the remaining slots as they were, and further
  // entries are ignored, but an entry among the first two that is not a number throws.
  for (size_t i = 0; i < 2 && i < slots.size(); ++i) r.artSlots[i] = slots[i].get<uint32_t>();
  for (const auto& s : j.value("skillGroupSets", json::array())) {
    r.skillGroupSets[s.value("id", 0u)] = {s.value("cur", 0u), s.value("groups", std::vector<uint32_t>{})};
  }
  ReadSummons(j, r);
  ReadMountWing(j, r);
  ReadCultivation(j, r.cultivation);
  ReadSpirits(j, r);
  ReadPets(j, r);
  // Some readers take the whole record and look up their own keys, others get just their part. For
  // those an empty object stands in for an absent part, so that each field inside falls to its
  // default.
  ReadSect(j.value("sect", json::object()), r.sect);
  ReadTreasures(j, r.treasures);
  ReadPveModes(j, r);
  ReadTeamModes(j, r);
  ReadElementModes(j, r.elementModes);
  ReadRoadModes(j, r);
  ReadWuGuan(j.value("wuGuan", json::object()), r.wuGuan);
  ReadGrotto(j, r.grotto);
  ReadGodTree(j, r.godTree);
  ReadRealm(j.value("realm", json::object()), r.realm);
  ReadFormations(j.value("formation", json::object()), r);
  ReadShenJi(j.value("shenJi", json::object()), r.shenJi);
}

// Keys that are not numbers are dropped rather than stored under another id.
static void ReadSpirits(const json& j, StoredRole& r) {
  // An absent "spirits" gives an empty object, on which the four lookups below find nothing and
  // leave the role as it was.
  const json spirits = j.value("spirits", json::object());
  for (const auto& s : spirits.value("list", json::array())) {
    r.spirits.push_back({s.value("id", 0u), s.value("level", 1u), s.value("star", 1u), s.value("worn", false)});
  }
  for (const auto& s : spirits.value("slots", json::array())) {
    // The slot number is the map key, and the four values fill the slot by position.
    r.spiritSlots[s.value("slot", 0)] = {s.value("state", uint8_t{0}), s.value("skill", 0u), s.value("skillLevel", 0u),
                                         s.value("progress", 0)};
  }
  const json skills = spirits.value("skills", json::object());
  for (const auto& [id, level] : skills.items()) {
    const unsigned long key = std::strtoul(id.c_str(), nullptr, 10);
    // Text without digits gives key 0 and is refused. Where unsigned long has 64 bits, 4294967297
    // would wrap to 1 in a 32-bit id, so the upper bound is tested before the key is used.
    if (key > 0 && key <= UINT32_MAX && level.is_number_unsigned()) r.spiritSkills[key] = level.get<uint32_t>();
  }
  const json formats = spirits.value("formats", json::object());
  for (const auto& [id, list] : formats.items()) {
    // Format ids are signed, hence strtol; the test above zero also refuses negative keys such as
    // "-5".
    const long key = std::strtol(id.c_str(), nullptr, 10);
    if (key > 0 && key <= INT32_MAX && list.is_array()) {
      // A format that is not a list is skipped by the test above, but a list holding something
      // other than numbers still throws here.
      r.spiritFormats[static_cast<int32_t>(key)] = list.get<std::vector<uint32_t>>();
    }
  }
}

// Skin keys that are not numbers are dropped rather than stored under another id.
static void ReadPets(const json& j, StoredRole& r) {
  const json pets = j.value("pets", json::object());
  for (const auto& p : pets.value("list", json::array())) {
    // The skins start empty and are filled by the loop below, after the positional values.
    StoredPet pet{p.value("id", 0u), p.value("step", 1u), p.value("level", 1u), p.value("skin", 0u), {}};
    const json skins = p.value("skins", json::object());
    for (const auto& [id, star] : skins.items()) {
      const unsigned long key = std::strtoul(id.c_str(), nullptr, 10);
      // Stars are signed, so this accepts negative whole numbers too, where the spirit skills
      // accept unsigned ones alone.
      if (key > 0 && key <= UINT32_MAX && star.is_number_integer()) pet.skins[key] = star.get<int32_t>();
    }
    r.pets.push_back(std::move(pet));
  }
  const json cards = pets.value("cards", json::array());
  // Stops at the shorter of the two lists. Cards keep their position: [null, 12] leaves the first
  // card as it was and sets the second to 12, where an art slot holding null would throw.
  for (size_t i = 0; i < r.petCards.size() && i < cards.size(); ++i) {
    if (cards[i].is_number_unsigned()) r.petCards[i] = cards[i].get<uint32_t>();
  }
}

// The same idea as LevelsFrom with 64-bit keys, needed where the key is wider than 32 bits. It is
// as strict, so a key that does not start with a number fails the role.
static std::map<uint64_t, uint32_t> CountsFrom(const json& j) {
  std::map<uint64_t, uint32_t> counts;
  for (const auto& [id, count] : j.items()) counts[std::stoull(id)] = count.get<uint32_t>();
  return counts;
}

// Text keys carry a 64-bit number exactly, and CountsFrom reads them back.
static json CountsJson(const std::map<uint64_t, uint32_t>& counts) {
  json j = json::object();
  for (const auto& [id, count] : counts) j[std::to_string(id)] = count;
  return j;
}

// Each field is assigned outright, so nothing is left of what f held before. The friends
// themselves are under "list", since "friends" already names the whole object in the role.
static void ReadFriends(const json& j, StoredFriends& f) {
  f.friends = j.value("list", std::vector<uint64_t>{});
  f.applications = j.value("applications", std::vector<uint64_t>{});
  f.blackList = j.value("blackList", std::vector<uint64_t>{});
  f.waiting = CountsFrom(j.value("waiting", json::object()));
  f.sentTo = CountsFrom(j.value("sentTo", json::object()));
  f.sentToday = j.value("sentToday", 0u);
  f.gotToday = j.value("gotToday", 0u);
  f.day = j.value("day", 0u);
  f.refuseInvites = j.value("refuseInvites", false);
}

static json FriendsJson(const StoredFriends& f) {
  return {{"list", f.friends},
          {"applications", f.applications},
          {"blackList", f.blackList},
          {"waiting", CountsJson(f.waiting)},
          {"sentTo", CountsJson(f.sentTo)},
          {"sentToday", f.sentToday},
          {"gotToday", f.gotToday},
          {"day", f.day},
          {"refuseInvites", f.refuseInvites}};
}

// The photo counter is stored beside the photos, so that it does not start over when the role is
// loaded again.
static json HeadsJson(const StoredHeads& h) {
  json photos = json::array();
  for (const auto& p : h.photos) photos.push_back({{"gid", p.gid}, {"file", p.file}, {"verified", p.verified}});
  return {{"set", h.set},
          {"headId", h.headId},
          {"headSex", h.headSex},
          {"photoGid", h.photoGid},
          {"frame", h.frame},
          {"chatFrame", h.chatFrame},
          {"title", h.title},
          {"heads", CountsJson(h.heads)},
          {"frames", CountsJson(h.frames)},
          {"chatFrames", CountsJson(h.chatFrames)},
          {"titles", CountsJson(h.titles)},
          {"photos", photos},
          {"nextPhotoGid", h.nextPhotoGid}};
}

// The fields and the four count maps are replaced, while photos are appended. The photo counter
// defaults to 1, so the first number is not the 0 that photoGid defaults to.
static void ReadHeads(const json& j, StoredHeads& h) {
  h.set = j.value("set", false);
  h.headId = j.value("headId", 0u);
  h.headSex = j.value("headSex", uint8_t{0});
  h.photoGid = j.value("photoGid", uint64_t{0});
  h.frame = j.value("frame", 0u);
  h.chatFrame = j.value("chatFrame", 0u);
  h.title = j.value("title", 0u);
  h.heads = CountsFrom(j.value("heads", json::object()));
  h.frames = CountsFrom(j.value("frames", json::object()));
  h.chatFrames = CountsFrom(j.value("chatFrames", json::object()));
  h.titles = CountsFrom(j.value("titles", json::object()));
  for (const auto& p : j.value("photos", json::array())) {
    h.photos.push_back({p.value("gid", uint64_t{0}), p.value("file", std::string()), p.value("verified", uint8_t{0})});
  }
  h.nextPhotoGid = j.value("nextPhotoGid", uint64_t{1});
}

// Reads more than summons: the forms, the fight lists, the stove and its currencies, the daily
// counters, stamina, friends and heads come from here too. A field of the role that seems unread
// is worth looking for in this method.
static void ReadSummons(const json& j, StoredRole& r) {
  for (const auto& s : j.value("summons", json::array())) {
    StoredSummon summon{s.value("id", 0u), s.value("level", 1u), s.value("awakeType", 0u), {}, {}};
    const json awake = s.value("awake", json::object());
    // stoul throws on a key that does not start with a number, so one bad awake key fails the
    // whole role, unlike a bad skin key of a pet, which is dropped.
    for (const auto& [type, level] : awake.items()) summon.awakeLevels[std::stoul(type)] = level.get<uint32_t>();
    const json skills = s.value("skills", json::object());
    for (const auto& [type, level] : skills.items()) summon.skillLevels[std::stoul(type)] = level.get<uint32_t>();
    r.summons.push_back(std::move(summon));
  }
  r.summonFight = j.value("summonFight", std::vector<uint32_t>{});
  for (const auto& f : j.value("forms", json::array())) {
    StoredForm form{f.value("type", 0u), f.value("level", 1u), f.value("star", 1u), f.value("worn", false), {}};
    const json skills = f.value("skills", json::object());
    for (const auto& [pos, level] : skills.items()) form.skills[std::stoul(pos)] = level.get<uint32_t>();
    r.forms.push_back(std::move(form));
  }
  r.formFight = j.value("formFight", std::vector<uint32_t>{});
  r.stoveLevel = j.value("stoveLevel", 1u);
  r.lingHuo = j.value("lingHuo", 0u);
  r.qiHun = j.value("qiHun", 0u);
  r.forgeRolls = j.value("forgeRolls", 0u);
  r.dailyQiHun = j.value("dailyQiHun", 0u);
  r.qiHunDay = j.value("qiHunDay", 0u);
  r.bagBuys = j.value("bagBuys", 0u);
  r.stamina = j.value("stamina", 0u);
  // A record without a tour start takes the creation time, so createTime must already be set on
  // the role when this runs.
  r.tourStart = j.value("tourStart", r.createTime);
  ReadFriends(j.value("friends", json::object()), r.friends);
  ReadHeads(j.value("heads", json::object()), r.heads);
}

// Awards are written with named keys here, not as the three-number lists of the sample mails, so
// the two forms cannot be swapped.
static json SocialJson(const StoredSocial& s) {
  json mails = json::array();
  for (const StoredMail& m : s.mails) {
    json attach = json::array();
    for (const StoredAward& a : m.attach) attach.push_back({{"type", a.type}, {"id", a.id}, {"count", a.count}});
    mails.push_back({{"id", m.id},
                     {"sender", m.sender},
                     {"title", m.title},
                     {"content", m.content},
                     {"sendTime", m.sendTime},
                     {"expireTime", m.expireTime},
                     {"readTime", m.readTime},
                     {"fetched", m.fetched},
                     {"attach", attach}});
  }
  return {{"mailsGiven", s.mailsGiven},         {"nextMailId", s.nextMailId},           {"mails", mails},
          {"storeCommented", s.storeCommented}, {"storeAwardTaken", s.storeAwardTaken}, {"yybState", s.yybState}};
}

// Mail ids start from 1 for a role without social state. Mails are appended, so s should come in
// without any.
static void ReadSocial(const json& j, StoredSocial& s) {
  s.mailsGiven = j.value("mailsGiven", false);
  s.nextMailId = j.value("nextMailId", uint64_t{1});
  for (const json& m : j.value("mails", json::array())) {
    // The attachments are not named here and start empty; the loop below adds them before the mail
    // is moved into the list.
    StoredMail mail{.id = m.value("id", uint64_t{0}),
                    .sender = m.value("sender", std::string()),
                    .title = m.value("title", std::string()),
                    .content = m.value("content", std::string()),
                    .sendTime = m.value("sendTime", 0u),
                    .expireTime = m.value("expireTime", 0u),
                    .readTime = m.value("readTime", 0u),
                    .fetched = m.value("fetched", false)};
    for (const json& a : m.value("attach", json::array())) {
      mail.attach.push_back({a.value("type", 0), a.value("id", 0), a.value("count", 0)});
    }
    s.mails.push_back(std::move(mail));
  }
  s.storeCommented = j.value("storeCommented", false);
  s.storeAwardTaken = j.value("storeAwardTaken", false);
  s.yybState = j.value("yybState", uint8_t{0});
}

namespace {

json PetsJson(const StoredRole& r) {
  json list = json::array();
  for (const StoredPet& p : r.pets) {
    json skins = json::object();
    for (const auto& [id, star] : p.skins) skins[std::to_string(id)] = star;
    list.push_back({{"id", p.id}, {"step", p.step}, {"level", p.level}, {"skin", p.skin}, {"skins", skins}});
  }
  // Two bare numbers in braces become a JSON list such as [5, 9]; the library would make an object
  // only if each element were a pair that starts with text.
  return {{"list", list}, {"cards", {r.petCards[0], r.petCards[1]}}};
}

// Each kept state is stored as the JSON it is, not as text; one that does not parse is dropped.
json StatesJson(const StoredRole& r) {
  json states = json::object();
  for (const auto& [name, text] : r.states) {
    // With false as the third argument the parser reports bad text through a discarded value
    // instead of throwing, so one broken state does not stop the role from being saved.
    json state = json::parse(text, nullptr, false);
    if (!state.is_discarded()) states[name] = std::move(state);
  }
  return states;
}

// The reverse of StatesJson: each value is turned back into text. The spacing and key order may
// differ from the text first kept, but the value is the same. A text value keeps its quotes in the
// dump and so parses again at the next save.
void ReadStates(const json& j, StoredRole& r) {
  const json states = j.value("states", json::object());
  // value can return any kind of JSON here, since the default is itself JSON, so the kind is
  // checked before the walk.
  if (!states.is_object()) return;
  for (const auto& [name, state] : states.items()) r.states[name] = state.dump();
}

}  // namespace

// Builds the full record in one literal. Single values are written in place and the larger parts
// come from their own writers. A key changed here without its reader would read back as the
// default, with no error.
json RoleJson(const StoredRole& r) {
  json items = json::array();
  for (const auto& item : r.items) items.push_back({{"id", item.itemId}, {"count", item.count}, {"type", item.type}});
  return {{"roleId", r.roleId},
          {"worldId", r.worldId},
          {"name", r.name},
          {"bodyType", r.bodyType},
          {"level", r.level},
          {"exp", r.exp},
          {"diamond", r.diamond},
          {"diamondsSpent", r.diamondsSpent},
          {"gold", r.gold},
          {"goldSpent", r.goldSpent},
          {"createTime", r.createTime},
          {"freeRenames", r.freeRenames},
          {"renamesToday", r.renamesToday},
          {"renameDay", r.renameDay},
          {"sign", r.sign},
          {"items", items},
          {"screenWidth", r.screenWidth},
          {"screenHeight", r.screenHeight},
          {"fashions", FashionsJson(r)},
          {"fashionBonds", BondsJson(r)},
          {"arts", ArtsJson(r)},
          {"equips", EquipsJson(r)},
          {"artSlots", {r.artSlots[0], r.artSlots[1]}},
          {"skillGroupSets", SkillGroupSetsJson(r)},
          {"summons", SummonsJson(r)},
          {"summonFight", r.summonFight},
          {"forms", FormsJson(r)},
          {"formFight", r.formFight},
          {"spirits", SpiritsJson(r)},
          {"stoveLevel", r.stoveLevel},
          {"lingHuo", r.lingHuo},
          {"qiHun", r.qiHun},
          {"forgeRolls", r.forgeRolls},
          {"dailyQiHun", r.dailyQiHun},
          {"qiHunDay", r.qiHunDay},
          {"bagBuys", r.bagBuys},
          {"stageWins", StageWinsJson(r)},
          {"stamina", r.stamina},
          {"tourStart", r.tourStart},
          {"friends", FriendsJson(r.friends)},
          {"mountWing", MountWingJson(r)},
          {"freeGlobalChats", r.freeGlobalChats},
          {"lastLogout", r.lastLogout},
          {"heads", HeadsJson(r.heads)},
          {"shop", ShopJson(r)},
          {"sect", SectJson(r.sect)},
          {"pets", PetsJson(r)},
          {"realm", RealmJson(r.realm)},
          {"formation", FormationsJson(r)},
          {"shenJi", ShenJiJson(r.shenJi)},
          {"social", SocialJson(r.social)},
          {"treasures", TreasuresJson(r.treasures)},
          {"pveModes", PveModesJson(r)},
          {"teamModes", TeamModesJson(r)},
          {"elementModes", ElementModesJson(r.elementModes)},
          {"roadModes", RoadModesJson(r)},
          {"wuGuan", WuGuanJson(r.wuGuan)},
          {"grotto", GrottoJson(r.grotto)},
          {"godTree", GodTreeJson(r.godTree)},
          {"gifs", LevelsJson(r.gifs)},
          {"states", StatesJson(r)}};
}

// Starts from a default role and overwrites what the record holds. Any exception from the readers
// goes to the caller, and no half-read role comes out.
StoredRole RoleFrom(const json& j) {
  StoredRole r;
  r.roleId = j.value("roleId", uint64_t{0});
  r.worldId = j.value("worldId", 0);
  r.name = j.value("name", std::string());
  r.bodyType = j.value("bodyType", 0);
  r.level = j.value("level", 1u);
  r.exp = j.value("exp", 0u);
  r.diamond = j.value("diamond", 0u);
  r.diamondsSpent = j.value("diamondsSpent", uint64_t{0});
  r.gold = j.value("gold", 0u);
  r.goldSpent = j.value("goldSpent", uint64_t{0});
  // Has to come before ReadCostumesAndArts, which falls back on this time for the tour start.
  r.createTime = j.value("createTime", 0u);
  r.freeRenames = j.value("freeRenames", 1);
  r.renamesToday = j.value("renamesToday", 0u);
  r.renameDay = j.value("renameDay", 0u);
  r.sign = j.value("sign", std::string());
  for (const auto& item : j.value("items", json::array())) {
    // An item without a type counts as goods; a missing id or count reads as 0 and the item is
    // still added.
    r.items.push_back({item.value("id", 0u), item.value("count", 0u), item.value("type", kItemGoods)});
  }
  r.screenWidth = j.value("screenWidth", 0);
  r.screenHeight = j.value("screenHeight", 0);
  ReadCostumesAndArts(j, r);
  r.freeGlobalChats = j.value("freeGlobalChats", 0);
  r.lastLogout = j.value("lastLogout", 0u);
  ReadShop(j, r);
  ReadStageWins(j, r);
  // Social state, gifs and states are read here and not in the shared reader, so the sample roles
  // do not get them from the sample file.
  ReadSocial(j.value("social", json::object()), r.social);
  r.gifs = LevelsFrom(j.value("gifs", json::object()));
  ReadStates(j, r);
  return r;
}

namespace {

// Runs the real reader and throws the role away, so the check cannot drift from what loading
// accepts. It catches JSON type errors and the number errors of stoul alike. A form with a single
// member is a fair test because absent keys give defaults.
bool ReadsAlone(const json& form) {
  try {
    RoleFrom(form);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Descends into the first member or element of `part` that fails to read with nothing beside it; `alone` puts a
// part where `part` lies in a form that holds nothing else.
std::string FailingPath(const json& part, const std::function<json(json)>& alone, const std::string& path) {
  if (part.is_object()) {
    for (const auto& [key, value] : part.items()) {
      // Wraps a value in its key and then in all the levels above it. For {"level": 5, "sect":
      // {"office": "x"}}, level reads alone and sect does not. One level down, inner turns "x"
      // into {"sect": {"office": "x"}}, which fails too, and the path becomes sect.office.
      const auto inner = [&](json v) {
        json member = json::object();
        member[key] = std::move(v);
        return alone(std::move(member));
      };
      // The lambda holds references to key and alone, which stay valid because the recursion ends
      // before this loop step does.
      if (!ReadsAlone(inner(value))) return FailingPath(value, inner, path.empty() ? key : path + "." + key);
    }
  } else if (part.is_array()) {
    for (size_t i = 0; i < part.size(); ++i) {
      // The element is tested as the sole entry of its list, while the path keeps its real index:
      // a text count in the third item gives items[2].count.
      const auto inner = [&](json v) { return alone(json::array({std::move(v)})); };
      if (!ReadsAlone(inner(part[i]))) return FailingPath(part[i], inner, path + "[" + std::to_string(i) + "]");
    }
  }
  // Reached when no part fails by itself, as for a number, a text or an empty list. The path of
  // the whole is then the closest answer.
  return path;
}

}  // namespace

// The record is its own outermost form, so the first wrapper returns its argument unchanged. The
// result names one field, the first in the order of the keys, even if several are bad. It is empty
// when each top-level member reads by itself.
std::string UnreadableField(const json& j) {
  return FailingPath(j, [](json v) { return v; }, "");
}

}  // namespace devserver
