#pragma once

// The server's sample data (SampleData.json, compiled in): the seeded veteran's role, what a new role starts
// with, and the random names offered at role creation.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/AccountStore.h"

namespace devserver {

struct SampleData {
  StoredRole veteran;  // without its ids and times, which the store gives
  StoredRole newRole;
  std::map<int32_t, std::vector<std::string>> randomNames;  // by body type
};

// Parsed once; throws std::runtime_error naming the fault when the file does not read.
const SampleData& Samples();
// The same from a text, for tests.
SampleData ParseSampleData(const std::string& text);

}  // namespace devserver
