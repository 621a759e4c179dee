#pragma once

// Reading members of the index files' JSON objects, which tolerate missing and mistyped members.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace ZavGame {

// A member of a JSON object, never failing: for `int64_t` the member when it holds an integer, else 0; for a text,
// an array or an object (`std::string`, `Json::array_t`, `Json::object_t`) a pointer to the member when it holds
// that kind, else null. A `json` that is not an object has no members. The document's own JSON type is kept (a
// conversion would make a temporary copy, and the pointer would outlive it).
template <class T, class Json>
  requires nlohmann::detail::is_basic_json<Json>::value
auto ReadJsonKey(const Json& json, std::string_view key) {
  auto found = json.is_object() ? json.find(key) : json.end();
  bool present = found != json.end();
  if constexpr (std::is_same_v<T, int64_t>) {
    return present && found->is_number_integer() ? found->template get<int64_t>() : int64_t{0};
  } else {
    const T* member = present ? found->template get_ptr<const T*>() : nullptr;
    return member;
  }
}

}  // namespace ZavGame
