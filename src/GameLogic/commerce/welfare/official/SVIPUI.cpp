/*
 * Fills the VIP customer-service page from the pushed configuration, loads its two pictures and
 * lets the player hide the home entrance. OnCreate draws whatever configuration is already there,
 * and a later push redraws the texts and pictures through UpdateSVIPBaseConfig. The check box
 * mirrors the saved m_isBlock, so a ticked box means a hidden entrance. Creating the page also
 * counts as having seen it, which clears its red point for the day.
 */
#include "GameLogic/commerce/welfare/official/SVIPUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void SVIPUI::ScriptGenerator() {
  Bind(m_imgBg, "m_rectContainer/m_imgBg");
  Bind(m_textDesc, "m_rectContainer/m_imgTitleBg/m_textDesc");
  Bind(m_textKeFuJieShao1, "m_rectContainer/ScrollView/Viewport/Content/m_textKeFuJieShao1");
  Bind(m_textKeFuJieShao2, "m_rectContainer/ScrollView/Viewport/Content/m_textKeFuJieShao2");
  Bind(m_goErWeiMa, "m_rectContainer/m_goErWeiMa");
  Bind(m_imgErWeiMa, "m_rectContainer/m_goErWeiMa/m_imgErWeiMa");
  Bind(m_textGuanZhuDesc, "m_rectContainer/m_textGuanZhuDesc");
  Bind(m_textLianXiFangShiDesc, "m_rectContainer/Contact/m_textLianXiFangShiDesc");
  Bind(m_textLianXiFangShi, "m_rectContainer/Contact/m_textLianXiFangShi");
  Bind(m_imgHead, "m_rectContainer/m_imgHead");
  Bind(m_toggleRuKou, "m_rectContainer/m_btnToggle/m_toggleRuKou");
  OnClick("m_rectContainer/Contact/m_btnCopy", &SVIPUI::OnClickCopyBtn);
  OnClick("m_rectContainer/m_btnToggle", &SVIPUI::OnClickToggleBtn);
  // The check box only shows the choice; touches go to the button around it.
  for (auto* graphic : m_toggleRuKou->GetNode().GetComponentsInChildren<engine::ui::Graphic>(true)) {
    graphic->SetRaycastTarget(false);
  }
}

void SVIPUI::RegisterEvent() {
  AddUIEvent(IOfficialWelfareUI_Event::UpdateSVIPBaseConfig, &SVIPUI::UpdateSVIPBaseConfig);
  AddUIEvent(IOfficialWelfareUI_Event::RefreshToggle, &SVIPUI::RefreshToggel);
}

void SVIPUI::OnCreate() {
  // Both pictures start hidden, because only the loader's callback in LoadImg shows them. The
  // hiding has to come before the requests, or it could cover a picture already delivered.
  m_imgErWeiMa->GetNode().SetActive(false);
  m_goErWeiMa->SetActive(false);
  m_imgHead->GetNode().SetActive(false);
  RefreshErWeiMaAndHead();
  RefreshContent();
  RefreshToggel();
  RefreshRed();
}

// Gives up both picture requests along with the page, since their callbacks hold plain pointers to
// its nodes.
void SVIPUI::OnDestroy() {
  m_callbackErWeiMaShell.reset();
  m_callbackHeadShell.reset();
}

bool SVIPUI::IsToggleOn() const { return m_toggleRuKou->IsOn(); }

void SVIPUI::UpdateSVIPBaseConfig() {
  RefreshErWeiMaAndHead();
  RefreshContent();
}

void SVIPUI::RefreshContent() {
  const net::CSSpuerVIPConfigNotify* cfg = SVIPDataMgr::Instance().GetVIPBaseConfig();
  // The configuration may not have been pushed yet. The page then keeps its present texts until
  // UpdateSVIPBaseConfig runs.
  if (cfg == nullptr) return;
  m_textKeFuJieShao1->SetText(cfg->ServiceTitleIntroduction);
  m_textKeFuJieShao2->SetText(cfg->ServiceIntroduction);
  m_textLianXiFangShiDesc->SetText(cfg->ContactDescription);
  m_textLianXiFangShi->SetText(cfg->ContactInformation);
  m_textGuanZhuDesc->SetText(cfg->FollowDescription);
}

void SVIPUI::RefreshErWeiMaAndHead() {
  const net::CSSpuerVIPConfigNotify* cfg = SVIPDataMgr::Instance().GetVIPBaseConfig();
  if (cfg == nullptr) return;
  // The QR code sits in a frame node of its own, which is shown together with the picture; the
  // head has no such node and passes null.
  LoadImg(m_callbackErWeiMaShell, m_imgErWeiMa, cfg->QRCodeResource, m_goErWeiMa);
  LoadImg(m_callbackHeadShell, m_imgHead, cfg->ServiceHeadResource, nullptr);
}

// The loader delivers only a picture that arrived; a failed or empty address leaves the image (and the node shown
// with it) hidden. A picture that arrives after the page closed, or after a newer request, is dropped.
void SVIPUI::LoadImg(ImageShellPtr& shell, engine::ui::Image* image, const std::string& path,
                     engine::Node* onLoadShow) {
  // The earlier request is released before the path is checked, so an empty path also ends a load
  // still under way.
  shell.reset();
  if (path.empty()) return;
  shell = ImageLoaderMgr::Instance().AddImagePath(
      path,
      [image, onLoadShow](const engine::SpritePtr& sprite) {
        if (onLoadShow != nullptr) onLoadShow->SetActive(true);
        image->GetNode().SetActive(true);
        image->SetSprite(sprite);
      },
      true);
  // Without a shell there is no request to attach the condition to.
  if (!shell) return;
  ImageLoaderCallbackShell* expected = shell.get();
  shell->condition = [this, expected](const ImageLoaderCallbackShell& s) { return !IsDestroyed() && &s == expected; };
}

// The time is recorded before the event goes out, because the window answers it by calling
// CheckSVIPRedPoint, which reads that record. The other way round the point would stay lit.
void SVIPUI::RefreshRed() {
  ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().MarkSeen(SVIPDataMgr::kActivityType);
  GameEvent::Get<IOfficialWelfareUI>()->RefreshSVIPRed();
}

// Copies the text as shown on the page, so it matches what the player sees even if the
// configuration has changed since.
void SVIPUI::OnClickCopyBtn() {
  ZZavLib::SaveStringToClipboard(m_textLianXiFangShi->GetText());
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_OFFICIALWELFARE_COPY_SUCCESS);
}

// The check box's own change does nothing; the button around it decides.
void SVIPUI::OnClickToggleBtn() {
  auto& save = ClientSaveData::Instance().GetSaveData<SVIPSaveData>();
  // The box still shows the state before the tap. A ticked box therefore means the entrance was
  // hidden, and this tap brings it back.
  if (m_toggleRuKou->IsOn()) {
    save.m_isBlock = 0;
    save.Store();
    m_toggleRuKou->SetIsOnWithoutNotify(false);
  } else {
    save.m_isBlock = 1;
    save.Store();
    // The block is already saved, so the event makes RefreshToggel read 1 and tick the box. Raised
    // before the save, it would leave the box empty.
    GameEvent::Get<IOfficialWelfareUI>()->RefreshToggle();
  }
  // Sent after either choice is stored, so that listeners which ask IsEntranceShown get the new
  // answer.
  GameEvent::Get<IOfficialWelfareUI>()->UpdateSVIPBtnOpenState();
}

void SVIPUI::RefreshToggel() {
  // Set without notifying, as this only copies the saved choice into the box and is not a choice
  // by the player.
  m_toggleRuKou->SetIsOnWithoutNotify(ClientSaveData::Instance().GetSaveData<SVIPSaveData>().m_isBlock == 1);
}

}  // namespace LumoGame
