/*
 * Shows the price and the remaining count of one paid action and sends the matching request on
 * confirmation. Init writes to the content text, so the nodes must be bound before it runs. It
 * picks the parameters by tip type, looks up the next price and stores the surplus that the
 * confirm click checks.
 */
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"

#include <algorithm>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::GodTreeFuncID;
using ResDef::TextDefine;

namespace {

// The two purchase kinds: the content text, the parameters of the daily limit and the price ladder, and the
// count already used today.
struct PurchaseKind {
  // Takes three arguments in the order Init passes them: price, currency name and number left.
  TextDefine content;
  GodTreeFuncID limit;
  // The parameter's value is the id of a price ladder, not a price.
  GodTreeFuncID ladder;
  int32_t used;
};

// Every type but the award ticket gets the skill values, so Init turns other types away before it
// calls this.
PurchaseKind KindOf(GodTreeBuyTipEnum type) {
  const GodTreeDataMgr& data = GodTreeDataMgr::Instance();
  if (type == GodTreeBuyTipEnum::BuyAwardTicketTip) {
    return {TextDefine::ID_LABEL_GODTREE_AWARDTICKETTIP, GodTreeFuncID::BUYTODAYREWARDVOUCHERCNT,
            GodTreeFuncID::AWARDTICKETPRICEID, data.BuyAwardTicketCnt()};
  }
  return {TextDefine::ID_LABEL_GODTREE_SKILLIP, GodTreeFuncID::DAILYSELECTSKILLCNT, GodTreeFuncID::SELECTSKILLPRICEID,
          data.SelectSkillCnt()};
}

}  // namespace

void GodTreeBuyTipUI::ScriptGenerator() {
  Bind(m_textTitle, "bg/title/m_textTitle");
  Bind(m_textContent, "bg/m_textContent");
  Bind(m_textCancel, "bg/buttons/m_btnCancel/m_textCancel");
  Bind(m_textConfirm, "bg/buttons/m_btnConfirm/m_textConfirm");
  OnClick("bg/m_btnClose", &GodTreeBuyTipUI::Close);
  OnClick("bg/buttons/m_btnCancel", &GodTreeBuyTipUI::Close);
  OnClick("bg/buttons/m_btnConfirm", &GodTreeBuyTipUI::OnClickConfirmBtn);
}

void GodTreeBuyTipUI::OnCreate() {
  m_textCancel->SetText(G::R(TextDefine::ID_LABEL_COMM_CANCEL));
  m_textConfirm->SetText(G::R(TextDefine::ID_LABEL_COMM_CONFIRM));
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_COMM_TIP));
}

void GodTreeBuyTipUI::Init(GodTreeBuyTipEnum tipType, uint32_t skillId) {
  m_buyTipEnum = tipType;
  m_skillId = skillId;
  // Reset before the checks, so that either early return leaves an empty text and nothing to
  // confirm, even if the window showed a valid offer before.
  m_surplus = 0;
  m_textContent->SetText("");
  if (tipType != GodTreeBuyTipEnum::BuySkillTip && tipType != GodTreeBuyTipEnum::BuyAwardTicketTip) return;
  const PurchaseKind kind = KindOf(tipType);
  auto& cfg = GodTreeConfigMgr::Instance();
  // Asks for the step of the next purchase, not the last one: with 2 used today it looks up step
  // 3.
  const ResDef::LadderPriceConfig* price =
      LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.GetIntParam(kind.ladder), kind.used + 1);
  if (price == nullptr) return;
  // A count the server reports above the day's limit leaves none, not a negative number.
  m_surplus = std::max(0, cfg.GetIntParam(kind.limit) - kind.used);
  m_textContent->SetText(
      G::R(kind.content, price->CurrencyNum, UICommonCfg::GetCurrencyName(price->CurrencyType), m_surplus));
}

std::string GodTreeBuyTipUI::Content() const { return m_textContent->GetText(); }

// The server checks the count and the price again and charges.
void GodTreeBuyTipUI::OnClickConfirmBtn() {
  // Also catches a tip whose type or price Init did not accept, as its surplus stayed 0.
  if (m_surplus < 1) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180360);
    return;
  }
  // The other branch can only be a skill selection, because any other type keeps a surplus of 0
  // and has returned above.
  if (m_buyTipEnum == GodTreeBuyTipEnum::BuyAwardTicketTip) {
    GodTreeNetMgr::Instance().GodTreeBuyAwardTicketReq();
  } else {
    GodTreeNetMgr::Instance().GodTreeSelectSkillReq(m_skillId);
  }
}

}  // namespace LumoGame
