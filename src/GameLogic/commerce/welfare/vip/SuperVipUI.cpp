/*
 * Keeps the VIP service record pushed by the server and shows it in a window as a list of notices
 * with a button for its link. A push goes from SuperVipNetMgr to SuperVipDataMgr, which stores it
 * and announces the function as open. The window reads the stored record in Init, so it needs a
 * push to have arrived before it opens.
 */
#include "GameLogic/commerce/welfare/vip/SuperVipUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameProto/res/FuncOpen.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr float kQuestionCloseDelay = 6.0f;
constexpr float kMiniGameWidth = 600;
constexpr float kMiniGameHeight = 556;

}  // namespace

// ---- data ----

void SuperVipDataMgr::HandSurperVipData(const net::CSNotifyVipServiceCfg& res) {
  // Stored before the event goes out, so that a listener reading the record already gets the new
  // one.
  m_curVipCfg = res;
  GameEvent::Get<IFuncOpenLogic>()->OnFuncOpen(ResDef::FuncType::FUNC_TYPE_SUPER_VIP);
}

// The push handler receives the record only when it came whole and without an error result.
void SuperVipNetMgr::Init() { OnPush<net::CSNotifyVipServiceCfg>(&SuperVipNetMgr::NotifyVipServiceCfg); }

void SuperVipNetMgr::NotifyVipServiceCfg(const net::CSNotifyVipServiceCfg& res) {
  SuperVipDataMgr::Instance().HandSurperVipData(res);
}

// ---- window ----

void SuperVipUIItem::ScriptGenerator() {
  Bind(m_texttitle, "Image/m_texttitle");
  Bind(m_textInfo, "m_textInfo");
}

void SuperVipUIItem::SetValue(const net::CSVipServiceNoticeEntry& data) {
  m_texttitle->SetText(lumo::Format("{0}:{1}", data.Title, data.ShowText));
}

void SuperVipUI::ScriptGenerator() {
  Bind(m_tfContent, "InfoPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_itemInfo, "InfoPanel/ScrollView/Viewport/m_tfContent/m_itemInfo");
  // Template for the notice rows, hidden so that it does not appear as an empty row.
  m_itemInfo->SetActive(false);
  Bind(m_tfBtnNode, "m_tfBtnNode");
  OnClick("m_tfBtnNode/m_btnClose", &SuperVipUI::Close);
  OnClick("m_tfBtnNode/m_btnOpenUrl", &SuperVipUI::OnClickOpenUrlBtn);
  OnClick("m_btnXClose", &SuperVipUI::Close);
}

void SuperVipUI::Init() {
  const net::CSNotifyVipServiceCfg* cfg = SuperVipDataMgr::Instance().CurVipCfg();
  // No record has been received yet, so the window closes at once.
  if (cfg == nullptr) {
    Close();
    return;
  }
  // The window works on its own copy; a later push does not change the notices or the link until
  // Init runs again.
  m_curdata = *cfg;
  m_openUrl = m_curdata->Url;
  const auto& notices = m_curdata->NoticeList;
  FillList(m_superVipUIItems, notices.size(), &m_tfContent->GetTransform(), m_itemInfo,
           [&](SuperVipUIItem& item, size_t i) { item.SetValue(notices[i]); });
  if (MiniGameLib::IsMiniGame()) {
    // Hides both the close and the link button, which sit under this node. m_btnXClose lies
    // outside it and still closes the window.
    m_tfBtnNode->SetActive(false);
    engine::ui::RectTransform::Of(*gameObject()).SetSizeDelta({kMiniGameWidth, kMiniGameHeight});
  }
}

void SuperVipUI::OnClickOpenUrlBtn() {
  // The link goes to the question window together with its title; m_openUrl is filled by Init.
  GameEvent::Get<IWelfareUI>()->ShowQuestionUI(G::R(ResDef::TextDefine::ID_TIPS_SUPER_VIP_URL_TITLE), m_openUrl,
                                               kQuestionCloseDelay);
}

}  // namespace LumoGame
