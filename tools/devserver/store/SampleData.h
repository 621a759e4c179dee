#pragma once

// The server's sample data (SampleData.json, compiled in): the seeded veteran's role, what a new role starts
// with, the random names offered at role creation and the other players on the ranking boards.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/store/AccountStore.h"

namespace devserver {

// A made-up player on the ranking boards.
struct RankPlayer {
  std::string name;
  int32_t bodyType = 1;
  uint32_t level = 1;
  uint32_t fight = 0;
  uint32_t menPai = 0;
};

// How a feed of deeds (a boss defeated, a prize won, a catch) names a sample player: no one here did what the
// feed tells, so the name says it is a sample's, where the ranking boards show the bare name.
std::string SampleFeedName(const RankPlayer& player);

// The role id of the first sample player; the others follow in the file's order.
constexpr uint64_t kFirstSamplePlayerId = 900001;

// A mail that every role finds at its first login, sent `age` seconds before it and expiring `expiresIn`
// seconds after it (0 never).
struct SampleMail {
  std::string sender;
  std::string title;
  std::string content;
  uint32_t age = 0;
  uint32_t expiresIn = 0;
  std::vector<StoredAward> attach;
};

struct SampleData {
  StoredRole veteran;  // without its ids and times, which the store gives
  StoredRole newRole;
  std::map<int32_t, std::vector<std::string>> randomNames;  // by body type
  std::vector<RankPlayer> rankPlayers;
  std::vector<SampleMail> mails;
};

// Parsed once; throws std::runtime_error naming the fault when the file does not read.
const SampleData& Samples();
// The same from a text, for tests.
SampleData ParseSampleData(const std::string& text);

}  // namespace devserver
