#pragma once

// The custom boss, the element team and the five-element cellar of a role in the store and the sample file,
// under "elementModes".

#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

// The custom boss of a role: the server day its best difficulty and claims are of.
struct StoredCustomBoss {
  uint32_t day = 0;
  int32_t best = 0;
  std::vector<uint32_t> claimed;  // difficulty thresholds taken today
};

struct StoredTowerFloors {
  uint32_t maxFloor = 0;
  uint32_t dailyMaxFloor = 0;
};

// The element team of a role: today's battles and each tower's best floors.
struct StoredElementTeam {
  uint32_t day = 0;
  int32_t battles = 0;
  int32_t bought = 0;
  std::map<uint32_t, StoredTowerFloors> towers;  // by tower id
};

// One card of a cellar floor as the server dealt it, and whether it has been turned.
struct StoredCellarCard {
  int32_t kind = 0;  // the card's event type
  bool turned = false;
};

// The five-element cellar of a role: its floor, explore items, the dealt cards of an exploration under way, the
// buffs turned on the floor, the fights of its boss, the final award and the gifts bought.
struct StoredCellar {
  int32_t floor = 1;
  int32_t items = -1;  // below 0 until the role first enters, when it gets the starting items
  bool exploring = false;
  bool finalTaken = false;
  int32_t bossFights = 0;     // the fights of this floor's boss begun
  bool bossDefeated = false;  // this floor's boss has fallen
  std::vector<StoredCellarCard> cards;
  std::vector<int32_t> buffs;
  std::vector<int32_t> spiritBuffs;
  std::map<uint32_t, int32_t> giftsBought;  // by goods id
};

struct StoredElementModes {
  StoredCustomBoss customBoss;
  StoredElementTeam elementTeam;
  StoredCellar cellar;
};

nlohmann::json ElementModesJson(const StoredElementModes& modes);
// Reads the "elementModes" object of a role record; a record without one keeps the defaults.
void ReadElementModes(const nlohmann::json& record, StoredElementModes& modes);

}  // namespace devserver
