#pragma once

// One special property line of a magic treasure's property list: its content and its title. A line without a
// title hides the title line; an empty title still shows it.

#include <optional>
#include <string>
#include <utility>

namespace LumoGame {

struct SpecialPropertyItemData {
  SpecialPropertyItemData(std::string content, std::optional<std::string> title)
      : Content(std::move(content)), Title(std::move(title)) {}

  std::string Content;
  std::optional<std::string> Title;
};

}  // namespace LumoGame
