#pragma once

// The VIP customer-service page of the official-welfare window: the pushed texts, the contact with its copy
// button, the QR code and the agent's head (downloaded, shown only once they arrive) and the check box that hides
// the page's home-screen entrance. Opening the page marks it seen for the day.

#include <string>

#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class SVIPUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SVIPUI";

  void OnClickCopyBtn();
  void OnClickToggleBtn();
  bool IsToggleOn() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateSVIPBaseConfig();
  void RefreshToggel();
  void RefreshErWeiMaAndHead();
  void RefreshContent();
  void RefreshRed();
  void LoadImg(ImageShellPtr& shell, engine::ui::Image* image, const std::string& path, engine::Node* onLoadShow);

  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textKeFuJieShao1 = nullptr;
  engine::ui::Text* m_textKeFuJieShao2 = nullptr;
  engine::Node* m_goErWeiMa = nullptr;
  engine::ui::Image* m_imgErWeiMa = nullptr;
  engine::ui::Text* m_textGuanZhuDesc = nullptr;
  engine::ui::Text* m_textLianXiFangShiDesc = nullptr;
  engine::ui::Text* m_textLianXiFangShi = nullptr;
  engine::ui::Image* m_imgHead = nullptr;
  engine::ui::Toggle* m_toggleRuKou = nullptr;
  ImageShellPtr m_callbackErWeiMaShell;
  ImageShellPtr m_callbackHeadShell;
};

}  // namespace LumoGame
