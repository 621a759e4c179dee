#pragma once

// The training room: cultivating alone for the office's price or taught by the sect's master, the running
// cultivation's bar, collecting it, the cultivations left today, the points of one cultivation and the bonus
// ratio. The dummy shows an idle or attack pose in its basic or advanced skin. And the master's teaching offer.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class MenPaiXiuLianState : int32_t { Idle = 0, Running = 1, Done = 2 };

class MenPaiXiuLianUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiXiuLianUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  static MenPaiXiuLianState State();
  // "01:05:09": hours with the days counted in, minutes and seconds.
  static std::string TimeLeftText(int64_t seconds);
  const std::string& DummySkin() const { return m_skin; }
  const std::string& DummyAnimation() const { return m_animation; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshBtnInfo();
  void RefreshXiuLianVal();
  void RefreshState();
  void RefreshTimeLeft();
  void RefreshRed();
  void RefreshAnimation();
  void OnBaseDataChange();
  void OnXiuLianDataChange();
  void OnClickSelfBtn();
  void OnClickShiFuBtn();

  engine::ui::Image* m_goLiangongfang = nullptr;
  engine::Node* m_goSelf = nullptr;
  engine::ui::Text* m_richTextSelf = nullptr;
  engine::Node* m_itemSelfRed = nullptr;
  engine::Node* m_goShifu = nullptr;
  engine::Node* m_goGet = nullptr;
  engine::Node* m_itemGetRed = nullptr;
  engine::Node* m_goProgressBar = nullptr;
  engine::ui::RectTransform* m_rectProgressBar = nullptr;
  engine::ui::Text* m_textProgressBar = nullptr;
  engine::ui::Text* m_textTimeLeft = nullptr;
  engine::ui::Text* m_textXiuLianVal = nullptr;
  engine::ui::Text* m_textXiuLianRatioVal = nullptr;
  float m_probarMaxWidth = 0;
  std::string m_skin;
  std::string m_animation;
};

class MenPaiNpcTeachUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiNpcTeachUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickTeachBtn();

  engine::ui::Image* m_imgNpcIcon = nullptr;
  engine::ui::Image* m_imgNpcOfficer = nullptr;
  engine::ui::Text* m_textNpcName = nullptr;
  engine::ui::Text* m_textNpcTitle = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_richText = nullptr;
};

}  // namespace LumoGame
