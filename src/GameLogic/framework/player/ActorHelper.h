#pragma once

// The questions features ask of the logged-in role before they send a request. Each entry finds the current
// player and forwards to it, answering a neutral value while no role is logged in.

#include <cstdint>
#include <string>

#include "GameProto/res/Currency.h"
#include "Support/Callback.h"

namespace LumoGame {

class ActorHelper {
 public:
  static constexpr float GroundHeight = 0.01f;

  // Whether the role holds need of the currency; a shortage with showTip prompts the player.
  static bool CheckCurrencyEnough(ResDef::CurrencyType type, uint32_t need, bool showTip,
                                  lumo::Callback<void()> onBuySuccess = {});
  // Runs close (when given), then confirm: at once, or for a diamond price, once the player agrees.
  static void ShowConfirmUICostDiamond(ResDef::CurrencyType type, uint32_t num, lumo::Callback<void()> confirm,
                                       lumo::Callback<void()> close = {});
  static uint32_t GetItemNum(uint32_t itemId);
  static bool CheckItemEnough(uint32_t itemId, uint32_t need, bool showQuickBuy, bool showTip);
  static bool CheckCanChangeName(bool showTips);
  static bool IsSelfRoleId(uint64_t roleId);
  static std::string GetSelfName();
  static uint32_t GetMaxPassStage(int32_t chapterId, int32_t difficulty);
  static bool LevelIsPass(uint32_t levelId);
  static bool GetChapterIsUnlock(int32_t chapterId);
  static int32_t GetLeadStudentBootyCount();
  // 1 while no role is logged in.
  static int32_t GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType);
};

}  // namespace LumoGame
