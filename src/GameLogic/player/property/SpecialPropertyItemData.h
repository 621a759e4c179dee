#pragma once

// One special property line of a magic treasure's property list: its title and its content.

#include <string>
#include <utility>

namespace LumoGame {

struct SpecialPropertyItemData {
  SpecialPropertyItemData(std::string content, std::string title)
      : Content(std::move(content)), Title(std::move(title)) {}

  std::string Content;
  std::string Title;
};

}  // namespace LumoGame
