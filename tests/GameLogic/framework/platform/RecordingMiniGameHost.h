#pragma once

// A scripted mini-game host: it answers as the test set it up, keeps the callbacks it is given so that the test
// can play the host's side (a tap on its user-info button, an authorisation answer), and records every call of
// the native buttons, touch subscriptions and user information as one line ("CreateGameClubButton 0.5 0.25").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/platform/MiniGameLib.h"
#include "Support/Format.h"

namespace LumoGame::testing {

class RecordingMiniGameHost : public IMiniGameLib {
 public:
  bool IsMiniGame() override { return true; }

  // The host's storage, where the mini-game keeps its save data.
  void SetStorageSync(const std::string& key, const std::string& data) override { texts[key] = data; }
  std::string GetStorageSync(const std::string& key) override { return texts.contains(key) ? texts[key] : ""; }
  void SetIntStorageSync(const std::string& key, int32_t data) override { numbers[key] = data; }
  int32_t GetIntStorageSync(const std::string& key) override { return numbers.contains(key) ? numbers[key] : 0; }

  MiniGameRect GetWXMenuButtonBoundingClientRect(MiniGameRect rect) override {
    calls.push_back(lumo::Format("GetWXMenuButtonBoundingClientRect {0} {1}", rect.top, rect.bottom));
    return menuButton;
  }
  void AuthorizeUserInfo(MiniGameAuthorizeCallback cb) override {
    calls.push_back("AuthorizeUserInfo");
    authorize = std::move(cb);
  }
  void GetUserInfo(MiniGameUserInfoCallback cb) override {
    calls.push_back("GetUserInfo");
    userInfo = std::move(cb);
  }
  void CreateUserInfoButton(MiniGameTapCallback onTap, int left, int top, int width, int height,
                            const std::string& lang, bool withCredentials) override {
    calls.push_back(lumo::Format("CreateUserInfoButton {0} {1} {2} {3} {4} {5}", left, top, width, height, lang,
                                 withCredentials ? 1 : 0));
    userInfoTap = std::move(onTap);
  }
  void ShowUserInfoButton() override { calls.push_back("ShowUserInfoButton"); }
  void HideUserInfoButton() override { calls.push_back("HideUserInfoButton"); }
  void CreateGameClubButton(float ratioX, float ratioY) override {
    calls.push_back(lumo::Format("CreateGameClubButton {0:F3} {1:F3}", ratioX, ratioY));
  }
  void HideGameClubButton() override { calls.push_back("HideGameClubButton"); }
  void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                     const std::string& query, bool toCurrentGroup) override {
    calls.push_back(
        lumo::Format("ShareToWXList {0} {1} {2} {3} {4}", title, imageUrl, imageUrlId, query, toCurrentGroup ? 1 : 0));
  }
  void OnTouchSubscribe(MiniGameTouchCallback cb) override {
    calls.push_back("OnTouchSubscribe");
    touches.push_back(std::move(cb));
  }
  void OffTouchSubscribe(MiniGameTouchCallback cb) override {
    calls.push_back("OffTouchSubscribe");
    std::erase(touches, cb);
  }

  // The calls whose line starts with `name`.
  std::vector<std::string> Calls(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
      if (call.starts_with(name)) found.push_back(call);
    }
    return found;
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, int32_t> numbers;
  MiniGameRect menuButton;
  std::vector<std::string> calls;
  MiniGameAuthorizeCallback authorize;
  MiniGameUserInfoCallback userInfo;
  MiniGameTapCallback userInfoTap;
  std::vector<MiniGameTouchCallback> touches;
};

// Installs a recording host behind the facade for the life of the object; the desktop's absent host after.
class ScopedMiniGameHost {
 public:
  ScopedMiniGameHost() : host(std::make_shared<RecordingMiniGameHost>()) { MiniGameLib::RegistImp(host); }
  ~ScopedMiniGameHost() { MiniGameLib::RegistImp(nullptr); }
  ScopedMiniGameHost(const ScopedMiniGameHost&) = delete;
  ScopedMiniGameHost& operator=(const ScopedMiniGameHost&) = delete;
  RecordingMiniGameHost* operator->() const { return host.get(); }

  std::shared_ptr<RecordingMiniGameHost> host;
};

}  // namespace LumoGame::testing
