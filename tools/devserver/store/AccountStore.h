#pragma once

// The development server's accounts and roles, kept in a database in its data folder (a row per account and per
// role, written in a transaction per change) so that they survive a restart and a crash. Passwords and the login
// keys handed out are kept as salted digests: no secret is written in the clear.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/store/AccountDatabase.h"
#include "devserver/store/ElementModesStore.h"
#include "devserver/store/StoredShop.h"

namespace devserver {

// The item types of the bag's records.
constexpr uint8_t kItemGoods = 1;
constexpr uint8_t kItemEquip = 2;

struct StoredItem {
  uint32_t itemId = 0;
  uint32_t count = 0;
  uint8_t type = kItemGoods;
};

struct StoredFashion {
  uint32_t id = 0;
  bool worn = false;
  uint8_t star = 0;
  uint32_t endTime = 0;  // 0: never ends
};

// One equipment piece: in the bag while `position` is 0, else worn in that slot (1 weapon to 6 shoes).
// One extra attribute of a piece.
struct StoredExtraAttr {
  int32_t zhaoShiId = 0;
  uint8_t attrId = 0;
  uint8_t addType = 1;
  float value = 0;
};

struct StoredEquip {
  uint32_t gid = 0;
  uint32_t itemId = 0;
  uint32_t level = 0;
  int32_t quality = 1;
  int32_t prefix = 1;
  int32_t position = 0;
  bool isNew = true;
  bool locked = false;
  // The forge's state of the piece: gems by hole, extra attributes, a re-roll awaiting the player's choice,
  // stars with the wish value, and the weapon souls reforging has cost.
  std::map<uint8_t, uint32_t> stones;
  std::vector<StoredExtraAttr> extras;
  std::optional<std::vector<StoredExtraAttr>> rerolled;
  uint32_t starLv = 0;
  uint32_t wishVal = 0;
  int32_t reforgeQiHun = 0;
};

struct StoredArt {
  uint32_t id = 0;
  uint32_t level = 1;
};

// A summon the role has freed: its level, the awakening it wears (0: none) and its awakening and skill levels.
struct StoredSummon {
  uint32_t id = 0;
  uint32_t level = 1;
  uint32_t awakeType = 0;
  std::map<uint32_t, uint32_t> awakeLevels;  // awakening type to level
  std::map<uint32_t, uint32_t> skillLevels;  // skill type to level
};

// A transformation form the role has activated: its level, star, fight flag and skill levels by position.
struct StoredForm {
  uint32_t type = 0;
  uint32_t level = 1;
  uint32_t star = 1;
  bool worn = false;
  std::map<uint32_t, uint32_t> skills;  // skill position to level
};

// A talent piece: a QiYuan or a QiHun, in the bag while `pos` is 0, else worn there (1 the QiHun, 2 to 13).
struct StoredTalentAdd {
  uint32_t qiYuanType = 0;
  float rate = 0;
  uint32_t quality = 1;
};
struct StoredTalent {
  uint32_t gid = 0;
  uint32_t id = 0;
  uint32_t level = 1;
  uint32_t pos = 0;
  std::vector<StoredTalentAdd> adds;  // a QiHun's bonuses to QiYuan types
};

// A TianGong the role has activated.
struct StoredTianGong {
  uint32_t id = 0;
  uint32_t level = 1;
  uint32_t starLv = 0;
  bool worn = false;
};

// One of the four seals: level, stage, awakening level and the talents activated at that level.
struct StoredSeal {
  int32_t level = 1;
  int32_t stage = 1;
  int32_t awake = 1;
  std::vector<int32_t> talents;
};

// One opened meridian: its level, extra level and the experience of its level.
struct StoredMeridian {
  uint32_t level = 1;
  uint32_t extra = 0;
  uint32_t exp = 0;
};

// The talents, TianGong, seals, five-element tokens and meridians of a role.
struct StoredCultivation {
  std::vector<StoredTalent> qiYuans;
  std::vector<StoredTalent> qiHuns;
  uint32_t qiYuanPos = 1;          // the normal collect track's position, 1 to 5
  uint32_t bDiamondQiYuanPos = 6;  // the gold track's, 6 and up
  uint32_t qiYuanZhenQi = 0;
  uint32_t qiHunZhenQi = 0;
  uint32_t nextTalentGid = 1;
  uint32_t talentCollects = 0;  // collects made, which pick the next piece
  std::vector<StoredTianGong> tianGongs;
  std::vector<uint32_t> tianGongLinks;  // the linked bonuses activated
  std::map<int32_t, StoredSeal> seals;  // by seal id; a role holds all four from its first seal push
  std::vector<int32_t> resonances;
  std::map<int32_t, int32_t> tokens;             // five-element token levels by type, from 0
  std::map<uint32_t, StoredMeridian> meridians;  // by id; meridian 1 opens at the first practice
  uint32_t maiLuo = 0;                           // meridian energy
};

// A spirit the role has activated: its level, its star and whether it fights.
struct StoredSpirit {
  uint32_t id = 0;
  uint32_t level = 1;
  uint32_t star = 1;
  bool worn = false;
};

// A spirit skill slot that differs from its table row: its state (0 locked, 1 open, 2 holding a skill), the skill it
// holds and the unlock progress fed to it.
struct StoredSpiritSlot {
  uint8_t state = 0;
  uint32_t skillId = 0;
  uint32_t skillLevel = 0;
  int32_t progress = 0;
};

// A pet the role owns: its quality step, its level, the skin it wears (0 none) and its skins with their stars.
struct StoredPet {
  uint32_t id = 0;
  uint32_t step = 1;
  uint32_t level = 1;
  uint32_t skin = 0;
  std::map<uint32_t, int32_t> skins;
};

// One unlocked set of the skill catalogue: the group in use and the groups activated.
struct StoredSkillGroupSet {
  uint32_t curGroupId = 0;
  std::vector<uint32_t> groups;
};

// The role's friends among the other roles of its world and the sample players, by role id, and the day's
// stamina gifts.
struct StoredFriends {
  std::vector<uint64_t> friends;
  std::vector<uint64_t> applications;  // the players who asked to become friends
  std::vector<uint64_t> blackList;
  std::map<uint64_t, uint32_t> waiting;  // stamina gifts waiting from each friend
  std::map<uint64_t, uint32_t> sentTo;   // gifts sent to each friend on `day`
  uint32_t sentToday = 0;
  uint32_t gotToday = 0;
  uint32_t day = 0;  // days since the epoch of the counts above
  bool refuseInvites = false;
};

// One uploaded photo head: the picture's stored name, its id and its review state (1 verified).
struct StoredPhoto {
  uint64_t gid = 0;
  std::string file;
  uint8_t verified = 0;
};

// The role's heads: the worn head (a head row by id and sex, or a photo by id), frame, chat frame and title; the
// unlocked heads (by the two-part key), frames and chat frames with their unlock times; the photos; the titles
// with their expiry (0 never). Rows that unlock with nothing are owned without an entry here.
struct StoredHeads {
  bool set = false;  // false until the first login gives the defaults
  uint32_t headId = 0;
  uint8_t headSex = 0;
  uint64_t photoGid = 0;
  uint32_t frame = 0;
  uint32_t chatFrame = 0;
  uint32_t title = 0;
  std::map<uint64_t, uint32_t> heads;
  std::map<uint64_t, uint32_t> frames;
  std::map<uint64_t, uint32_t> chatFrames;
  std::map<uint64_t, uint32_t> titles;
  std::vector<StoredPhoto> photos;
  uint64_t nextPhotoGid = 1;
};

// The mount: its stage, level and awakening level, whether it is ridden, and its learnt skills by instance id.
struct StoredMount {
  uint32_t stage = 1;
  uint32_t level = 0;
  uint32_t awakeLevel = 0;
  bool riding = false;
  std::map<uint32_t, uint32_t> skills;  // skill instance id to skill id
  uint32_t nextSkillGid = 1;
};

struct StoredWing {
  uint32_t stage = 1;
  uint32_t level = 0;
  uint32_t awakeLevel = 0;
  bool worn = false;
};

// A soul of the mount, the wing or the spirit pool: the items fed to it.
struct StoredSoul {
  int32_t used = 0;
  uint32_t level = 1;
};

// The spirit root's pool: its level, its spirit energy and the level of each of its five elements.
struct StoredSpiritPool {
  int32_t level = 0;
  uint32_t lingQi = 0;
  std::map<int32_t, int32_t> elements;
};

// A batch of pills cooking since `start` (server seconds), and the pills eaten by kind.
struct StoredPillBatch {
  uint32_t itemId = 0;
  uint32_t count = 0;
  uint32_t start = 0;
};

struct StoredPills {
  std::vector<StoredPillBatch> cooking;
  std::map<uint32_t, uint32_t> eaten;
};

// One sect NPC the role has met: its favour level and points, today's gifts and talks, the favour levels whose
// reward was claimed, the time of the last gift and whether it is the role's companion.
struct StoredSectNpc {
  uint32_t level = 0;
  uint32_t points = 0;
  uint32_t giftsToday = 0;
  uint32_t talksToday = 0;
  std::vector<uint32_t> claimed;
  uint32_t lastGiftTime = 0;
  bool companion = false;
};

// An open sect encounter; `expires` 0 never expires.
struct StoredEncounter {
  uint32_t id = 0;
  uint32_t expires = 0;
};

// The role's sect: membership and office, the contribution, today's donations by kind, the cultivation, the
// salary, the running task, the office held in each sect and the sects belonged to, the NPCs met, today's talks
// and greetings, the encounters and the server day (`DayOf`) of the last daily reset.
struct StoredSect {
  uint32_t menPaiId = 0;
  uint32_t office = 0;
  uint32_t gongXian = 0;
  std::map<uint32_t, uint32_t> donations;
  uint32_t cultivationStart = 0;
  uint32_t cultivationType = 0;
  uint32_t cultivationsToday = 0;
  uint32_t cultivationLevel = 0;
  bool salaryTaken = false;
  uint32_t taskId = 0;
  uint32_t taskStart = 0;
  std::map<uint32_t, uint32_t> offices;
  std::vector<uint32_t> history;
  std::map<uint32_t, StoredSectNpc> npcs;
  uint32_t talksToday = 0;
  uint32_t greetingsToday = 0;
  std::vector<StoredEncounter> encounters;
  uint32_t day = 0;
};

// A reward as the booty rows name it: its booty type, item id and count.
struct StoredAward {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
};

// One mail: times in server seconds (`expireTime` 0 never expires, `readTime` 0 unread) and the attachment,
// taken once.
struct StoredMail {
  uint64_t id = 0;
  std::string sender;
  std::string title;
  std::string content;
  uint32_t sendTime = 0;
  uint32_t expireTime = 0;
  uint32_t readTime = 0;
  bool fetched = false;
  std::vector<StoredAward> attach;
};

// The mailbox (the sample mails come at the first login), the store review's state and the app-store
// channel's privilege state (0 not visited, 1 visited, 2 claimed).
struct StoredSocial {
  bool mailsGiven = false;
  uint64_t nextMailId = 1;
  std::vector<StoredMail> mails;
  bool storeCommented = false;
  bool storeAwardTaken = false;
  uint8_t yybState = 0;
};

// The realm: its level, the experience of that level, the state within the realm (1 to 5), the cultivation points
// and the draws made by practices and tribulations, which seed the next one.
struct StoredRealm {
  uint32_t level = 1;
  uint32_t exp = 0;
  uint8_t state = 1;
  uint32_t xiuWei = 0;
  uint32_t rolls = 0;
};

// A formation: its star and enhance level, its wake-up level and the volume inset in each slot of its step.
struct StoredFormation {
  uint32_t id = 0;
  uint32_t star = 1;
  uint32_t level = 1;
  uint32_t wakeUp = 0;
  std::map<int32_t, uint32_t> inset;  // slot (0 to 5) to volume id
};

// The ShenJi: each unlocked one's level, stage and worn refit (0 none); the activated refits' stars; the fetters'
// levels. A ShenJi is added, at level 1 and stage 1, once the role reaches its unlock level.
struct StoredShenJi {
  uint32_t level = 1;
  uint32_t stage = 1;
  uint32_t refit = 0;
};
struct StoredShenJiSet {
  std::map<uint32_t, StoredShenJi> pieces;    // ShenJi id to its state
  std::map<uint32_t, uint32_t> refitStars;    // activated refit id to its star
  std::map<uint32_t, uint32_t> fetterLevels;  // fetter id to its level
};

// A magic treasure the role has: its chips, whether it is active, its star and level, its resonance partner and
// the blessing gathered by failed re-rolls. A draw record keeps the drawer's name and what was drawn.
struct StoredTreasure {
  uint32_t id = 0;
  uint32_t star = 0;
  uint32_t level = 0;
  uint32_t chips = 0;
  bool active = false;
  uint32_t resonance = 0;
  uint32_t bless = 0;
};
struct StoredTreasureRecord {
  std::string name;
  uint32_t itemId = 0;
  uint32_t count = 0;
  uint32_t time = 0;
};
struct StoredTreasures {
  std::vector<StoredTreasure> list;
  std::map<uint32_t, uint32_t> battle;  // slot (from 1) to treasure id
  std::vector<StoredTreasureRecord> records;
  uint32_t ensureCount = 0;    // draws until the guaranteed epic treasure
  uint32_t rolls = 0;          // re-rolls and draws made, which seed the next one
  std::vector<uint32_t> worn;  // the older treasure types worn beside the role's model
};

// The endless waves of a role: the day (server days, see PveModes) its counts are of, and the best waves.
struct StoredEndless {
  uint32_t day = 0;
  int32_t bought = 0;
  int32_t used = 0;
  int32_t dailyBest = 0;
  int32_t historyBest = 0;
};
// The world boss of a role: today's fights, purchases and advert fights, and the damage dealt while it is up.
struct StoredWorldBoss {
  uint32_t day = 0;
  int32_t bought = 0;
  int32_t fights = 0;
  int32_t adFights = 0;
  uint64_t totalDamage = 0;
  uint32_t reputation = 0;  // the world boss's currency, earned by its fights and spent in its exchange shop
};
// The rotating levels of a role: the day (server days) its challenges are of, those used and those bought.
struct StoredXianDao {
  uint32_t day = 0;
  int32_t used = 0;
  int32_t bought = 0;
};
// The hero road of a role: the switch, the value held, the day and the value earned on it, and by level.
struct StoredHeroRoad {
  bool isXiaKe = false;
  uint32_t value = 0;
  uint32_t day = 0;
  uint32_t dailyValue = 0;
  std::map<uint32_t, uint32_t> levelValues;
};
// The season pass of a role: the end of its round (0 until the round starts), its level and points, whether the
// round's token is bought, and the claim time of each award claimed, by level and award type.
struct StoredSeasonPass {
  uint32_t endTime = 0;
  uint32_t level = 1;
  uint32_t points = 0;  // toward the next level
  bool bought = false;
  std::map<std::pair<uint32_t, uint8_t>, uint32_t> claims;
};
// The secret realm of a role: today's battles, the best scores of today and of all time, and the score held.
struct StoredSecretRealm {
  uint32_t day = 0;
  int32_t battles = 0;
  uint32_t bestToday = 0;
  uint32_t bestEver = 0;
  uint32_t score = 0;
};

// The team-boss awards a role has claimed, by level, and the role's pass of the level as the world holds it: when
// (server seconds, 0 not passed) and whether its team was the level's first, so that a restarted server holds it too.
struct StoredTeamBossClaim {
  bool firstPass = false;
  bool personal = false;
  uint32_t passTime = 0;
  bool firstTeam = false;
};
// A team battle over the relay that a role has paid to start and that has not ended for it: the server process that
// started it (a team and its battle live in that process only), its level, the stamina it took and the element
// tower's server day whose battle it counted (0 for none). A role that comes back to another process gets what the
// battle took back, once.
struct StoredTeamBattle {
  uint64_t process = 0;
  uint64_t battleGid = 0;
  uint32_t levelId = 0;
  uint32_t stamina = 0;
  uint32_t towerDay = 0;
};
// The ranked boss challenge of a role: its place (boss 0 or rank 0: none), the day (server days) its counts are of,
// the challenges bought that day, the gifts bought, and its battle records, oldest first.
struct StoredXianYuanRecord {
  uint32_t time = 0;
  uint32_t bossId = 0;
  uint32_t rank = 0;
  std::string name;
  int32_t status = 0;
};
struct StoredXianYuan {
  uint32_t bossId = 0;
  uint32_t rank = 0;
  uint32_t day = 0;
  uint32_t used = 0;
  uint32_t bought = 0;
  std::vector<uint32_t> gifts;
  std::vector<StoredXianYuanRecord> records;
};

// The martial-hall ladder of a role: its place (0: not placed), score, unlocked units and bought slots, the
// defence line-up by slot, the battles fought, today's battles, purchases and line-up changes, the last draw of
// the idle income and the recent battle records.
struct StoredWuGuanRecord {
  uint64_t rivalId = 0;
  uint32_t time = 0;
  int32_t lastRank = 0;
  int32_t rank = 0;
  bool victory = false;
  bool defence = false;  // the rival attacked this role's line-up
};
struct StoredWuGuan {
  int32_t rank = 0;
  uint32_t score = 0;
  std::vector<int32_t> units;
  std::vector<int32_t> slots;
  std::map<int32_t, int32_t> lineup;  // slot id to unit id
  int32_t battles = 0;
  uint32_t day = 0;
  int32_t used = 0;
  int32_t bought = 0;
  int32_t changes = 0;
  uint32_t lastDraw = 0;
  std::vector<StoredWuGuanRecord> records;
};

// One decided cell of the grotto grid (column and row from 1, the content row of the cost table, its state).
struct StoredGrottoCell {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t type = 0;
  int32_t state = 0;
  uint32_t id = 0;
};
// The grotto run of a role: its tier and grid, the skills and buffs gathered, stamina and purchases of the server
// day `day`, the crystals and the gifts bought by goods id.
struct StoredGrotto {
  bool started = false;
  uint32_t tier = 0;
  uint32_t gridId = 0;
  int32_t levelId = 0;
  bool succ = false;
  uint32_t weaponLevel = 0;
  uint32_t stma = 0;
  uint32_t buyStma = 0;
  uint32_t rolls = 0;  // skill re-rolls used
  uint32_t resets = 0;
  uint32_t crystal = 0;
  uint32_t day = 0;
  uint32_t draws = 0;  // draws made, which seed the next offer
  std::vector<uint32_t> skills;
  std::vector<StoredGrottoCell> cells;
  std::map<uint32_t, uint32_t> gifts;
};

// The god tree of a role: the ShenJi and skill it takes into battle, the award tickets it holds (bought) and the
// number the next run uses, the skill selections of the server day `day`, and its achievements with their value,
// the claimed achievement levels and the value over all time.
struct StoredGodTreeAchieve {
  int32_t progress = 0;
  uint32_t completeTime = 0;
  bool drawn = false;
};
struct StoredGodTree {
  uint32_t warShenJi = 0;
  uint32_t warSkill = 0;
  int32_t tickets = 0;
  uint32_t useTickets = 0;
  int32_t selectSkills = 0;
  uint32_t day = 0;
  uint32_t achieveVal = 0;
  uint32_t historyVal = 0;
  std::map<uint32_t, StoredGodTreeAchieve> achieves;
  std::vector<uint32_t> claimedLevels;
};

struct StoredRole {
  // Destroyed by the store's source alone, not in every handler that holds a copy of a role: its containers are
  // many. A declared destructor leaves the role an aggregate; it is copied where it would otherwise be moved.
  ~StoredRole();

  uint64_t roleId = 0;
  int32_t worldId = 0;
  std::string name;
  int32_t bodyType = 0;
  uint32_t level = 1;
  uint32_t exp = 0;
  uint32_t diamond = 0;
  uint64_t diamondsSpent = 0;  // every diamond paid, for the events that reward spending
  uint32_t gold = 0;
  uint64_t goldSpent = 0;  // every gold paid, for the events that reward spending
  uint32_t createTime = 0;
  int32_t freeRenames = 1;    // a new role may rename once for free
  uint32_t renamesToday = 0;  // renames on the day `renameDay` (days since the server's day start)
  uint32_t renameDay = 0;
  std::string sign;  // the personal signature
  std::vector<StoredItem> items;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::vector<StoredFashion> fashions;
  std::map<int32_t, uint8_t> fashionBonds;  // bond id to level
  std::vector<StoredArt> arts;
  std::array<uint32_t, 2> artSlots{};                      // the arts in the left and right move slots
  std::map<uint32_t, StoredSkillGroupSet> skillGroupSets;  // the skill catalogue's unlocked sets by set id
  std::vector<StoredEquip> equips;
  std::vector<StoredSummon> summons;
  std::vector<uint32_t> summonFight;  // the fight list, slot by slot; 0 is an empty slot
  std::vector<StoredSpirit> spirits;
  std::map<int32_t, StoredSpiritSlot> spiritSlots;         // by slot; a slot not listed is as its table row says
  std::map<uint32_t, uint32_t> spiritSkills;               // the skill bag: skill id to level
  std::map<int32_t, std::vector<uint32_t>> spiritFormats;  // formation id to the spirits placed, place by place
  uint32_t stoveLevel = 1;
  uint32_t lingHuo = 0;     // the furnace's spirit fire
  uint32_t qiHun = 0;       // weapon souls: the forge's currency, gained by decomposing equipment
  uint32_t forgeRolls = 0;  // draws made by re-rolls and star-ups, which seed the next one
  uint32_t dailyQiHun = 0;  // weapon souls gained on the day `qiHunDay` (days since the epoch)
  uint32_t qiHunDay = 0;
  uint32_t bagBuys = 0;  // bag places bought, a purchase at a time
  std::vector<StoredForm> forms;
  std::vector<uint32_t> formFight;  // the form fight list, slot by slot; 0 is an empty slot
  StoredCultivation cultivation;
  // The main road's progress: each stage won, with the number of wins.
  std::map<uint32_t, uint32_t> stageWins;
  // The tour: stamina, which the fast tour spends, and the start of the tour on the road, from the role's creation.
  uint32_t stamina = 0;
  uint32_t tourStart = 0;
  // The mount, the wing, their souls, the spirit pool and the pills.
  StoredMount mount;
  StoredWing wing;
  std::map<int32_t, StoredSoul> souls;
  StoredSpiritPool spiritPool;
  StoredPills pills;
  StoredFriends friends;
  // Chat: the free cross-server messages used.
  int32_t freeGlobalChats = 0;
  uint32_t lastLogout = 0;  // server seconds when the role last left the game, which its friends see
  StoredHeads heads;
  int32_t dailyBuyStmaCount = 0;  // stamina purchases on the day `shop.day`
  StoredShop shop;
  StoredSect sect;
  // The pets and the two battle cards, left then right (0: empty).
  std::vector<StoredPet> pets;
  std::array<uint32_t, 2> petCards{};
  StoredRealm realm;
  // The formations, the volumes held by id and the volume chips.
  std::vector<StoredFormation> formations;
  std::map<uint32_t, uint32_t> volumes;
  uint32_t volumeChips = 0;
  StoredShenJiSet shenJi;
  StoredSocial social;
  StoredTreasures treasures;
  StoredEndless endless;
  StoredWorldBoss worldBoss;
  std::map<uint32_t, StoredTeamBossClaim> teamBossClaims;
  std::optional<StoredTeamBattle> teamBattle;
  StoredXianYuan xianYuan;
  StoredElementModes elementModes;
  StoredXianDao xianDao;
  StoredHeroRoad heroRoad;
  StoredSeasonPass seasonPass;
  StoredSecretRealm secretRealm;
  StoredWuGuan wuGuan;
  StoredGrotto grotto;
  StoredGodTree godTree;
  std::map<uint32_t, uint32_t> gifs;  // the battle emotes unlocked, with their unlock time
  // The progress that features keep in their own memory (the activities, the guide tasks, the arena standing),
  // by feature, as JSON text; `GameService` writes and reads it.
  std::map<std::string, std::string> states;
};

// The role's held count of an item, over all its stacks.
uint32_t ItemCount(const StoredRole& role, uint32_t itemId);
// Takes count of the item from the bag; false, and nothing taken, when the role holds fewer.
bool TakeItems(StoredRole& role, uint32_t itemId, uint32_t count);
// Adds count of the goods item to its first stack, or to a new stack at the end of the bag.
void GiveItems(StoredRole& role, uint32_t itemId, uint32_t count);

struct StoredAccount {
  uint32_t uin = 0;
  std::string name;
  std::string salt;
  std::string digest;
  std::vector<StoredRole> roles;
};

struct Session {
  uint32_t uin = 0;
  uint32_t authTime = 0;
  std::string loginKey;
};

// What became of an authentication: the session, none when the name and password open no account or when the store
// could not keep the registration or the login key (`kept` false). A registration that the store refuses of its own
// accord (no account number is left to give) says why in `refusal`.
struct Authentication {
  std::optional<Session> session;
  bool kept = true;
  std::string refusal;
};

// What the store keeps of a handed-out login key: its digest under the account's salt, never the key.
struct StoredSession {
  uint32_t authTime = 0;
  std::string keyDigest;
};

class AccountStore {
 public:
  // How long a change waits for another process's write to the store to end before it fails, by default.
  static constexpr std::chrono::milliseconds kBusyTimeout{2000};

  // Opens the store "accounts.db" in the folder, first copying in the "accounts.json" of an older server; an empty
  // folder keeps everything in memory. Accounts and the login keys handed out are both kept, so a client that
  // logged in before a restart still logs in after it. A store or file that cannot be read throws StoreError,
  // naming it, and is left as it is; so does a file that is there and holds no store, an emptied one among them.
  // `veteranPassword` is the seeded account's password, set when the account is first made.
  AccountStore(std::filesystem::path dataFolder, std::string veteranPassword,
               std::chrono::milliseconds busyTimeout = kBusyTimeout);
  ~AccountStore();

  // The longest account name that registers, in characters, as the client's account form takes it.
  static constexpr size_t kAccountNameMaxLen = 32;
  // The last account number: the store's tables and the client's records hold 32 bits. Past it a registration is
  // refused with `kNoNumberLeft`.
  static constexpr uint64_t kLastUin = 4294967295;
  static constexpr const char* kNoNumberLeft = "the account store has no account number left to give";
  // The last role number: a role's id is its public number (`RoleNO`), which the client's records hold in 32 bits. A
  // stored role past it stops the start; past it a new role is refused.
  static constexpr uint64_t kLastRoleId = 4294967295;
  static constexpr const char* kNoRoleNumberLeft = "the account store has no role number left to give";
  // The last order number, the largest the store's tables hold; past it an order is refused.
  static constexpr uint64_t kLastOrder = 9223372036854775807;
  static constexpr const char* kNoOrderNumberLeft = "the account store has no order number left to give";

  // Every change below is made in memory and written by the store's writer, in the order memory took the changes,
  // before the call returns. One that the store cannot write (another process holds its write lock past the busy
  // time-out, say) is reported on the standard error, put back in memory and answered as refused; so is every change
  // that was made after it and waited behind it, as it was made on top of it. `UnkeptChanges` tells such a change
  // from one refused for its own reasons. Within a change opened on the calling thread (`OpenChange`) they are made
  // in memory alone, and the change's close writes them.

  // Registers a new name with its password; checks the password of a known one. Empty when refused.
  std::optional<Session> Authenticate(const std::string& name, const std::string& password);
  // The same without waiting for the store: `done` runs once it has kept or refused the write, on its writer's
  // thread, or at once on this one when there is nothing to write.
  void Authenticate(const std::string& name, const std::string& password,
                    std::function<void(const Authentication&)> done);
  // True when the key is the one handed out for the account.
  bool CheckLoginKey(uint32_t uin, const std::string& loginKey) const;

  std::optional<StoredRole> RoleOf(uint32_t uin, int32_t worldId) const;
  // Refused without an account, with an empty or taken name, or when the account has a role on the world.
  std::optional<StoredRole> CreateRole(uint32_t uin, int32_t worldId, const std::string& name, int32_t bodyType);
  // Whether a role of the world other than `exceptRoleId` carries the name, which the rankings show, or one that
  // reads alike (`engine::names::ReadAlike`).
  bool IsRoleNameTaken(int32_t worldId, const std::string& name, uint64_t exceptRoleId = 0) const;
  // False when the role was not kept (the store could not write it); a role the account lacks is ignored.
  bool UpdateRole(uint32_t uin, const StoredRole& role);
  // Every role of the world with its account's number, for what one player does to another.
  std::vector<std::pair<uint32_t, StoredRole>> RolesOfWorld(int32_t worldId) const;
  // Sets the role's kept states by name, an empty text removing one, and saves when that changed anything; false
  // when the change was not kept.
  bool KeepRoleStates(uint32_t uin, uint64_t roleId, const std::map<std::string, std::string>& states);
  std::optional<StoredAccount> Account(uint32_t uin) const;

  // Makes a charge order of the goods for the account's role and answers its number, one the store has never given
  // before, across restarts too; none without the role, when the order was not kept or when no number is left
  // (`OrderNumberLeft`), which refuses that order alone.
  // `placed` is the shop time of the order, which a payment still to come holds a purchase of the goods' limit from.
  std::optional<uint64_t> PlaceOrder(uint32_t uin, uint64_t roleId, uint32_t goodsId,
                                     std::optional<uint32_t> placed = std::nullopt);
  bool OrderNumberLeft() const;
  std::optional<ChargeOrder> Order(uint64_t id) const;
  // Marks the order paid, within the change that delivers its goods, so that the two are kept together; false, and
  // nothing changed, for an order that is unknown or settled already. `uncountedDiamonds` marks one paid while its
  // role was away, for its next login to count; `payment` is the platform's id of the payment.
  bool MarkOrderPaid(uint64_t id, std::optional<int32_t> uncountedDiamonds = std::nullopt,
                     const std::string& payment = {});
  // Marks the order's payment refused with the client's text of the refusal, within the change that decided it, so
  // that it delivers nothing then or later; false, and nothing changed, for an order unknown or settled already.
  bool MarkOrderRefused(uint64_t id, int32_t refusal, const std::string& payment);
  // The role's orders of the goods that no payment has settled yet, by number.
  std::vector<ChargeOrder> UnsettledOrders(uint64_t roleId, uint32_t goodsId) const;
  // The role's paid orders that are still to be counted, by number.
  std::vector<ChargeOrder> UncountedOrders(uint32_t uin, uint64_t roleId) const;
  // Clears the mark, within the change that counts the order; false, and nothing changed, for one without it.
  bool MarkOrderCounted(uint64_t id);

  // What binding a phone number to an account came to: one number binds one account, and an account one number.
  enum class PhoneBinding { kNotKept, kBound, kNumberTaken, kAccountHasAnother };
  // Binds the number to the account, within the change that binds its role; the account's own number binds again
  // (for its role on another world), and nothing is changed unless it is bound.
  PhoneBinding BindPhone(uint32_t uin, const std::string& mobile);

  // Opens a change on this thread: what the thread changes from now on (the roles it makes and updates, their kept
  // states) is made in memory only, and `CloseChange` writes all of it in one transaction, so that it reaches the
  // file whole or not at all. A change opened while one is open joins it.
  void OpenChange();
  // Whether a change of this store is open on this thread.
  bool ChangeOpen() const;
  // Closes this thread's change and answers whether it was kept, when that is known at once: it touched nothing,
  // the store keeps nothing on disk, or a refused write before it has put memory back already. Otherwise it answers
  // nothing, the change is written in its turn and `kept` runs on the store's writer thread with the outcome; a
  // refused change has been put back in memory by then.
  std::optional<bool> CloseChange(std::function<void(bool kept)> kept);
  // Closes this thread's change and waits for its outcome.
  bool CloseChangeAndWait();
  // Refuses this thread's open change for the caller's own reason: what it changed is put back in memory at once
  // (the role numbers it took stay used), nothing more of it is kept and its close answers that it was not kept.
  // Without an open change it does nothing.
  void RefuseChange();

  // The changes asked for on this thread that a store could not write, counted over the thread's life: a caller
  // compares the count before and after a change to tell a change refused for its own reasons from one that was
  // not kept.
  static uint64_t UnkeptChanges();
  // A number that no other store of this process has had: what the records a world keeps only in memory (its
  // running battles) are filed under, since every world's veteran has the same role id.
  uint64_t Serial() const { return serial_; }

  // The seeded account with a role, items and currency to try things with.
  static constexpr const char* kVeteran = "veteran";

 private:
  struct Change;
  // Rows to write in one transaction, with the counters as they were when the rows were taken from memory. A row
  // made by the change is new to the file, and one of its number there already is an error, never written over.
  struct Write {
    std::vector<AccountRow> accounts;
    std::vector<RoleRow> roles;
    std::vector<ChargeOrder> orders;
    std::vector<PhoneRow> phones;  // all new: a binding is never changed
    std::set<uint32_t> madeAccounts;
    std::set<uint64_t> madeRoles;
    std::set<uint64_t> madeOrders;
    int64_t nextUin = 0;
    int64_t nextRoleId = 0;
    int64_t nextOrder = 0;
    std::function<void()> putBack;        // puts memory back as it was before, under the lock, when refused
    std::function<void(bool kept)> done;  // on the writer thread, outside the lock
  };

  void Import(const std::filesystem::path& file);
  void Load();
  void LoadRole(const RoleRow& row);
  void SeedVeteran(const std::string& password);
  StoredAccount* Find(uint32_t uin);
  StoredRole* FindRole(uint32_t uin, uint64_t roleId);
  bool NameTaken(int32_t worldId, const std::string& name, uint64_t exceptRoleId) const;
  // The account that a name and password open (`Authenticate`), or null; `known` tells whether an account's name
  // reads as this one.
  StoredAccount* Opened(const std::string& name, const std::string& password, bool& known);
  // The change of this store open on this thread, or null.
  Change* Open() const;
  // Notes what the open change is about to change of the role, the first time: the role as it was (none while it
  // is made) and the counters.
  void Touch(Change& change, uint32_t uin, uint64_t roleId, const StoredRole* held);
  void TouchOrder(Change& change, uint64_t id, const ChargeOrder* held);
  // Settles an order that no payment has settled yet, as one change; false, and nothing changed, for any other.
  bool SettleOrder(uint64_t id, const std::function<void(ChargeOrder&)>& settle);
  // Runs `act` within this thread's open change, or within a change of its own that it then writes and waits for.
  // Answers whether the change was kept, with what `act` answered.
  template <class Act>
  auto AsOneChange(Act act) -> decltype(act());
  void PutBack(const Change& change);
  // The rows of the account and its roles in `roleIds` as memory holds them, with the counters; under the lock.
  void AddRows(Write& write, uint32_t uin, const std::set<uint64_t>& roleIds) const;
  // Queues the write; under the lock, so that the queue holds the writes in the order memory took them.
  void Queue(Write write);
  // Queues the write, then waits for it with the lock released; answers whether it was kept.
  bool WriteAndWait(std::unique_lock<std::mutex>& lock, Write write);
  // Counts a change asked for on this thread that the store did not keep (`UnkeptChanges`).
  static void CountUnkept();
  bool Commit(const Write& write);
  void WriteLoop();
  // The write was refused: it and every change made after it, queued or open with something changed, are put back
  // in memory, the latest first, and refused.
  void Refuse(Write refused);
  void StopWriter();

  std::unique_ptr<AccountDatabase> db_;  // none when everything stays in memory
  mutable std::mutex mutex_;
  std::map<uint32_t, StoredAccount> accounts_;
  std::map<uint32_t, StoredSession> sessions_;  // by uin; kept in the file so a restart keeps logins
  // Wider than an account's number, so that the one past the last number (4294967295) is held as such, never as 0.
  uint64_t nextUin_ = 10001;
  uint64_t nextRoleId_ = 1000001;
  std::map<uint64_t, ChargeOrder> orders_;  // by number, paid ones too: a payment of one is refused
  std::map<uint32_t, std::string> phones_;  // the number bound to each account that has one
  // Never put back, not even with a change refused: a number is given once, and a gap is harmless. Each next number
  // starts above its counter and above every number stored, whatever the counter says.
  uint64_t nextOrder_ = 1;
  const uint64_t serial_;
  std::set<Change*> open_;  // the changes open on any thread; under the lock
  static thread_local Change* t_open;
  // The writer: the database is written on its thread alone, one queued write at a time, so that no caller holds the
  // lock, nor blocks the loop that serves every connection, while the file is busy.
  std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<Write> queue_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace devserver
