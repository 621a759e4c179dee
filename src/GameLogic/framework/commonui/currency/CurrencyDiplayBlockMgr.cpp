/*
 * Turns gold and jade gains into an effect and a sound. A change event passes Wanted, TierOf turns
 * the gain into a tier key, and PlayTier plays it, queues it or drops it according to the current
 * mode. A reward window with awards switches the mode to delay, and PlayAllCurrencyEffect later
 * empties the queue. That call must come before a switch to Show, which clears the queue.
 */
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"

#include <array>

#include "GameLogic/framework/commonui/TopEffectUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {
namespace {

// Queue keys: gold tiers 1 to 3, jade tiers 4 to 6.
constexpr uint8_t kGoldFirst = 1;
// TierOf tests first, first + 1 and first + 2, so the two starting keys must stay three apart: 1
// to 3 and 4 to 6.
constexpr uint8_t kDiamondFirst = 4;

struct Tier {
  ResDef::FuncIdDef param;  // the least gain of the tier
  uint32_t effectId;
  int32_t sound;
};

// Indexed by the queue key. Slot 0 is a blank because key 0 means no tier was reached.
constexpr std::array<Tier, 7> kTiers{{
    {},
    {ResDef::FuncIdDef::GoldUiEffectFirst, 100, SysSoundJinBi1},
    {ResDef::FuncIdDef::GoldUiEffectSecond, 101, SysSoundJinBi2},
    {ResDef::FuncIdDef::GoldUiEffectThird, 102, SysSoundJinBi3},
    {ResDef::FuncIdDef::DiamondUiEffectFirst, 103, SysSoundYuYeZi1},
    {ResDef::FuncIdDef::DiamondUiEffectSecond, 104, SysSoundYuYeZi2},
    {ResDef::FuncIdDef::DiamondUiEffectThird, 105, SysSoundYuYeZi3},
}};

int64_t Threshold(uint8_t key) {
  return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(kTiers[key].param));
}

// The key of the highest tier the gain reaches, or 0 below the first.
uint8_t TierOf(uint32_t oldVal, uint32_t newVal, uint8_t first) {
  // Widened to signed 64 bits, so a loss gives a negative gain instead of wrapping round.
  int64_t gain = static_cast<int64_t>(newVal) - static_cast<int64_t>(oldVal);
  // Runs from the top down, so the first match is the highest tier. With thresholds of 100, 1000
  // and 5000, a gold gain of 1500 fails key 3 and returns key 2.
  for (uint8_t key = first + 2; key >= first; --key) {
    if (gain >= Threshold(key)) {
      return key;
    }
  }
  return 0;
}

}  // namespace

CurrencyDiplayBlockMgr::CurrencyDiplayBlockMgr() {
  GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerGoldChange.Id(), this,
                         &CurrencyDiplayBlockMgr::UpdateGold);
  GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerDiamondChange.Id(), this,
                         &CurrencyDiplayBlockMgr::UpdateDiamond);
  GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI.Id(), this, &CurrencyDiplayBlockMgr::ShowGetRewardUI);
}

void CurrencyDiplayBlockMgr::SetCurrencyEffectType(CurrencyEffectType type) {
  if (type == CurrencyEffectType::Show) {
    m_currancyEffectDictionary.clear();
  }
  m_currencyEffectType = type;
}

bool CurrencyDiplayBlockMgr::Wanted(uint32_t oldVal, uint32_t newVal) const {
  // Applies to the change events only; ShowGoldEffect and ShowDiamondEffect can be called directly
  // and skip this test.
  return m_showGetEff && newVal > oldVal && m_blockCount != 0;
}

void CurrencyDiplayBlockMgr::UpdateGold(uint32_t oldVal, uint32_t newVal) {
  if (Wanted(oldVal, newVal)) {
    ShowGoldEffect(oldVal, newVal);
  }
}

void CurrencyDiplayBlockMgr::UpdateDiamond(uint32_t oldVal, uint32_t newVal) {
  if (Wanted(oldVal, newVal)) {
    ShowDiamondEffect(oldVal, newVal);
  }
}

void CurrencyDiplayBlockMgr::ShowGoldEffect(uint32_t oldVal, uint32_t newVal) {
  PlayTier(TierOf(oldVal, newVal, kGoldFirst));
}

void CurrencyDiplayBlockMgr::ShowDiamondEffect(uint32_t oldVal, uint32_t newVal) {
  PlayTier(TierOf(oldVal, newVal, kDiamondFirst));
}

void CurrencyDiplayBlockMgr::ShowGetRewardUI(const net::CSBootyAwardList& awardList, bool, bool, AdType) {
  if (!awardList.AwardItem.empty()) {
    m_currencyEffectType = CurrencyEffectType::delay;
  }
}

void CurrencyDiplayBlockMgr::PlayTier(uint8_t key) {
  if (key == 0) {
    return;
  }
  switch (m_currencyEffectType) {
    case CurrencyEffectType::Show:
      Play(key);
      break;
    case CurrencyEffectType::delay:
      // try_emplace keeps the entry already waiting, so a second gain of the same tier adds
      // nothing.
      m_currancyEffectDictionary.try_emplace(key, lumo::Callback<void()>(this, [this, key] { Play(key); }));
      break;
    case CurrencyEffectType::Hide:
      break;
  }
}

void CurrencyDiplayBlockMgr::Play(uint8_t key) {
  if (m_player) {
    m_player(kTiers[key].effectId, kTiers[key].sound);
    return;
  }
  TopEffectUIMgr::Instance().PlayUIEffect(kTiers[key].effectId);
  AudioSys::GameMgr().PlayUISoundEffect(kTiers[key].sound);
}

void CurrencyDiplayBlockMgr::PlayAllCurrencyEffect() {
  if (m_currencyEffectType != CurrencyEffectType::delay || m_currancyEffectDictionary.empty()) {
    return;
  }
  // The queue is emptied before anything plays, so a callback that leads to new gains cannot alter
  // the map being walked.
  auto queue = std::move(m_currancyEffectDictionary);
  m_currancyEffectDictionary.clear();
  // Jade goes first, then gold, and only the highest waiting tier of each plays. With keys 1, 3
  // and 4 queued, 4 plays, then 3, and 1 is dropped.
  for (uint8_t first : {kDiamondFirst, kGoldFirst}) {
    for (uint8_t key = first + 2; key >= first; --key) {
      if (auto found = queue.find(key); found != queue.end()) {
        found->second();
        break;
      }
    }
  }
}

}  // namespace LumoGame
