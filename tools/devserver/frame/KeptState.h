#pragma once

// Per-role states that handlers keep in memory, written to the account store as JSON and read back. A state type
// describes its fields with nlohmann's `NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT`, so that a stored state
// without a newer field reads with that field's default; a message record inside a state is kept as the hex of
// its packed bytes, the protocol's own encoding.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "ZavProtoBase/PbBuf.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/PlainFields.h"

namespace devserver {

template <class T>
concept PackedRecord = requires(const T& record, T& target, PbWriteBuf& out, PbReadBuf& in) {
  { record.pack(out) } -> std::same_as<int>;
  { target.unpack(in) } -> std::same_as<int>;
};

std::string PackedHex(const std::function<int(PbWriteBuf&)>& pack);
// Unpacks the hex of packed bytes; false when it is not hex or does not unpack.
bool UnpackHex(const std::string& hex, const std::function<int(PbReadBuf&)>& unpack);

// The field walk of a keeper (its `fill` and `unlikeFilled`) whose role's state is a `State`: `put` gives the role
// one, `held` answers the role's, none while it has none. `fit` makes a filled state one that the feature holds (the
// role's own id where it names one); `unkept` sets the fields that its stored form leaves out on purpose (a secret)
// as a stored state reads them.
template <class State>
struct StateWalk {
  std::function<void(uint64_t roleId, State state)> put;
  std::function<std::optional<State>(uint64_t roleId)> held;
  std::function<void(uint64_t roleId, State& state)> fit;
  std::function<void(State& state)> unkept;
};

template <class State>
void WalkStates(RoleStateKeeper& keeper, StateWalk<State> walk) {
  auto filled = [fit = walk.fit](uint64_t roleId) {
    State state{};
    plainfields::FillEveryField(state);
    if (fit) fit(roleId, state);
    return state;
  };
  keeper.fill = [filled, put = walk.put](uint64_t roleId) { put(roleId, filled(roleId)); };
  keeper.unlikeFilled = [name = keeper.name, filled, walk](uint64_t roleId) -> std::string {
    State expected = filled(roleId);
    if (walk.unkept) walk.unkept(expected);
    const std::optional<State> held = walk.held(roleId);
    return held ? plainfields::FirstDifference(expected, *held, name) : name + " is not held";
  };
}

// A keeper of the states in `states` under `mutex`: a role without an entry has no state, and one that is
// forgotten gets a new entry at its next use. A stored state that does not read leaves the role without one, so
// that it starts the feature anew rather than with half of it. A state whose JSON form leaves fields out on purpose
// (a secret) names them in `unkept`, which sets them as a stored state reads them.
template <class State, class Mutex>
RoleStateKeeper KeepStates(std::string name, Mutex& mutex, std::map<uint64_t, State>& states,
                           std::type_identity_t<void (*)(State&)> unkept = nullptr) {
  RoleStateKeeper keeper{.name = name};
  keeper.save = [&mutex, &states](uint64_t roleId) -> std::optional<std::string> {
    std::lock_guard lock(mutex);
    auto found = states.find(roleId);
    if (found == states.end()) return std::nullopt;
    // As the role's own content: a bad byte of a text is written as U+FFFD rather than stop the write.
    return nlohmann::json(found->second).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  keeper.load = [&mutex, &states](uint64_t roleId, const std::string* stored) -> std::string {
    std::lock_guard lock(mutex);
    states.erase(roleId);
    if (stored == nullptr) return {};
    try {
      states[roleId] = nlohmann::json::parse(*stored).get<State>();
    } catch (const nlohmann::json::exception& error) {
      return error.what();
    }
    return {};
  };
  auto put = [&mutex, &states](uint64_t roleId, State state) {
    std::lock_guard lock(mutex);
    states[roleId] = std::move(state);
  };
  auto held = [&mutex, &states](uint64_t roleId) -> std::optional<State> {
    std::lock_guard lock(mutex);
    auto found = states.find(roleId);
    if (found == states.end()) return std::nullopt;
    return found->second;
  };
  WalkStates<State>(keeper, {.put = put, .held = held, .unkept = unkept});
  return keeper;
}

// A keeper of what a feature holds of the battles it started, by battle id (each `State` names its `roleId`): the
// entries of a role's battles are kept with the role, so that a restarted server settles those battles as the one
// that started them; a role without any keeps an empty list.
template <class State, class Mutex>
RoleStateKeeper KeepByBattle(std::string name, Mutex& mutex, std::map<uint64_t, State>& byBattle) {
  RoleStateKeeper keeper{.name = name};
  using Own = std::map<uint64_t, State>;
  auto own = [&mutex, &byBattle](uint64_t roleId) {
    std::lock_guard lock(mutex);
    Own entries;
    for (const auto& [gid, state] : byBattle) {
      if (state.roleId == roleId) entries.emplace(gid, state);
    }
    return entries;
  };
  keeper.save = [own](uint64_t roleId) -> std::optional<std::string> {
    return nlohmann::json(own(roleId)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  keeper.load = [&mutex, &byBattle](uint64_t roleId, const std::string* stored) -> std::string {
    std::lock_guard lock(mutex);
    std::erase_if(byBattle, [roleId](const auto& entry) { return entry.second.roleId == roleId; });
    if (stored == nullptr || stored->empty()) return {};
    try {
      for (auto& [gid, state] : nlohmann::json::parse(*stored).get<std::map<uint64_t, State>>()) {
        if (state.roleId == roleId) byBattle[gid] = std::move(state);
      }
    } catch (const nlohmann::json::exception& error) {
      return error.what();
    }
    return {};
  };
  auto put = [&mutex, &byBattle](uint64_t roleId, Own entries) {
    std::lock_guard lock(mutex);
    std::erase_if(byBattle, [roleId](const auto& entry) { return entry.second.roleId == roleId; });
    for (auto& [gid, state] : entries) byBattle[gid] = std::move(state);
  };
  auto fit = [](uint64_t roleId, Own& entries) {
    for (auto& [gid, state] : entries) state.roleId = roleId;
  };
  WalkStates<Own>(keeper, {.put = put, .held = own, .fit = fit});
  return keeper;
}

}  // namespace devserver

namespace nlohmann {

template <devserver::PackedRecord T>
struct adl_serializer<T> {
  static void to_json(json& j, const T& record) {
    j = devserver::PackedHex([&](PbWriteBuf& out) { return record.pack(out); });
  }
  static void from_json(const json& j, T& record) {
    T read{};
    if (!devserver::UnpackHex(j.get<std::string>(), [&](PbReadBuf& in) { return read.unpack(in); })) {
      throw json::other_error::create(501, "a stored record does not unpack", &j);
    }
    record = std::move(read);
  }
};

}  // namespace nlohmann
