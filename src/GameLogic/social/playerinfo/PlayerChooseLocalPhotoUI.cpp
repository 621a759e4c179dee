/*
 * Lists the pictures of one folder as selectable items and uploads the chosen one as the head
 * photo. OnCreate builds the items; a click on one reports its index to the window, which keeps at
 * most one selected. Confirming sends the selected item's path through HeadPhotoUpload, and the
 * window closes once the answer is accepted.
 */
#include "GameLogic/social/playerinfo/PlayerChooseLocalPhotoUI.h"

#include <filesystem>

#include "Engine/image/Image.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/head/HeadPhotoUpload.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- PlayerChooseLocalPhotoItem ----

void PlayerChooseLocalPhotoItem::ScriptGenerator() {
  Bind(m_img, "m_rawImg");
  Bind(m_goSelectFlag, "m_goSelectFlag");
  BindClickEvent([this](PlayerChooseLocalPhotoItem&) { OnClickItem(); });
}

// Keeps the flag and its marker in step; GetSelectIndex relies on the flag alone.
void PlayerChooseLocalPhotoItem::SetSelect(bool select) {
  m_isSelect = select;
  m_goSelectFlag->SetActive(select);
}

void PlayerChooseLocalPhotoItem::OnClickItem() {
  if (m_isSelect) return;
  // Iterates over a copy, so a handler that changes m_action cannot invalidate the loop.
  auto actions = m_action;
  for (auto& action : actions) action(Index);
}

// ---- PlayerChooseLocalPhotoUI ----

void PlayerChooseLocalPhotoUI::ScriptGenerator() {
  // LoadPictures reads this folder from OnCreate, so it has to be set before.
  testPath = ReleaseUtil::GetStreamingAssetsDir();
  Bind(m_tfContent, "ContentBoard/PhotoRect/Viewport/m_tfContent");
  OnClick("ContentBoard/BgRect/ImageTitle/m_btnClose", &PlayerChooseLocalPhotoUI::Close);
  OnClick("ContentBoard/Buttom/m_btnCancel", &PlayerChooseLocalPhotoUI::Close);
  OnClick("ContentBoard/Buttom/m_btnSure", &PlayerChooseLocalPhotoUI::OnClickSure);
}

void PlayerChooseLocalPhotoUI::OnCreate() { LoadPictures(); }

// Not recursive, and the endings are case-sensitive: "a.png" is listed, "a.PNG" is not. The
// error_code overloads make a missing or unreadable folder end the list instead of throwing.
std::vector<std::string> PlayerChooseLocalPhotoUI::ListPictures(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return paths;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string path = it->path().generic_string();
    if (path.ends_with(".png") || path.ends_with(".jpg")) paths.push_back(path);
  }
  return paths;
}

void PlayerChooseLocalPhotoUI::LoadPictures() {
  m_fileNames = ListPictures(testPath);
  for (size_t i = 0; i < m_fileNames.size(); ++i) {
    const std::string name = ImageLoaderMgr::GetFileNameByPath(m_fileNames[i]);
    std::optional<std::vector<uint8_t>> bytes = ZResources::LoadStreamAsset(name);
    // Stops instead of skipping, which keeps item positions equal to those in m_fileNames. If the
    // second of three files cannot be read, one item is shown.
    if (!bytes || bytes->empty()) break;
    auto decoded = engine::DecodeImage(*bytes, name);
    auto* item = CreateWidgetByType<PlayerChooseLocalPhotoItem>(&m_tfContent->GetTransform(), true);
    if (item == nullptr) break;
    // A picture that fails to decode still gets an item, just without a texture.
    if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded)) item->Img()->SetTexture(*texture);
    item->Index = static_cast<uint32_t>(i);
    item->BindEvent([this](uint32_t index) { OnSelect(index); });
    item->SetSelect(false);
    // The bytes are moved away here, so decoding has to come earlier.
    item->ImgData = std::move(*bytes);
    item->PhotoName = name;
    item->Path = m_fileNames[i];
    playerChooseLocalPhotoItems.push_back(item);
  }
}

void PlayerChooseLocalPhotoUI::OnSelect(uint32_t index) {
  for (size_t i = 0; i < playerChooseLocalPhotoItems.size(); ++i) playerChooseLocalPhotoItems[i]->SetSelect(i == index);
}

// Returns -1 when nothing is selected, and OnClickSure then does nothing.
int32_t PlayerChooseLocalPhotoUI::GetSelectIndex() const {
  for (size_t i = 0; i < playerChooseLocalPhotoItems.size(); ++i) {
    if (playerChooseLocalPhotoItems[i]->IsSlect()) return static_cast<int32_t>(i);
  }
  return -1;
}

void PlayerChooseLocalPhotoUI::OnClickSure() {
  const int32_t index = GetSelectIndex();
  if (index < 0) return;
  UploadPhoto(playerChooseLocalPhotoItems[static_cast<size_t>(index)]->Path);
}

// Reads the file again from its path; a failed read shows a tip and leaves the window open.
void PlayerChooseLocalPhotoUI::UploadPhoto(const std::string& path) {
  if (path.empty()) return;
  std::optional<std::vector<uint8_t>> bytes = HeadPhotoUpload::ReadPicture(path);
  if (!bytes) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_LOAD_IMAGE_FAILED_TIP);
    return;
  }
  HeadPhotoUpload::Post(path, *bytes, {this, &PlayerChooseLocalPhotoUI::OnUploadAnswer});
}

// Any answer other than Accepted keeps the window open, so another picture can be chosen.
void PlayerChooseLocalPhotoUI::OnUploadAnswer(CSMsgResult result, const std::string& text) {
  if (HeadPhotoUpload::ParseUploadRespone(result, text) == HeadPhotoUpload::Answer::Accepted) Close();
}

}  // namespace LumoGame
