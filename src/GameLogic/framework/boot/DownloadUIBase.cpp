/*
 * Puts web pictures into UI images and gives a download screen its common parts. SetAsyncImage
 * answers from remembered sprites when the address's hash is known; otherwise it starts a Download
 * task, which decodes the reply, sets the image and hands the sprite to Remember. DownloadUIBase
 * is separate: BindDownloadUI has to run first, because ShowText and ShowCtrlBtn skip parts that
 * are not bound.
 */
#include "GameLogic/framework/boot/DownloadUIBase.h"

#include "Engine/image/Image.h"
#include "Engine/scene/Node.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/ReleaseConfirmBehaviour.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameNative/transport/WWWEx.h"
#include "Support/Format.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {
constexpr float kPictureTimeout = 30;
}

void AsyncImageDownloadBehaviour::Init() {
  // SetAsyncImage calls this every time, so the flag keeps later calls from emptying the
  // remembered pictures.
  if (hasInit) return;
  hasInit = true;
  _pics = {};
  spriteCnt = 0;
  code2PicID.clear();
}

int32_t AsyncImageDownloadBehaviour::HashCode(const std::string& url) {
  // A string hash over UTF-16 units, so that equal addresses always share a key.
  uint32_t hash = 5381;
  // Unsigned arithmetic wraps on overflow, so long addresses are fine. For "a" (97): 5381 * 33 =
  // 177573, and 177573 ^ 97 = 177604.
  for (char16_t unit : lumo::utf8::ToUtf16(url)) hash = hash * 33 ^ unit;
  return static_cast<int32_t>(hash);
}

void AsyncImageDownloadBehaviour::SetAsyncImage(const std::string& url, engine::ui::Image* image) {
  Init();
  if (url.empty()) return;
  int32_t key = HashCode(url);
  // A known address ends here even with a null image; nothing is fetched again.
  if (auto found = code2PicID.find(key); found != code2PicID.end()) {
    if (image) {
      image->SetSprite(_pics[found->second]);
      image->GetNode().SetActive(true);
    }
    return;
  }
  // Pictures come only from the web: an address of another kind would read local files.
  if (!ReleaseUtil::IsOpenableUrl(url) || url.starts_with("market:")) return;
  GetNode().GetOrAddComponent<engine::TaskHost>().StartTask("Download",
                                                            Download(url, lumo::Ref<engine::ui::Image>(image)));
}

engine::Task AsyncImageDownloadBehaviour::Download(std::string url, lumo::Ref<engine::ui::Image> image) {
  auto www = WWWEx::Init(kPictureTimeout, 1);
  co_await www->Request(url, std::nullopt);
  // The image is tested after the wait because it may be gone by then. A failed request or decode
  // leaves the image and the remembered pictures as they were.
  if (!image || !www->result || !www->result->error.empty()) co_return;
  const std::string& body = www->result->text;
  auto decoded = engine::DecodeImage({reinterpret_cast<const uint8_t*>(body.data()), body.size()}, url);
  auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded);
  if (!texture || !*texture) co_return;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = url;
  sprite->texture = *texture;
  sprite->region = {0, 0, (*texture)->Width(), (*texture)->Height()};
  sprite->pivot = {0, 0};
  image->SetSprite(sprite);
  Remember(HashCode(url), sprite);
  image->GetNode().SetActive(true);
}

void AsyncImageDownloadBehaviour::Remember(int32_t key, engine::SpritePtr sprite) {
  // spriteCnt is the next slot to write. With five slots it runs 0 to 4; the sixth picture finds 5
  // and goes back to slot 0.
  if (spriteCnt > _maxCount - 1) spriteCnt = 0;
  // Forgets the address that held this slot before; otherwise it would show the new picture as its
  // own.
  std::erase_if(code2PicID, [&](const auto& item) { return item.first != key && item.second == spriteCnt; });
  code2PicID[key] = spriteCnt;
  _pics[spriteCnt] = std::move(sprite);
  ++spriteCnt;
}

void DownloadUIBase::BindDownloadUI() {
  engine::Node& root = GetNode();
  m_title = lumo::Ref<engine::ui::Text>(FindText(root, "m_textTitle"));
  m_process = lumo::Ref<engine::Node>(root.Find("m_goProcess"));
  if (engine::Node* confirm = root.Find("ConfirmUI"))
    m_confirmUI = lumo::Ref<ReleaseConfirmBehaviour>(&confirm->GetOrAddComponent<ReleaseConfirmBehaviour>());
  m_btn = lumo::Ref<engine::Node>(root.Find("m_btnCtrl"));
  m_btnText = lumo::Ref<engine::ui::Text>(FindText(root, "m_btnCtrl/m_textLabel"));
  if (m_btn) {
    // One listener is enough: OnCtrlBtnClick looks up the current action at each click, so
    // ShowCtrlBtn can change it freely.
    if (auto* button = m_btn->GetComponent<engine::ui::Button>())
      button->OnClick().AddListener(lumo::Callback<void()>(this, [this] { OnCtrlBtnClick(); }));
  }
}

void DownloadUIBase::ShowText(const std::string& text) {
  if (!m_confirmUI) return;
  if (text.empty()) {
    m_confirmUI->GetNode().SetActive(false);
  } else {
    m_confirmUI->ShowConfirm(text, false, nullptr, nullptr);
  }
}

void DownloadUIBase::ShowCtrlBtn(const std::string& labelText, std::function<void()> onBtnClick) {
  if (m_btnText) m_btnText->SetText(labelText);
  m_ctrlBtnOnClick = std::move(onBtnClick);
  if (m_btn) m_btn->SetActive(true);
}

void DownloadUIBase::OnCtrlBtnClick() {
  // Runs a copy, since the action may itself call ShowCtrlBtn and replace the stored function
  // while it is still executing.
  if (auto action = m_ctrlBtnOnClick) action();
}

std::string DownloadUIBase::GetDataSizeDisp(int64_t size) {
  // Counts 1024 * 1024 bytes to the M: 1572864 gives "1.500M".
  return lumo::Format("{0:F3}M", static_cast<double>(size) / 1024.0 / 1024.0);
}

}  // namespace LumoGame
