#pragma once

// A change of the account store as its own sources see it (AccountStore.cpp, AccountStoreWriter.cpp): no other file
// includes this.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "devserver/store/AccountStore.h"

namespace devserver {

// What an open change has touched: each role as it was before the change first touched it (none for a role it
// made), the same of the charge orders, and the role numbers it took.
struct AccountStore::Change {
  const AccountStore* store = nullptr;
  Change* outer = nullptr;  // a change of another store open on the thread before it
  int depth = 1;            // changes opened within it join it
  std::map<std::pair<uint32_t, uint64_t>, std::optional<StoredRole>> before;
  std::map<uint64_t, std::optional<ChargeOrder>> ordersBefore;  // the same of the charge orders, by number
  uint32_t rolesMade = 0;                                       // the role numbers it took
  std::set<uint32_t> phonesBound;                               // the accounts it bound a number to
  bool refused = false;  // a write before it was refused and memory put back: it keeps nothing

  bool Touched() const { return !before.empty() || !ordersBefore.empty() || !phonesBound.empty(); }
};

}  // namespace devserver
