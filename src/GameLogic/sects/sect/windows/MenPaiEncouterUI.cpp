/*
 * Shows the first encounter in the data manager's unfinished list and sends the player's answer to
 * it. ShowEncouter() picks the encounter, and its overload looks up the config and fills the
 * picture, rewards, text, count and two option buttons. A click sends a request and changes
 * nothing locally. The change event then runs ShowEncouter() again, which shows the new front
 * entry or closes the window when none is left.
 */
#include "GameLogic/sects/sect/windows/MenPaiEncouterUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void EncouterOptionBtn::ScriptGenerator() {
  Bind(m_textOption, "m_textOption");
  Bind(m_imgOption, "m_imgOption");
  Bind(m_textOptionNum, "m_textOptionNum");
  Bind(m_textOptionFull, "m_textOptionFull");
  OnClick("m_btnOption", &EncouterOptionBtn::OnClickOption);
}

void EncouterOptionBtn::InitOptionBtn(const ResDef::MenPaiQiYuOption* option, int32_t optionIndex) {
  const bool shown = option != nullptr && !option->Desc.empty();
  // This also brings back a button that an earlier encounter had hidden, since the same two
  // buttons are refilled each time.
  gameObject()->SetActive(shown);
  if (!shown) return;
  m_optionIndex = optionIndex;
  m_textOption->SetText(option->Desc);
  m_textOptionFull->SetText(option->Desc);
  // Both texts carry the description and this flag picks one: a free option shows only the full
  // text, a paid one the other text with icon and number.
  const bool free = option->NeedMoneyCnt == 0 && option->NeedItemCnt == 0;
  m_textOptionFull->GetNode().SetActive(free);
  m_textOption->GetNode().SetActive(!free);
  m_textOptionNum->GetNode().SetActive(!free);
  m_imgOption->GetNode().SetActive(!free);
  // A money count other than 0 is the number shown; with money 0 and an item count of 3 it is 3.
  const uint32_t cost = option->NeedMoneyCnt != 0 ? option->NeedMoneyCnt : option->NeedItemCnt;
  m_textOptionNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(cost));
  if (option->NeedItemCnt != 0) {
    if (auto item = ItemConfigDataMgr::Instance().GetItemConfig(option->NeedItemID)) {
      UICommonCfg::SetSprite(*m_imgOption, item->IconName());
    }
  } else if (option->NeedMoneyType != 0) {
    UICommonCfg::SetSprite(*m_imgOption, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(option->NeedMoneyType)));
  }
}

// The costs are the server's to check.
void EncouterOptionBtn::OnClickOption() {
  // The list is read at click time, not remembered by the button, so the answer goes to the
  // encounter now in front. With an empty list nothing is sent.
  auto pending = MenPaiDataMgr::Instance().GetUnFinishEncouterList();
  if (!pending || pending->empty()) return;
  // Buttons count from 0 but the request counts from 1: the second button has index 1 and sends 2.
  MenPaiNetMsgMgr::Instance().RequestEncouterAward(pending->front().QiYuID, static_cast<uint32_t>(m_optionIndex + 1));
}

void MenPaiEncouterUI::ScriptGenerator() {
  Bind(m_imgNpcIcon, "m_imgNpcIcon");
  Bind(m_imgRoleImg, "m_imgRoleImg");
  Bind(m_textEcnouterTxt, "m_textEcnouterTxt");
  Bind(m_textEcnouterFullTxt, "m_textEcnouterFullTxt");
  Bind(m_textEncouterCount, "m_textEncouterCount");
  Bind(m_tfRewardRoot, "m_tfRewardRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_itemOptionOne, "m_itemOptionOne");
  Bind(m_itemOptionTwo, "m_itemOptionTwo");
  // This node is the template handed to FillList, so it must not show as a reward itself.
  m_itemReward->SetActive(false);
  OnClick("m_btnClose", &MenPaiEncouterUI::Close);
}

void MenPaiEncouterUI::RegisterEvent() {
  // The cast selects the overload without parameters; the bare name would be ambiguous.
  AddUIEvent(IMenPaiUI_Event::OnMenPaiEncouterChanged,
             static_cast<void (MenPaiEncouterUI::*)()>(&MenPaiEncouterUI::ShowEncouter));
}

void MenPaiEncouterUI::ShowEncouter() {
  auto pending = MenPaiDataMgr::Instance().GetUnFinishEncouterList();
  if (!pending || pending->empty()) {
    Close();
    return;
  }
  ShowEncouter(pending->front().QiYuID, pending->size());
}

// An unknown encounter or one whose NPC has no config closes the window before any control is
// touched. The pending count includes the encounter being shown.
void MenPaiEncouterUI::ShowEncouter(uint32_t qiYuId, size_t pending) {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  m_cfg = cfg.GetMenPaiQiYuConfig(qiYuId);
  const ResDef::MenPaiNpcConfig* npc = m_cfg == nullptr ? nullptr : cfg.GetNpcCfg(m_cfg->NpcID);
  if (npc == nullptr) {
    Close();
    return;
  }
  UICommonCfg::SetSprite(*m_imgNpcIcon, npc->HalfBodyIcon);
  UICommonCfg::SetSprite(*m_imgRoleImg, npc->HalfBodyIcon);
  m_imgRoleImg->GetNode().SetActive(true);
  if (auto list = MenPaiDataMgr::Instance().GetBootyAwardListsByQiYuId(qiYuId)) {
    const std::vector<net::CSBootyAwardItem> items = list->AwardItem;
    FillList(m_rewardItems, items.size(), &m_tfRewardRoot->GetTransform(), m_itemReward,
             [&items](RewardItemEx& icon, size_t i) {
               icon.InitItem(&items[i]);
               // A single item shows no number: a count of 1 gives the bare icon, a count of 2 or
               // more is written out.
               icon.ActiveNum(items[i].AwardItemCnt >= 2);
               icon.ActiveName(false);
               icon.SetDefalutCB(items[i]);
             });
  }
  m_textEcnouterTxt->SetText(m_cfg->Dialogue);
  m_textEcnouterFullTxt->SetText(m_cfg->Dialogue);
  m_textEcnouterTxt->GetNode().SetActive(true);
  m_textEcnouterFullTxt->GetNode().SetActive(false);
  m_textEncouterCount->SetText(G::R(TextDefine::LabelId21180121, pending));
  m_textEncouterCount->GetNode().SetActive(true);
  // The buttons are created on the first call and kept, so later encounters only refill them.
  if (m_btnOne == nullptr) m_btnOne = CreateWidgetByType<EncouterOptionBtn>(&m_itemOptionOne->GetTransform(), true);
  if (m_btnTwo == nullptr) m_btnTwo = CreateWidgetByType<EncouterOptionBtn>(&m_itemOptionTwo->GetTransform(), true);
  if (m_btnOne != nullptr) m_btnOne->InitOptionBtn(&m_cfg->Options[0], 0);
  // If the second option has an empty description, InitOptionBtn hides this button and one choice
  // remains.
  if (m_btnTwo != nullptr) m_btnTwo->InitOptionBtn(&m_cfg->Options[1], 1);
}

}  // namespace LumoGame
