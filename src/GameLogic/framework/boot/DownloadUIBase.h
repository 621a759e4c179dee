#pragma once

// The boot's small download helpers: a picture fetched from the web into a UI image with a five-picture memory,
// and the base of a download screen (a message box, a control button and the size text).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/tasks/Task.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"

namespace engine::ui {
class Image;
class Text;
class Button;
}  // namespace engine::ui

namespace LumoGame {

class ReleaseConfirmBehaviour;

class AsyncImageDownloadBehaviour : public BBehaviourSingleton<AsyncImageDownloadBehaviour> {
 public:
  static constexpr int _maxCount = 5;

  void Init();
  // Shows the picture of a web address in the image; a recent address shows at once from memory.
  void SetAsyncImage(const std::string& url, engine::ui::Image* image);
  // The 32-bit hash code by which pictures are remembered.
  static int32_t HashCode(const std::string& url);

 private:
  engine::Task Download(std::string url, lumo::Ref<engine::ui::Image> image);
  void Remember(int32_t key, engine::SpritePtr sprite);

  std::array<engine::SpritePtr, _maxCount> _pics;
  std::map<int32_t, int32_t> code2PicID;
  static inline int32_t spriteCnt = 0;
  bool hasInit = false;
};

class DownloadUIBase : public engine::Component {
 public:
  void ShowText(const std::string& text);
  void ShowCtrlBtn(const std::string& labelText, std::function<void()> onBtnClick);
  void OnCtrlBtnClick();
  static std::string GetDataSizeDisp(int64_t size);

 protected:
  // Binds the screen's parts by their paths under this node.
  void BindDownloadUI();

  lumo::Ref<engine::ui::Text> m_title;
  lumo::Ref<engine::Node> m_process;
  lumo::Ref<ReleaseConfirmBehaviour> m_confirmUI;
  lumo::Ref<engine::Node> m_btn;
  lumo::Ref<engine::ui::Text> m_btnText;
  std::function<void()> m_ctrlBtnOnClick;
};

}  // namespace LumoGame
