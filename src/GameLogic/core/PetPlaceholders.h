#pragma once

// What is left of the old pet feature: other code still calls or creates these, and they do no more than this.

#include <cstdint>

#include "GameLogic/core/Singleton.h"

namespace LumoGame {

// A battle-slot card of the companions' data manager.
class PetCard {
 public:
  PetCard(int32_t card, uint32_t petId) : m_card(card), m_petId(petId) {}
  uint32_t GetID() const { return m_petId; }
  int32_t GetCardIndex() const { return m_card; }

 private:
  int32_t m_card;
  uint32_t m_petId;
};

struct PetDomesticateData {};

// The data center calls both after every role login; neither sends a request.
class PetNetMgr : public Singleton<PetNetMgr> {
 public:
  void PetDataReq() {}
  void PetAltarDataReq() {}
};

class PetUIController {
 public:
  virtual ~PetUIController() = default;
  virtual void RegUIMessage() {}
};

}  // namespace LumoGame
