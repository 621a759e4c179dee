#pragma once

// Opens the shared windows that features ask for by event: rewards, the sweep, the broadcast banner, rename and
// sex change, the choose, attribute-detail and buy-count dialogs.

#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/Chat.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncOpen.h"

namespace net {
struct CSBootyAwardList;
struct CSBootyAwardItem;
struct CSBroadcastNotifyRes;
}  // namespace net

namespace LumoGame {

class CommonChooseParam;
enum class AdType : int32_t;
enum class EquipPropertyDetailUIType : int32_t;

class CommonUIController : public IUiController {
 public:
  void RegUIMessage() override;

  // The award entries a reward window would show: all of them with bShowExp, else those that are not experience.
  static int32_t CountShownAwards(const net::CSBootyAwardList& awardList, bool bShowExp);

 private:
  void ShowGetRewardUI(const net::CSBootyAwardList& awardList, bool bShowExp, bool hasAdFun, AdType adType);
  void ShowGetRewardUIYongPanJinJi(const net::CSBootyAwardList& awardList, bool bShowExp, bool hasAdFun, AdType adType);
  void ShowSaoDangUI();
  void ShowGetBigPrizeUI(const net::CSBootyAwardItem& item);
  void ShowGameWorldTip(const net::CSBroadcastNotifyRes& msg);
  void ShowChangeNameUI();
  void CloseChangeNameUI();
  void ShowChangeSexUI();
  void CloseChangeSexUI();
  void ShowCommonChooseUI(const CommonChooseParam& param);
  void ShowPropertyDetailUI(EquipPropertyDetailUIType type);
  void ShowCommonBuyNumUI(ResDef::FuncType type, uint32_t dailyCanBuyCnt, int32_t singlePrice,
                          ResDef::CurrencyType priceType);
};

}  // namespace LumoGame
