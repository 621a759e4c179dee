/*
 * Shows a cost as an icon with "X" and the amount, coloured by whether the role can pay it. Init
 * takes the id first as a currency and then as an item, and the table that knows it decides both
 * the icon and where the held amount is read.
 */
#include "GameLogic/framework/commonui/currency/CurrencyItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

void CurrencyItem::ScriptGenerator() {
  Bind(m_imgCurrency, "m_imgCurrency");
  Bind(m_textCurrency, "m_textCurrency");
}

void CurrencyItem::Init(int32_t itemId, int32_t val) {
  m_textCurrency->SetText("X" + std::to_string(val));
  PlayerData* player = CurPlayerData();
  std::optional<int64_t> held;
  // The order matters for an id found in both tables: the currency wins.
  if (const auto* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(itemId))) {
    UICommonCfg::SetSprite(*m_imgCurrency, row->Icon);
    // With no player data the role counts as holding 0, so any positive cost is red.
    held = player != nullptr ? player->GetMoney(static_cast<ResDef::CurrencyType>(itemId)) : 0;
  } else if (auto cfg = ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(itemId))) {
    UICommonCfg::SetSprite(*m_imgCurrency, cfg->IconName());
    held = player != nullptr ? player->EquipData().GetItemNum(static_cast<uint32_t>(itemId)) : 0;
  }
  if (!held) return;  // without a row only the text changes
  // Holding exactly the cost is enough: for a cost of 80, holding 79 is red and 80 is white. White
  // is set explicitly, so a reused widget loses an earlier red.
  m_textCurrency->SetColor(*held < val ? UICommonCfg::ParseColor(kShortColor) : engine::Color(1, 1, 1, 1));
}

}  // namespace LumoGame
