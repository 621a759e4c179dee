#pragma once

// The desktop stand-in for the phone's gallery: the PNG and JPEG pictures of the packaged asset folder, one to
// pick, uploaded to the image server as a photo head when confirmed.

#include <cstdint>
#include <string>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class RawImage;
}

namespace LumoGame {

class PlayerChooseLocalPhotoItem : public UIEventItem<PlayerChooseLocalPhotoItem> {
 public:
  static constexpr const char* kName = "PlayerChooseLocalPhotoItem";

  uint32_t Index = 0;
  std::vector<uint8_t> ImgData;
  std::string PhotoName;
  std::string Path;

  bool IsSlect() const { return m_isSelect; }
  engine::ui::RawImage* Img() const { return m_img; }
  void BindEvent(std::function<void(uint32_t)> action) { m_action.push_back(std::move(action)); }
  void SetSelect(bool select);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItem();

  bool m_isSelect = false;
  engine::ui::RawImage* m_img = nullptr;
  engine::Node* m_goSelectFlag = nullptr;
  std::vector<std::function<void(uint32_t)>> m_action;
};

class PlayerChooseLocalPhotoUI : public UIWindow {
 public:
  static constexpr const char* kName = "PlayerChooseLocalPhotoUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void OnSelect(uint32_t index);
  int32_t GetSelectIndex() const;
  const std::vector<PlayerChooseLocalPhotoItem*>& Items() const { return playerChooseLocalPhotoItems; }
  void UploadPhoto(const std::string& path);
  void OnUploadAnswer(CSMsgResult result, const std::string& text);

  // The pictures a folder offers: its own files ending in ".png" or ".jpg", in listing order.
  static std::vector<std::string> ListPictures(const std::string& folder);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void LoadPictures();
  void OnClickSure();

  std::string testPath;
  std::vector<std::string> m_fileNames;
  std::vector<PlayerChooseLocalPhotoItem*> playerChooseLocalPhotoItems;
  engine::Node* m_tfContent = nullptr;
};

}  // namespace LumoGame
