#pragma once

// How a ShenJi looks in battle: the burst where it appears and leaves, and the length of its HP bar.

#include <cstdint>
#include <optional>

namespace LumoGame {

class GameActor;

enum class ShenJiEffectKind { Enter, Leave };

// The base row's effect, or the worn refit's when it has a row; placed at the actor with the effect offsets of the
// ShenJi parameters. Nothing without a ShenJi or an effect row.
void PlayShenJiEffect(GameActor& actor, uint32_t shenJiId, uint32_t refitId, ShenJiEffectKind kind);

// The length of a ShenJi's HP and time bars; none while the parameter is not set, which keeps the template's.
std::optional<float> ShenJiHpBarLength();

}  // namespace LumoGame
