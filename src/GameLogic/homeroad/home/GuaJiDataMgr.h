#pragma once

// The role's idle-reward state as the server last sent it: whether the idle reward is open, when it was last
// fetched and what has accrued. It decides the idle part of the Role button's red dot.

#include <memory>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

class GuaJiDataMgr : public Singleton<GuaJiDataMgr> {
 public:
  // Copies the record (creating it after a logout) and tells the currency bar and the shop.
  void UpdateGuaJiData(const net::CSGuaJiData& guajiData);
  bool GetGuaJiBtnIsOpen() const;
  bool CanExchangeExtraStma() const;
  bool CheckGuaJiRedPoint() const;
  void OnRoleLogout() { m_guajiData.reset(); }
  const net::CSGuaJiData* Data() const { return m_guajiData.get(); }

 private:
  std::unique_ptr<net::CSGuaJiData> m_guajiData = std::make_unique<net::CSGuaJiData>();
};

}  // namespace LumoGame
