/*
 * Draws the binding window from the event's stored state and redraws it whole on every refresh
 * event. The bind button hands a request to the platform and the claim button one to the server.
 * Neither touches the window itself, which waits for the refresh that follows the outcome.
 */
#include "GameLogic/commerce/bindaccount/BindAccountActUI.h"

#include "Engine/scene/Node.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/commerce/bindaccount/BindAccountActNetMgr.h"
#include "GameLogic/framework/events/IBindAccountActUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

namespace {

constexpr int32_t kSdkBindAccount = 13;

BindAccountActNetMgr& BindMgr() { return BindAccountActNetMgr::Instance(); }

}  // namespace

void BindAccountActUI::Show() {
  // The festival's controller opens the window on the show event.
  IBindAccountActUI_Event::ShowBindAccountActUI.Send();
}

void BindAccountActUI::ScriptGenerator() {
  Bind(m_tfContent, "CenterPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_goRewardItem, "CenterPanel/ScrollView/Viewport/m_tfContent/m_goRewardItem");
  Bind(m_btnToBind, "CenterPanel/ButtonNode/m_btnToBind");
  Bind(m_btnGet, "CenterPanel/ButtonNode/m_btnGet");
  m_goRewardItem->SetActive(false);
  OnClick("CenterPanel/ButtonNode/m_btnToBind", &BindAccountActUI::OnToBind);
  OnClick("CenterPanel/ButtonNode/m_btnGet", &BindAccountActUI::OnGet);
  OnClick("TopRight/Image/m_btnClose", &BindAccountActUI::Close);
}

void BindAccountActUI::RegisterEvent() {
  AddUIEvent(IBindAccountActUI_Event::RefreshBindAccountActUI, &BindAccountActUI::Refresh);
}

void BindAccountActUI::OnCreate() { Refresh(); }

void BindAccountActUI::Refresh() {
  const auto& awards = BindMgr().BindActAwardList();
  FillList(m_rewards, awards.size(), &m_tfContent->GetTransform(), m_goRewardItem,
           [&](BindAwardItem& icon, size_t i) { icon.SetValue(awards[i]); });
  const bool claimed = BindMgr().GetAwardTime() > 0;
  // A claimed reward counts here too, so it shows the greyed claim button rather than the bind
  // button. With claim time 0 the platform's report decides: bind button without it, claim button
  // in full colour with it.
  const bool canClaim = claimed || BindMgr().BindSuccess();
  m_btnGet->SetActive(canClaim);
  m_btnToBind->SetActive(!canClaim);
  UISpriteHelper::SetGray(*m_btnGet, claimed);
  // OnCreate comes through here as well, so a window opened after the claim closes at once.
  if (claimed) Close();
}

void BindAccountActUI::OnToBind() {
  ZJsonData data;
  data.AddDictData("IsBind", 1);
  // If serializing yields nothing, the platform still gets the message, with an empty text.
  ZZavLib::DealMessage(kSdkBindAccount, ZJson::Serialize(data).value_or(""));
}

// The server checks the binding and the earlier claim.
void BindAccountActUI::OnGet() { BindMgr().ReqGetBindActAward(); }

}  // namespace LumoGame
