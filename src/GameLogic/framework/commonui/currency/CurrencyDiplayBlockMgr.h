#pragma once

// Plays the gain effect and sound when gold or jade grow while a currency bar is on screen. The size of the gain
// picks one of three tiers; while a reward window is open the effects wait, at most one a tier, and play when
// it closes.

#include <cstdint>
#include <map>

#include "GameLogic/framework/core/Singleton.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace net {
struct CSBootyAwardList;
}

namespace LumoGame {

enum class AdType : int32_t;

enum class CurrencyEffectType : int32_t {
  Show = 0,   // play at once
  Hide = 1,   // play nothing
  delay = 2,  // queue, play when the reward window closes
};

class CurrencyDiplayBlockMgr : public Singleton<CurrencyDiplayBlockMgr>, public lumo::Tracked {
 public:
  // Plays one gain effect: the top layer's effect and its UI sound, unless replaced.
  using EffectPlayer = lumo::Callback<void(uint32_t effectId, int32_t sound)>;

  CurrencyDiplayBlockMgr();
  // An empty player restores the top layer and the UI sound.
  void SetEffectPlayer(EffectPlayer player) { m_player = std::move(player); }

  CurrencyEffectType GetCurrencyEffectType() const { return m_currencyEffectType; }
  // `Show` drops whatever waits.
  void SetCurrencyEffectType(CurrencyEffectType type);
  void SetShowGetEffect(bool show) { m_showGetEff = show; }
  bool ShowGetEffect() const { return m_showGetEff; }

  void PlayAllCurrencyEffect();
  // The gains held back for a reward window belong to the role that earned them.
  void OnRoleLogout() { SetCurrencyEffectType(CurrencyEffectType::Show); }
  void ShowDiamondEffect(uint32_t oldVal, uint32_t newVal);
  void ShowGoldEffect(uint32_t oldVal, uint32_t newVal);

  void Add() { ++m_blockCount; }
  void Destroy() { --m_blockCount; }
  int32_t BlockCount() const { return m_blockCount; }
  size_t QueuedCount() const { return m_currancyEffectDictionary.size(); }

 private:
  void UpdateGold(uint32_t oldVal, uint32_t newVal);
  void UpdateDiamond(uint32_t oldVal, uint32_t newVal);
  void ShowGetRewardUI(const net::CSBootyAwardList& awardList, bool bShowExp, bool hasAdFun, AdType adType);
  bool Wanted(uint32_t oldVal, uint32_t newVal) const;
  void PlayTier(uint8_t key);
  void Play(uint8_t key);

  int32_t m_blockCount = 0;
  bool m_showGetEff = true;
  CurrencyEffectType m_currencyEffectType = CurrencyEffectType::Show;
  std::map<uint8_t, lumo::Callback<void()>> m_currancyEffectDictionary;
  EffectPlayer m_player;
};

}  // namespace LumoGame
