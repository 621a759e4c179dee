/*
 * Turns the built-in sample text into seed roles, names, ranking players and mails, held in one
 * shared object. Samples parses the text at its first call and hands out the same object
 * afterwards. ParseSampleData does the work and passes both roles through readers that the account
 * store uses too. Keys read with at must be present, while those read with value fall back to a
 * default.
 */
#include "devserver/store/SampleData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "devserver/store/PveModeStore.h"
#include "devserver/store/RoadModeStore.h"
#include "devserver/store/StoredRoleJson.h"

namespace devserver {

// The text of SampleData.json, written into the build by CMake.
extern const char* const kSampleDataText;

// Shared with the account store, which keeps the same fields.
void ReadShop(const nlohmann::json& j, StoredRole& r);

namespace {

using nlohmann::json;

StoredRole SampleRoleFrom(const json& j) {
  StoredRole role;
  role.name = j.value("roleName", std::string());
  role.bodyType = j.value("bodyType", 1);
  role.level = j.value("level", 1u);
  role.exp = j.value("exp", 0u);
  role.diamond = j.value("diamond", 0u);
  role.gold = j.value("gold", 0u);
  for (const json& item : j.value("items", json::array())) {
    StoredItem stored{item.at("id").get<uint32_t>(), item.at("count").get<uint32_t>(), item.at("type").get<uint8_t>()};
    // Goods and equipment are the two accepted types; RoleFrom makes no such check and takes a
    // missing type as goods.
    if (stored.type != kItemGoods && stored.type != kItemEquip) {
      throw std::runtime_error("sample item " + std::to_string(stored.itemId) + " has no item type");
    }
    role.items.push_back(stored);
  }
  ReadCostumesAndArts(j, role);
  ReadStageWins(j, role);
  ReadShop(j, role);
  ReadPveModes(j, role);
  ReadRoadModes(j, role);
  return role;
}

}  // namespace

SampleData ParseSampleData(const std::string& text) {
  try {
    json root = json::parse(text);
    SampleData data;
    data.veteran = SampleRoleFrom(root.at("veteran"));
    data.newRole = SampleRoleFrom(root.at("newRole"));
    // JSON keys are text, so "1" becomes body type 1; a key that does not start with a number
    // throws.
    for (const auto& [bodyType, names] : root.at("randomNames").items()) {
      data.randomNames[std::stoi(bodyType)] = names.get<std::vector<std::string>>();
    }
    for (const json& player : root.value("rankPlayers", json::array())) {
      data.rankPlayers.push_back(RankPlayer{player.at("roleName").get<std::string>(), player.value("bodyType", 1),
                                            player.value("level", 1u), player.value("fight", 0u),
                                            player.value("menPai", 0u)});
    }
    for (const json& mail : root.value("mails", json::array())) {
      SampleMail sample{mail.at("sender").get<std::string>(), mail.at("title").get<std::string>(),
                        mail.at("content").get<std::string>(), mail.value("age", 0u), mail.value("expiresIn", 0u)};
      // An award is a list of three numbers by position: [2, 100, 5] is type 2, id 100, count 5.
      for (const json& award : mail.value("attach", json::array())) {
        sample.attach.push_back({award.at(0).get<int32_t>(), award.at(1).get<int32_t>(), award.at(2).get<int32_t>()});
      }
      data.mails.push_back(std::move(sample));
    }
    return data;
  } catch (const std::exception& e) {
    // Parse errors, absent keys and bad numbers all leave with one prefix and one exception type.
    throw std::runtime_error(std::string("sample data: ") + e.what());
  }
}

const SampleData& Samples() {
  // A throw leaves the static unset, so the next call parses again.
  static const SampleData data = ParseSampleData(kSampleDataText);
  return data;
}

std::string SampleFeedName(const RankPlayer& player) { return player.name + " (sample)"; }

}  // namespace devserver
