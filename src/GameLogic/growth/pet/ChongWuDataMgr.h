#pragma once

// The role's pets: a state for every pet of the base table, the two battle cards, the free-catch flags and the
// pet chosen in the card selection window. It applies the pet push and the card reply and answers the pet red
// points and the catch checks. Everything goes at logout.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Pet.h"

namespace ResDef {
struct BuyBoxConfig;
}

namespace LumoGame {

enum class ChongWuCard : int32_t { Left = 0, Right = 1 };

// One battle card: the card and the pet on it, 0 for an empty card.
class PetCard {
 public:
  PetCard(int32_t card, uint32_t petId) : m_card(card), m_petId(petId) {}
  uint32_t GetID() const { return m_petId; }
  int32_t GetCardIndex() const { return m_card; }

 private:
  int32_t m_card;
  uint32_t m_petId;
};

class ChongWuDataMgr : public DataCenterModule<ChongWuDataMgr> {
 public:
  ChongWuDataMgr() { Reset(); }

  void Init() override { Reset(); }
  void OnRoleLogout() override;

  void Reset();
  void Update(const net::CSNotifyPetData& push);
  void UpdateBattleList(const net::CSPetBattleRes& res);

  std::vector<ChongWuInfoPtr> GetAllChongWuInfos() const;
  std::vector<ChongWuInfoPtr> GetActiveList() const;
  ChongWuInfo* GetChongWuInfo(uint32_t petId) const;
  const std::vector<PetCard>& GetBattlePetList() const { return m_battlePetList; }
  bool IsOneFree() const { return m_isOneFree; }
  void SetIsOneFree(bool free) { m_isOneFree = free; }
  bool IsTenFree() const { return m_isTenFree; }
  void SetIsTenFree(bool free) { m_isTenFree = free; }

  bool IsFightByPetID(uint32_t petId) const;
  bool CheckFightByPetIDAndSlot(uint32_t petId, uint32_t slot) const;
  bool CheckIsActive(uint32_t petId) const;
  bool CheckShowBattleRed(ChongWuCard card) const;
  bool CheckFightTag() const;
  bool CheckCanCatchOne() const;
  bool CheckCanCatchTen() const;
  // The catch boxes: type 4 catches one pet, type 5 ten.
  static constexpr uint8_t kOneCatchBox = 4;
  static constexpr uint8_t kTenCatchBox = 5;
  // The shop's box of that type for the role's level, or null.
  static const ResDef::BuyBoxConfig* CatchBox(uint8_t boxType);
  // Raises the catch result for the whole pets of a catch that the role did not own, each once.
  void CheckShowCatchResultNum(const net::CSBootyAwardList& rewards) const;

  uint32_t mineSelectBattlePetID = 0;

 private:
  void SetCards(uint32_t left, uint32_t right);
  static bool CheckCanCatch(bool free, uint8_t boxType);

  std::optional<net::CSNotifyPetData> m_notifyPetData;
  std::optional<net::CSPetBattleRes> m_petBattleRes;
  std::vector<uint32_t> m_petOrder;  // the base table's order
  std::map<uint32_t, ChongWuInfoPtr> m_allPetInfos;
  bool m_isOneFree = false;
  bool m_isTenFree = false;
  std::vector<PetCard> m_battlePetList;
};

}  // namespace LumoGame
