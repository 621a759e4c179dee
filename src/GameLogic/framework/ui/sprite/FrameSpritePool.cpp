/*
 * Files a character's sprites into one list per animation and puts each list into playing order.
 * Adding only appends, so sprites that arrive out of order need a sort after the last one is in.
 * The frame numbers are parsed from the sprite names during the sort and are not stored.
 */
#include "GameLogic/framework/ui/sprite/FrameSpritePool.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

namespace {

// The whole tail after the last underscore has to be a number that fits an int: "hero_run_12"
// gives 12 and a bare "7" gives 7, while "run_3b" and "run_" give nothing.
std::optional<int> FrameNumber(const std::string& name) {
  std::string_view last = name;
  if (size_t bar = last.rfind('_'); bar != std::string_view::npos) last.remove_prefix(bar + 1);
  int value = 0;
  auto [ptr, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
  // Parsing stops at the first character that is not a digit without an error, so the end pointer
  // is compared too.
  if (ec != std::errc() || ptr != last.data() + last.size() || last.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<engine::SpritePtr>* FrameSpritePool::GetSpriteList(std::string_view animName) {
  if (animName == "idle") return &Idle;
  if (animName == "run") return &Run;
  if (animName == "death") return &Death;
  if (animName == "behit") return &Behit;
  if (animName == "skill1") return &Skill1;
  if (animName == "skill2") return &Skill2;
  if (animName == "skill3") return &Skill3;
  if (animName == "skill4") return &Skill4;
  return nullptr;
}

void FrameSpritePool::AddSprite(std::string_view animName, engine::SpritePtr sprite) {
  if (auto* list = GetSpriteList(animName)) list->push_back(std::move(sprite));
}

void FrameSpritePool::SortAll() {
  for (auto* list : {&Idle, &Run, &Death, &Behit, &Skill1, &Skill2, &Skill3, &Skill4}) SortFrame(*list);
}

// A name without a frame number sorts before the other and is reported; the sort stays a strict order by
// giving every such name the lowest rank.
void FrameSpritePool::SortFrame(std::vector<engine::SpritePtr>& list) {
  auto rank = [](const engine::SpritePtr& sprite) -> std::optional<int> {
    return sprite ? FrameNumber(sprite->name) : std::nullopt;
  };
  for (const auto& sprite : list) {
    if (!rank(sprite))
      ZLogger::Log(ZLogLevel::ERROR, "string to int error! string: {0}", {sprite ? sprite->name : std::string("null")});
  }
  // Numbers compare by value, so frame 2 comes before frame 10, and equal ranks keep the order
  // they were added in.
  std::stable_sort(list.begin(), list.end(), [&](const engine::SpritePtr& a, const engine::SpritePtr& b) {
    auto ra = rank(a), rb = rank(b);
    if (!ra || !rb) return !ra && rb.has_value();
    return *ra < *rb;
  });
}

}  // namespace LumoGame
