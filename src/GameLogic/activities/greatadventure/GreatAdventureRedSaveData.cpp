/*
 * Turns the tier list into one comma-joined string for the client save and back, so what Join
 * writes, Split reads in the same order.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureRedSaveData.h"

#include <charconv>

namespace LumoGame {

void GreatAdventureRedSaveData::Serialize(ClientDataJson& json) const { json.SetString(kKey, Join(LastChooseIndexs)); }

void GreatAdventureRedSaveData::Deserialize(const ClientDataJson& json) {
  // Cleared first, so a save without the key leaves an empty list.
  LastChooseIndexs.clear();
  if (auto text = json.GetString(kKey)) LastChooseIndexs = Split(*text);
}

std::string GreatAdventureRedSaveData::Join(const std::vector<int32_t>& tiers) {
  std::string text;
  for (size_t i = 0; i < tiers.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(tiers[i]);
  }
  return text;
}

std::vector<int32_t> GreatAdventureRedSaveData::Split(std::string_view text) {
  std::vector<int32_t> tiers;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must parse, so "3,4x,,5" gives {3, 5}; a number too large for int32_t is
    // dropped too.
    if (error == std::errc{} && end == piece.data() + piece.size()) tiers.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return tiers;
}

}  // namespace LumoGame
