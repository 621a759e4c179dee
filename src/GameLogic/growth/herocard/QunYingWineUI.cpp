/*
 * Runs the draw page, whose normal side (type 1) and high side (type 2) each offer a single and a
 * multiple draw. Opening the page requests the draw states, and each answer is stored in its side
 * before Refrsh redraws. SetInfo counts the tokens, and SetSide turns those counts and the config
 * row into prices, icons and red dots. The draw buttons reuse the token counts and costs left by
 * those two, but work out anew whether a draw is free, since that depends on the time.
 */
#include "GameLogic/growth/herocard/QunYingWineUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"
#include "GameLogic/framework/events/IXiaKeXingUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kTakeCardPrivilege = 8;
constexpr int32_t kGoods = 1;

// A free draw needs a set time that has been reached and a remaining count. With GetTime 1000 and
// one draw left it is not free at server second 999 and is free from 1000 on. A GetTime of zero
// means not free.
bool FreeNow(const net::CSTakeCardBaseData& state) {
  return state.GetTime != 0 && state.RemainFreeCount != 0 &&
         static_cast<int64_t>(state.GetTime) <= TimeUtil::GetServerSeconds();
}

// The count of 1 is only there to fill the call, since nothing but the icon is used.
std::string TokenIcon(uint32_t itemId) {
  return BootyHelper::GetBaseShowData(static_cast<int32_t>(itemId), 1, kGoods).Icon;
}

// An empty sprite name leaves the current picture in place instead of setting a blank one.
void SetIcon(engine::ui::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) UISpriteHelper::Instance().SetSprite(*image, sprite);
}

void ShowPart(engine::ui::Image* image, bool show) {
  if (image != nullptr) image->GetNode().SetActive(show);
}

void ShowPart(engine::ui::Text* text, bool show) {
  if (text != nullptr) text->GetNode().SetActive(show);
}

// The chips are a currency, so the item behind them is looked up by currency type. The caller
// takes zero to mean there is no such item.
uint32_t ChipItem() {
  return ItemConfigMgr::Instance().GetItemIdByCurrencyType(
      static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_CARDCHIP));
}

}  // namespace

// The red-dot names are passed whole because they do not follow the suffix: the high side uses
// "_High" for its other parts but "_high" and "_high_Five" for the dots.
void QunYingWineUI::BindSide(DrawSide& side, const std::string& suffix, const std::string& redOne,
                             const std::string& redFive) {
  Bind(side.m_textTip, "m_textTip" + suffix);
  Bind(side.m_textDrinkTipFive, "m_textDrinkTipFive" + suffix);
  Bind(side.m_imgQuanOne, "m_imgQuanOne" + suffix);
  Bind(side.m_textQuanOne, "m_textQuanOne" + suffix);
  Bind(side.m_imgCostIconOne, "m_imgCostIconOne" + suffix);
  Bind(side.m_textCostNumOne, "m_textCostNumOne" + suffix);
  Bind(side.m_textFree, "m_textFree" + suffix);
  Bind(side.m_itemRedPoint, redOne);
  Bind(side.m_imgQuanFive, "m_imgQuanFive" + suffix);
  Bind(side.m_textQuanFive, "m_textQuanFive" + suffix);
  Bind(side.m_imgCostIconFive, "m_imgCostIconFive" + suffix);
  Bind(side.m_textCostNumFive, "m_textCostNumFive" + suffix);
  Bind(side.m_itemRedPointFive, redFive);
}

void QunYingWineUI::ScriptGenerator() {
  BindSide(m_normal, "_Normal", "m_itemRedPoint_Normal", "m_itemRedPoint_Normal_five");
  BindSide(m_high, "_High", "m_itemRedPoint_high", "m_itemRedPoint_high_Five");
  Bind(m_toggleJumpAnim, "m_toggleJumpAnim");
  Bind(m_textbuyXiakeling, "m_textbuyXiakeling");
  Bind(m_textCurSuipian, "m_textCurSuipian");
  Bind(m_textCurXiake, "m_textCurXiake");
  Bind(m_textCurYingxiong, "m_textCurYingxiong");
  OnClick("m_btnDrinkOne_Normal", &QunYingWineUI::OnClickDrinkOne_NormalBtn);
  OnClick("m_btnDrinkFive_Normal", &QunYingWineUI::OnClickDrinkFive_NormalBtn);
  OnClick("m_btnDrinkOne_High", &QunYingWineUI::OnClickDrinkOne_HighBtn);
  OnClick("m_btnDrinkFive_High", &QunYingWineUI::OnClickDrinkFive_HighBtn);
  OnClick("m_btnHelp", &QunYingWineUI::OnClickHelpBtn);
  OnClick("m_btnBuyXiakeLing", &QunYingWineUI::OnClickBuyXiakeLingBtn);
  // The chip item is looked up at each click, and zero opens nothing. The two token buttons below
  // use fixed item ids.
  OnClick("m_btnZhaoxian", [] {
    if (const uint32_t chip = ChipItem(); chip != 0) RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(chip));
  });
  OnClick("m_btnXieke", [] { RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(kNormalToken)); });
  OnClick("m_btnYingXiong", [] { RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(kHighToken)); });
}

void QunYingWineUI::BindMemberProperty() {
  // The toggle is set silently before the listener is attached, and the handler is then called
  // once by hand. The skip flag lives in the window controller, so this clears a value left over
  // from an earlier visit.
  m_toggleJumpAnim->SetIsOnWithoutNotify(false);
  m_toggleJumpAnim->OnValueChanged().AddListener(Cb(&QunYingWineUI::OnToggleJumpAnimChange));
  OnToggleJumpAnimChange(false);
  // The answer comes later, so the Refrsh below draws without waiting for it: prices and token
  // counts appear at once, while the free mark and red dots wait for the state.
  QunYingNetMgr::Instance().SendCardDataReq();
  Refrsh();
}

void QunYingWineUI::OnCreate() {
  SetIcon(Require("m_btnXieke").GetComponent<engine::ui::Image>(), TokenIcon(kNormalToken));
  SetIcon(Require("m_btnYingXiong").GetComponent<engine::ui::Image>(), TokenIcon(kHighToken));
}

void QunYingWineUI::RegisterEvent() {
  using Ev = IQunYingLuUI_Event;
  AddUIEvent(Ev::UpdateTakeCardData, &QunYingWineUI::UpdateTakeCardData);
  AddUIEvent(Ev::UpdateTakeCardDataByType, &QunYingWineUI::UpdateTakeCardDataByType);
  // Token counts can change the prices, so this event redraws everything. Chips and the privilege
  // touch only texts that SetInfo writes, so SetInfo is enough for them.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QunYingWineUI::Refrsh);
  AddUIEvent(Ev::RefreshCardChip, &QunYingWineUI::SetInfo);
  AddUIEvent(IXiaKeXingLogic_Event::OnPrivilegeDataChange, &QunYingWineUI::SetInfo);
}

void QunYingWineUI::OnToggleJumpAnimChange(bool on) {
  if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->JumpTackCardAnim(on);
}

void QunYingWineUI::OnClickHelpBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowRuleUI(G::R(TextDefine::ID_LABEL_HELP_XUNXIANTAI_CONTENT));
}

void QunYingWineUI::OnClickBuyXiakeLingBtn() {
  if (auto* ui = GameEvent::Get<IXiaKeXingUI>()) ui->ShowBuyXiaKeLingUI();
}

// Each side keeps its own copy of its state. Types other than 1 and 2 are ignored.
void QunYingWineUI::Store(const net::CSTakeCardBaseData& data) {
  if (data.TakeCardType == 1) m_normal.state = data;
  if (data.TakeCardType == 2) m_high.state = data;
}

void QunYingWineUI::UpdateTakeCardData(const net::CSTakeCardDataRes& res) {
  for (const auto& state : res.TakeCardDataList) Store(state);
  Refrsh();
}

void QunYingWineUI::UpdateTakeCardDataByType(const net::CSTakeCardBaseData& data) {
  Store(data);
  Refrsh();
}

// SetInfo must come first, because SetSide prices the draws from the tokens and useTokens it
// writes. The other way round, the costs would lag one refresh behind.
void QunYingWineUI::Refrsh() {
  SetInfo();
  SetSide(m_normal, 1);
  SetSide(m_high, 2);
}

void QunYingWineUI::SetInfo() {
  // The chip count comes from the data manager and not the player, so it is shown even when there
  // is no current player.
  m_textCurSuipian->SetText(std::to_string(QunYingDataMgr::Instance().CardChipNum()));
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const auto privilege = PrivilegeDataMgr::Instance().GetPrivilegeFloatVal(kTakeCardPrivilege);
  const std::pair<DrawSide*, uint8_t> sides[] = {{&m_normal, 1}, {&m_high, 2}};
  for (auto [side, type] : sides) {
    const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(type);
    if (row == nullptr) continue;
    side->tokens = player->GetItemNum(row->CostItemID);
    // The privilege adds its share on top of the base amount, and the cast drops the fraction. A
    // privilege of 0.25 on 10 chips gives 12.5 and shows 12; without the privilege it stays 10.
    const int32_t chips = privilege.have
                              ? static_cast<int32_t>((privilege.value + 1) * static_cast<float>(row->AddCardChipNum))
                              : row->AddCardChipNum;
    side->m_textTip->SetText(G::R(TextDefine::ID_LABEL_QYL_WINE_SHILI_TIP, chips));
    side->m_textDrinkTipFive->SetText(G::R(type == 1 ? TextDefine::LabelId21180129 : TextDefine::LabelId21180130));
    // A single token is enough to switch the side to tokens, even when the multiple draw needs
    // more of them.
    side->useTokens = side->tokens != 0;
  }
  m_textCurXiake->SetText(std::to_string(m_normal.tokens));
  m_textCurYingxiong->SetText(std::to_string(m_high.tokens));
  // The parameter is a fraction, so 0.5 is shown as "50%". Without a config row the button text
  // stays as it was.
  if (const auto* pass =
          XiaKeXingCfgMgr::Instance().GetPrivilegeCfgByType(ResDef::PrivilegeType::PRIVILEGE_TAKE_CARD)) {
    m_textbuyXiakeling->SetText(
        G::R(TextDefine::ID_LABEL_QYL_WINE_BUY_XIAKELING, lumo::Format("{0}%", pass->Param * 100)));
  }
}

// Prices the multiple draw as tokens first and currency for the rest. With a count of 5 at 100
// each, 2 tokens show 2 and a cost of 300, no tokens show 500, and 7 tokens show 5 with the cost
// hidden.
void QunYingWineUI::SetSide(DrawSide& side, uint8_t type) {
  const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(type);
  if (row == nullptr) return;
  const std::string token = TokenIcon(row->CostItemID);
  SetIcon(side.m_imgQuanOne, token);
  SetIcon(side.m_imgQuanFive, token);
  // Clamped at zero before the cast, since a negative count would turn into a huge unsigned
  // number.
  const auto multi = static_cast<uint32_t>(std::max(0, row->MultyTakeCnt));
  uint32_t uncovered = multi;
  if (side.useTokens) {
    side.m_textQuanOne->SetText("1");
    side.m_textQuanFive->SetText(std::to_string(std::min(side.tokens, multi)));
    // The comparison guards the unsigned subtraction: with 7 tokens for 5 draws, the plain
    // difference would wrap round instead of going negative.
    uncovered = side.tokens < multi ? multi - side.tokens : 0;
  }
  ShowPart(side.m_imgQuanFive, side.useTokens);
  ShowPart(side.m_textQuanFive, side.useTokens);
  ShowPart(side.m_imgCostIconFive, uncovered > 0);
  ShowPart(side.m_textCostNumFive, uncovered > 0);
  side.costType = row->MoneyType;
  side.oneCost = static_cast<int32_t>(row->MoneyValOnce);
  // Only the draws not covered by tokens are priced. DrawMany checks the purse against this same
  // figure.
  side.fiveCost = static_cast<int32_t>(uncovered * row->MoneyValOnce);
  const std::string currency = UICommonCfg::GetCurrencyIconName(side.costType);
  SetIcon(side.m_imgCostIconOne, currency);
  SetIcon(side.m_imgCostIconFive, currency);
  side.m_textCostNumOne->SetText(std::to_string(side.oneCost));
  side.m_textCostNumFive->SetText(std::to_string(side.fiveCost));
  // What follows depends on the server's state. Until it arrives, the single draw's parts, the
  // free mark and the red dots stay as they are.
  if (!side.state) return;
  const bool free = FreeNow(*side.state);
  // Exactly one form of payment is shown for the single draw: the free mark, the token or the
  // currency. A free draw hides the other two even when tokens are held.
  ShowPart(side.m_imgQuanOne, !free && side.useTokens);
  ShowPart(side.m_textQuanOne, !free && side.useTokens);
  ShowPart(side.m_imgCostIconOne, !free && !side.useTokens);
  ShowPart(side.m_textCostNumOne, !free && !side.useTokens);
  side.m_textFree->SetActive(free);
  // The daily limit is reached when the count equals it: with a limit of 50, 49 is still below and
  // 50 is not.
  const bool belowLimit = static_cast<int64_t>(side.state->TodayTakeCardCnt) < row->MaxNumDaily;
  // The multiple draw's dot needs tokens for all of its draws, so having to add any currency keeps
  // it dark. The single draw's dot also lights for a free draw, whatever the daily count.
  side.m_itemRedPointFive->SetActive(belowLimit && uncovered == 0);
  side.m_itemRedPoint->SetActive(free || (belowLimit && side.useTokens));
}

// A free draw passes the daily limit; a paid one is stopped with a tip that names the limit.
// Without a config row or a server state the click does nothing.
void QunYingWineUI::DrawOne(DrawSide& side, uint8_t type) {
  const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(type);
  if (row == nullptr || !side.state) return;
  const bool free = FreeNow(*side.state);
  if (!free && static_cast<int64_t>(side.state->TodayTakeCardCnt) >= row->MaxNumDaily) {
    const TextDefine tip =
        type == 1 ? TextDefine::ID_LABEL_QYL_NORMAL_WINE_LIMIT : TextDefine::ID_LABEL_QYL_HIGH_WINE_LIMIT;
    UIManager::ShowTipMsg(static_cast<int32_t>(tip), {std::to_string(row->MaxNumDaily)});
    return;
  }
  // The conditions are tried in order, so the currency check runs only when the draw is neither
  // free nor covered by a token.
  if (free || side.useTokens ||
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(side.costType),
                                       static_cast<uint32_t>(side.oneCost), true)) {
    QunYingNetMgr::Instance().SendCardTakeReq(type, 1);
  }
}

// Free draws play no part here. Once today's count reaches the limit the click ends in the tip,
// even if a free single draw is waiting.
void QunYingWineUI::DrawMany(DrawSide& side, uint8_t type) {
  const auto* row = CardConfigMgr::Instance().GetTakeCardCfgById(type);
  if (row == nullptr || !side.state) return;
  if (static_cast<int64_t>(side.state->TodayTakeCardCnt) >= row->MaxNumDaily) {
    const TextDefine tip =
        type == 1 ? TextDefine::ID_LABEL_QYL_NORMAL_WINE_LIMIT : TextDefine::ID_LABEL_QYL_HIGH_WINE_LIMIT;
    UIManager::ShowTipMsg(static_cast<int32_t>(tip), {std::to_string(row->MaxNumDaily)});
    return;
  }
  const auto multi = static_cast<uint32_t>(std::max(0, row->MultyTakeCnt));
  // Enough tokens for the whole set skip the currency check. Otherwise only the uncovered part has
  // to be affordable: 2 tokens for 5 draws at 100 each need 300.
  if ((side.useTokens && side.tokens >= multi) ||
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(side.costType),
                                       static_cast<uint32_t>(side.fiveCost), true)) {
    // The request carries only the type and the count, not how the draws are to be paid.
    QunYingNetMgr::Instance().SendCardTakeReq(type, multi);
  }
}

}  // namespace LumoGame
