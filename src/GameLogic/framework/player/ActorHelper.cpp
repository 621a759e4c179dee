#include "GameLogic/framework/player/ActorHelper.h"

#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

int32_t IntParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

void ShowShortTip(const std::string& name) {
  UIManager::ShowTipMsg(static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH), {name});
}

std::string CurrencyName(ResDef::CurrencyType type) { return UICommonCfg::GetCurrencyName(static_cast<int32_t>(type)); }

}  // namespace

// The missing gold for diamonds at the rate of the gold tab's first row, bought when the player agrees.
void PlayerData::OfferMissingGold(uint32_t missing, lumo::Callback<void()> onBuySuccess) const {
  const auto rows = ShopConfigMgr::Instance().GetShopConfigsByTypeAndLv(1, ActorHelper::GetCurUnlockChapterID(1, 1));
  if (rows.empty() || rows.front()->ItemCount <= 0 || rows.front()->CurrencyNum <= 0) {
    ShowShortTip(CurrencyName(ResDef::CurrencyType::CURRENCY_GOLD));
    return;
  }
  const ResDef::ShopGoldConfig& rate = *rows.front();
  const int64_t diamonds = (int64_t{missing} * rate.CurrencyNum + rate.ItemCount - 1) / rate.ItemCount;
  NotEnoughConfirmParam param;
  param.m_title =
      G::R(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH, CurrencyName(ResDef::CurrencyType::CURRENCY_GOLD));
  param.m_content = CurrencyName(ResDef::CurrencyType::CURRENCY_GOLD);
  param.m_cost = static_cast<int32_t>(diamonds);
  param.m_currencyType = ResDef::CurrencyType::CURRENCY_DIAMOND;
  param.m_confirmCallback = [diamonds, onBuySuccess] {
    if (ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, static_cast<uint32_t>(diamonds),
                                         true)) {
      ShopNetMsgMgr::Instance().BuyGoldReq(static_cast<int32_t>(diamonds), onBuySuccess);
    }
  };
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowNotEnoughConfirmUI(param);
}

bool PlayerData::CheckCurrencyEnough(ResDef::CurrencyType type, uint32_t need, bool showTip,
                                     lumo::Callback<void()> onBuySuccess) {
  if (GetMoney(type) >= need) return true;
  if (!showTip) return false;
  // With the charge entrances hidden only the tip is shown.
  if (WelfareDataMgr::IsShieldCharge()) {
    ShowShortTip(CurrencyName(type));
    return false;
  }
  switch (type) {
    case ResDef::CurrencyType::CURRENCY_STMA:
      if (IntParam(ResDef::FuncIdDef::DailyBuyStmaMaxCount) - DailyBuyStmaCount < 1) {
        UIManager::ShowTipMsg(static_cast<int32_t>(ResDef::TextDefine::LabelId21180001));
      } else if (auto* shop = GameEvent::Get<IShopUI>()) {
        shop->ShowBuySTMAUI();
      }
      return false;
    case ResDef::CurrencyType::CURRENCY_GOLD:
      OfferMissingGold(need - GetMoney(type), std::move(onBuySuccess));
      return false;
    case ResDef::CurrencyType::CURRENCY_DIAMOND:
      if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
      break;
    default:
      break;
  }
  ShowShortTip(CurrencyName(type));
  return false;
}

// A diamond price asks first, unless the parameter turns the question off; the player may stop it for the day.
void PlayerData::ShowConfirmUICostDiamond(ResDef::CurrencyType type, uint32_t num, lumo::Callback<void()> confirm,
                                          lumo::Callback<void()> close) const {
  if (close) close();
  if (num == 0 || type != ResDef::CurrencyType::CURRENCY_DIAMOND ||
      IntParam(ResDef::FuncIdDef::IsOpenConfirmUICostDiamond) != 1) {
    if (confirm) confirm();
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(ResDef::TextDefine::ID_LABEL_CONFIRM_TITLE_COST_DIAMOND);
  param.m_content = G::R(ResDef::TextDefine::ID_LABEL_CONFIRM_CONTENT_COST_DIAMOND, num);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, G::R(ResDef::TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, G::R(ResDef::TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), [confirm] {
                        if (confirm) confirm();
                      });
  param.m_showOnceTag = "ShowConfirmUICostDiamond";
  param.m_showOnceText = G::R(ResDef::TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  param.m_defaultIsOn = false;
  if (auto* ui = GameEvent::Get<IConfirmUI>()) ui->ShowTipTitleConfirmUI(param);
}

void ActorHelper::ShowConfirmUICostDiamond(ResDef::CurrencyType type, uint32_t num, lumo::Callback<void()> confirm,
                                           lumo::Callback<void()> close) {
  if (const PlayerData* player = CurPlayerData())
    player->ShowConfirmUICostDiamond(type, num, std::move(confirm), std::move(close));
}

bool ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType type, uint32_t need, bool showTip,
                                      lumo::Callback<void()> onBuySuccess) {
  PlayerData* player = CurPlayerData();
  return player && player->CheckCurrencyEnough(type, need, showTip, std::move(onBuySuccess));
}

uint32_t ActorHelper::GetItemNum(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player ? player->GetItemNum(itemId) : 0;
}

bool ActorHelper::CheckItemEnough(uint32_t itemId, uint32_t need, bool showQuickBuy, bool showTip) {
  const uint32_t held = GetItemNum(itemId);
  if (held >= need) return true;
  if (showQuickBuy) {
    // Without a quick-buy entry the answer is false at once, with no tip.
    if (ShopDataMgr::Instance().GetQuickBuyItemData(itemId) != nullptr) {
      if (auto* shop = GameEvent::Get<IShopUI>()) {
        const auto missing = static_cast<int32_t>(need - held);
        shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(itemId), missing, missing);
      }
    }
    return false;
  }
  if (showTip) ShowItemShortTip(itemId);
  return false;
}

void ShowItemShortTip(uint32_t itemId) {
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  ShowShortTip(goods ? goods->Name : "");
}

bool ActorHelper::CheckCanChangeName(bool showTips) {
  const int32_t limit = IntParam(ResDef::FuncIdDef::RenameCardDailyUseNum);
  const PlayerData* player = CurPlayerData();
  const bool allowed = player && player->DailyRoleRenameCount < limit;
  if (allowed || !showTips) return allowed;
  UIManager::ShowTipMsg(static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_CHANGE_NAME_NUM_LIMIT),
                        {std::to_string(limit)});
  return false;
}

bool ActorHelper::IsSelfRoleId(uint64_t roleId) {
  const PlayerData* player = CurPlayerData();
  return player && player->roleid == roleId;
}

std::string ActorHelper::GetSelfName() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleName : "";
}

uint32_t ActorHelper::GetMaxPassStage(int32_t chapterId, int32_t difficulty) {
  PlayerData* player = CurPlayerData();
  return player ? player->GetMaxPassStage(difficulty, chapterId) : 0;
}

bool ActorHelper::LevelIsPass(uint32_t levelId) {
  PlayerData* player = CurPlayerData();
  return player != nullptr && player->LevelIsPass(levelId);
}

bool ActorHelper::GetChapterIsUnlock(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  return player && player->GetChapterIsUnlock(chapterId);
}

int32_t ActorHelper::GetLeadStudentBootyCount() {
  const PlayerData* player = CurPlayerData();
  return player ? player->GetLeadStudentBootyCount() : 0;
}

int32_t ActorHelper::GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType) {
  PlayerData* player = CurPlayerData();
  return player ? player->GetCurUnlockChapterID(difficulty, chapterType, false) : 1;
}

}  // namespace LumoGame
