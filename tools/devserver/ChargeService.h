#pragma once

// The order and pay addresses of a charge ("CreateOrderPath" and "PayPath" of the client's platform
// configuration). An order is made only for the uin and role of a logged-in session and a goods of the goods
// list; a payment is taken only for an unpaid order made here, in the goods' price. Then the goods are delivered
// to the role and its connection is pushed the charge success, the new charge records and the role's data.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class AccountStore;
class GameService;

class ChargeService {
 public:
  static constexpr const char* kOrderPath = "/charge/order";
  static constexpr const char* kPayPath = "/charge/pay";

  ChargeService(AccountStore& accounts, GameService& game) : accounts_(accounts), game_(game) {}
  void AddRoutes(Router& router) const;

 private:
  struct Order {
    uint32_t uin = 0;
    uint64_t roleId = 0;
    uint32_t goodsId = 0;
    bool paid = false;
  };

  Response CreateOrder(const Request& request) const;
  Response Pay(const Request& request) const;

  AccountStore& accounts_;
  GameService& game_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, Order> orders_;
  mutable uint64_t nextOrder_ = 1;
};

}  // namespace devserver
