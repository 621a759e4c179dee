#pragma once

// The small pieces that request handlers share: the server's clock in whole seconds and its days, a request's body,
// the text id a refusal answers with, and reward lists written in place or summed up.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <initializer_list>

#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"

namespace devserver {

constexpr uint32_t kDaySeconds = 86400;
constexpr uint32_t kServerDayStart = 75600;  // the server day begins at 21:00 UTC

// The number of the server day that holds `seconds`, and the second that day began.
constexpr uint32_t DayOf(uint32_t seconds) { return (seconds - kServerDayStart) / kDaySeconds; }
constexpr uint32_t DayStartOf(uint32_t seconds) { return DayOf(seconds) * kDaySeconds + kServerDayStart; }
// The second that the round of `days` server days holding `seconds` began, rounds counted from server day 0: a
// mode that runs in rounds ends each at one second, however late its end is asked for.
constexpr uint32_t RoundStartOf(uint32_t seconds, uint32_t days) {
  return DayOf(seconds) / days * days * kDaySeconds + kServerDayStart;
}

// A refusal answers with the id of the text that the client shows.
constexpr int32_t Refusal(ResDef::TextDefine text) { return static_cast<int32_t>(text); }

// A price the role cannot pay whose currency is not known (a ladder without the step asked): one whole sentence with
// nothing left to fill in. A known currency is named (`ShortOfCurrency`).
constexpr int32_t kShortOfCurrency = Refusal(ResDef::TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH);

// The request's body, or an empty one when the package carries another record.
template <class Req>
const Req& Body(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

inline net::CSBootyAwardItem Award(int32_t type, int32_t id, int32_t count) {
  return {.AwardItemType = type, .AwardItemID = id, .AwardItemCnt = count};
}

inline net::CSBootyAwardList Awards(std::initializer_list<net::CSBootyAwardItem> items) { return {.AwardItem = items}; }

// Adds awards to a list, each to the entry of its own kind and item when the list has one, so that the reward window
// shows one icon a kind.
inline void AddAwards(net::CSBootyAwardList& list, const net::CSBootyAwardList& more) {
  for (const net::CSBootyAwardItem& item : more.AwardItem) {
    auto same = std::find_if(list.AwardItem.begin(), list.AwardItem.end(), [&](const net::CSBootyAwardItem& held) {
      return held.AwardItemType == item.AwardItemType && held.AwardItemID == item.AwardItemID;
    });
    if (same == list.AwardItem.end()) {
      list.AwardItem.push_back(item);
    } else {
      same->AwardItemCnt += item.AwardItemCnt;
    }
  }
}

}  // namespace devserver
