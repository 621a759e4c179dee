#pragma once

// What the development server keeps of a role's shopping: its charge records, the boxes' free openings, the item
// tabs' bought counts and refreshes, quick-buy and exchange-shop counts, advertisements watched and gift codes
// used. The day's counts reset on the first request of a new day (`day`, days since the epoch).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

struct StoredCharge {
  int32_t buyNum = 0;
  int32_t todayBuyNum = 0;
  uint32_t lastBuyTime = 0;
};

struct StoredAdWatch {
  int32_t dailyWatchNum = 0;
  uint32_t lastWatchTime = 0;
};

struct StoredShop {
  uint32_t day = 0;
  std::map<int32_t, StoredCharge> charges;                         // by goods id
  std::map<uint8_t, uint32_t> boxLastFreeTime;                     // by box type; 0: never opened free
  std::map<int32_t, int32_t> itemBought;                           // item tab offers bought, by ShopID
  uint32_t mysticalRefreshes = 0;                                  // today's refreshes of the mystical tab
  std::vector<int32_t> mysticalPage;                               // its offers drawn, by ShopID in page order
  std::map<uint32_t, uint32_t> quickBought;                        // by item id
  std::map<uint8_t, std::map<uint32_t, uint32_t>> exchangeBought;  // by exchange shop, then entry number
  std::map<uint8_t, uint32_t> exchangeRefreshes;                   // by exchange shop
  std::map<int32_t, StoredAdWatch> ads;                            // by advertisement type
  std::set<std::string> giftCodes;                                 // the codes used
};

}  // namespace devserver
