/*
 * Shows the player's office name with up to two salary rewards and sends the request that collects
 * them. Each refresh reads the current sect and office level from the data manager and looks up
 * the matching config, so no reward data is kept here. A click only sends the request; the two
 * registered events redraw the window once the data has changed.
 */
#include "GameLogic/sects/sect/windows/MenPaiFengluUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void MenPaiFengluUIItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textNum, "m_textNum");
}

void MenPaiFengluUIItem::SetIcon(const std::string& sprite) { UICommonCfg::SetSprite(*m_imgIcon, sprite); }

void MenPaiFengluUIItem::SetNum(const std::string& text) { m_textNum->SetText(text); }

void MenPaiFengluUI::ScriptGenerator() {
  Bind(m_goGetRed, "m_goGetRed");
  Bind(m_textOffice, "m_textOffice");
  // The order matters: RefreshUI puts reward row 0 into the first slot and row 1 into the second.
  for (const char* slot : {"m_itemReward1", "m_itemReward2"}) {
    engine::Node* node = nullptr;
    Bind(node, slot);
    m_items.push_back(CreateWidget<MenPaiFengluUIItem>(node));
  }
  OnClick("m_btnClose", &MenPaiFengluUI::Close);
  OnClick("m_btnClose2", &MenPaiFengluUI::Close);
  OnClick("m_btnGet", &MenPaiFengluUI::OnClickGetBtn);
}

void MenPaiFengluUI::RegisterEvent() {
  // Both events need the full refresh, because the rewards depend on sect and office while the
  // amounts depend on whether the salary can still be collected.
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiFengluUI::RefreshUI);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiFengluDataChange, &MenPaiFengluUI::RefreshUI);
}

void MenPaiFengluUI::OnCreate() {
  m_goGetRed->SetActive(MenPaiDataMgr::Instance().CanGetFenglu());
  RefreshUI();
}

void MenPaiFengluUI::RefreshUI() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  const std::string* office = cfg.GetOfficeName(data.GetCurMenPaiId(), data.GetCurMenPaiOfficeLv());
  m_textOffice->SetText(office == nullptr ? std::string() : *office);
  const auto* rows = cfg.GetFengluRewardInfo(data.GetCurMenPaiId(), data.GetCurMenPaiOfficeLv());
  if (rows == nullptr) return;
  // The shorter list sets the limit: three reward rows with two slots show the first two.
  for (size_t i = 0; i < rows->size() && i < m_items.size(); ++i) {
    const ResDef::BootyConfig& row = *(*rows)[i];
    // A row names its item directly or, when ItemID is 0, by an item type that is mapped to an id
    // here.
    const uint32_t itemId =
        row.ItemID != 0 ? static_cast<uint32_t>(row.ItemID)
                        : ItemConfigMgr::Instance().GetItemIdByBootyItemType(static_cast<uint32_t>(row.ItemType));
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
    if (goods == nullptr || m_items[i] == nullptr) continue;
    m_items[i]->SetIcon(UICommonCfg::ItemCfgIconNameBySex(goods));
    // The icon stays after collecting and only the amount drops: a row of 200 reads "200" while it
    // can be collected and "0" afterwards.
    m_items[i]->SetNum(data.CanGetFenglu() ? std::to_string(row.ItemCnt) : "0");
  }
}

void MenPaiFengluUI::OnClickGetBtn() {
  // Checked again at the click, since the button itself is not disabled. When nothing can be
  // collected, a tip appears and no request goes out.
  if (MenPaiDataMgr::Instance().CanGetFenglu()) {
    MenPaiNetMsgMgr::Instance().MenPaiGetOfficeAwardReq();
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_FENGLU_ALREADY_GET);
  }
}

}  // namespace LumoGame
