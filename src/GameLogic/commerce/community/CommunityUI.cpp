/*
 * Fills the community window with one button per stored entry and turns a click into a custom
 * message for the platform. Init reads the entries held at that moment, and nothing here listens
 * for later pushes, so an open window shows new entries only after Init runs again.
 */
#include "GameLogic/commerce/community/CommunityUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

namespace {

// The platform's message type of custom requests.
constexpr int kCustomMessage = 1000;

}  // namespace

// ---- CommunityBtnItem ----

void CommunityBtnItem::ScriptGenerator() {
  Bind(m_imgCommunityIcon, "Image/m_imgCommunityIcon");
  Bind(m_textCommunityName, "Image/m_textCommunityName");
  BindClickEvent([](CommunityBtnItem& item) { item.OnClickItem(); });
}

std::string CommunityBtnItem::GetCustomDataType(int32_t communityName) {
  switch (static_cast<CommunityName>(communityName)) {
    case CommunityName::FaceBook:
      return "FBJump";
    case CommunityName::Discord:
      return "DCJump";
    default:
      return "";
  }
}

// An entry with ID 2 gives the type "DCJump" next to its address. An ID outside the known kinds
// gives an empty type, and the address is sent all the same.
std::string CommunityBtnItem::JumpMessage(const net::CSCommunityConfig& cfg) {
  ZJsonData data;
  data.AddDictData("CustomDataType", GetCustomDataType(cfg.ID));
  data.AddDictData("CustomDataValue", cfg.URL);
  return ZJson::Serialize(data).value_or("");
}

void CommunityBtnItem::InitItem(const net::CSCommunityConfig* cfg) {
  if (cfg == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // The click comes later, when a new push or a logout may have replaced the list cfg points into,
  // so the button keeps its own copy.
  m_cfg = *cfg;
  // An entry with Visible 0 keeps its place in the list and is filled like the others, but its
  // button stays hidden.
  gameObject()->SetActive(cfg->Visible != 0);
  UICommonCfg::SetSprite(*m_imgCommunityIcon, cfg->LogoIcon);
  m_textCommunityName->SetText(cfg->Name);
}

void CommunityBtnItem::OnClickItem() { ZZavLib::DealMessage(kCustomMessage, JumpMessage(m_cfg)); }

// ---- CommunityUI ----

void CommunityUI::ScriptGenerator() {
  Bind(m_tfContent, "m_bg/m_tfContent");
  Bind(m_itemBtnCommunity, "m_bg/m_tfContent/m_itemBtnCommunity");
  m_itemBtnCommunity->SetActive(false);
  OnClick("m_btnClose", &CommunityUI::Close);
}

void CommunityUI::Init() {
  const net::CSConmunityConfigData& data = CommunityDataMgr::Instance().GetCommunityConfigData();
  if (data.ConmunityConfigList.empty()) return;
  FillList(m_communityBtnItems, data.ConmunityConfigList.size(), &m_tfContent->GetTransform(), m_itemBtnCommunity,
           [&](CommunityBtnItem& item, size_t i) { item.InitItem(&data.ConmunityConfigList[i]); });
}

}  // namespace LumoGame
