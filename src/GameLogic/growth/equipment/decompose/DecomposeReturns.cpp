/*
 * Adds up what decomposed pieces or goods return, per currency, and puts the result on screen.
 * AddPiece and AddGoods fill a map that the caller owns and clears between selections; DrawLines
 * shows it, cutting the weapon souls to the day's remainder. The map itself keeps the uncut
 * amount, which PassesDailyQiHun needs to decide whether AskDailyLimit should come before the
 * request. Nothing is stored here between calls.
 */
#include "GameLogic/growth/equipment/decompose/DecomposeReturns.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/growth/equipment/decompose/DecomposeItems.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::DecomposeReturns {

using ResDef::TextDefine;

namespace {

constexpr int32_t kGold = 2;
constexpr int32_t kReturnFontSize = 22;
constexpr int32_t kReturnIconSize = 28;
constexpr const char* kReturnColour = "7FD3B0";

// A zero amount still creates the entry, and DrawLines then shows a line with 0. A currency met
// again only grows its sum and keeps its place in the order.
void Add(DecomposeMoney& money, int32_t type, int64_t amount) {
  if (int64_t* held = money.Find(type)) {
    *held += amount;
  } else {
    money.Set(type, amount);
  }
}

}  // namespace

void AddPiece(const GoodsInfo& piece, DecomposeMoney& money) {
  const auto* level =
      ItemConfigMgr::Instance().GetEquipUpLevelCfg(static_cast<uint32_t>(piece.EquipPos()), piece.Level());
  if (level != nullptr) {
    Add(money, static_cast<int32_t>(level->MoneyType), level->DecomposeMoneyNum);
  } else {
    Add(money, kGold, 0);
  }
  if (const auto* reforge = piece.GetInitEquipReforgeConfig()) {
    Add(money, static_cast<int32_t>(reforge->MoneyType), reforge->DecomposeMoneyNum);
    Add(money, kGold, reforge->DecomposeGoldNum);
  } else {
    // Gold is entered with or without a reforge row, so the map has a gold entry after each piece,
    // if only with 0.
    Add(money, kGold, 0);
    Add(money, kGold, 0);
  }
}

void AddGoods(const GoodsInfo& goods, DecomposeMoney& money) {
  const auto* row = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(goods.ItemID()));
  // A return currency of 0 marks goods that give nothing back; the map is left untouched.
  if (row == nullptr || static_cast<int32_t>(row->DecomposeMoneyType) == 0) return;
  Add(money, static_cast<int32_t>(row->DecomposeMoneyType),
      static_cast<int64_t>(goods.ItemNum()) * static_cast<int64_t>(row->DecomposeMoneyCnt));
}

int64_t ShownQiHun(int64_t amount) {
  const PlayerEquipData* equip = CurrentPlayerEquipData();
  if (equip == nullptr) return amount;
  const auto limit = static_cast<int64_t>(equip->GetDailyDecomposeQiHun());
  const auto today = static_cast<int64_t>(equip->GetDailyQiHunNum());
  // With a limit of 100 and 80 gained today, an amount of 30 shows as 20, and 20 stays whole. If
  // today already stands at 120, max gives 120 and the result is 0 rather than negative.
  return limit < today + amount ? std::max(limit, today) - today : amount;
}

bool PassesDailyQiHun(const DecomposeMoney& money) {
  const PlayerEquipData* equip = CurrentPlayerEquipData();
  if (equip == nullptr) return false;
  const int64_t* amount = money.Find(kQiHun);
  // Reaching the limit exactly does not count as passing it: 80 + 20 against 100 is false, 80 + 21
  // is true. A map without weapon souls counts as 0.
  return static_cast<int64_t>(equip->GetDailyDecomposeQiHun()) <
         static_cast<int64_t>(equip->GetDailyQiHunNum()) + (amount ? *amount : 0);
}

void AskDailyLimit(const std::string& showOnceTag, std::function<void()> decompose) {
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = texts.GetText(TextDefine::ID_LABEL_EQUIP_DAILY_MAX_QIHUN_COUNT);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  // Cancel gets an empty callback, so only the second button leads to the request.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle), {});
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm), std::move(decompose));
  param.m_showOnceTag = showOnceTag;
  param.m_showOnceText = texts.GetText(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  param.m_defaultIsOn = false;
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void DrawLines(const std::vector<EquipDecomposeItem*>& lines, const DecomposeMoney& money) {
  size_t i = 0;
  for (const auto& [type, amount] : money) {
    // Stops the index from running past `lines` if the map has more currencies.
    if (i >= lines.size()) break;
    const int64_t shown = type == kQiHun ? ShownQiHun(amount) : amount;
    lines[i]->gameObject()->SetActive(true);
    lines[i++]->Init(UICommonCfg::GetCurrencyIconName(type, false), static_cast<int32_t>(shown));
  }
}

void ShowReforgeReturn(engine::Node& node, int32_t textId, uint32_t total) {
  RTIParam param(G::R(static_cast<TextDefine>(textId), UICommonCfg::GetCurrencyIconName(kQiHun, true),
                      TextConfigMgr::Instance().GetThousandFormatStr(total)));
  param.FontSize = kReturnFontSize;
  param.IconSize = kReturnIconSize;
  param.TextColor = UICommonCfg::ParseColor(kReturnColour);
  // The line width is read from the node at the time of the call, so the node needs its final size
  // by then.
  param.OneLineWidth = static_cast<int32_t>(engine::ui::RectTransform::Of(node).Size().x);
  node.GetOrAddComponent<RichTextItem>().UpdateLabel(param, false);
}

}  // namespace LumoGame::DecomposeReturns
