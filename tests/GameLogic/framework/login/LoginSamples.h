#pragma once

// Sample answers of the login's web services: a directory of 25 worlds (roles on worlds 3 and 15), notices and a
// privacy text.

#include <string>

#include "GameComponents/json/JsonImp.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame::testing {

inline std::string SampleDirectory(bool withRoles = true) {
  static const char* kNames[] = {"Jade Peak", "Misty Vale", "Iron Gate", "Cloud Sea", "Red Cliff"};
  std::string worlds;
  for (int id = 1; id <= 25; ++id) {
    std::string state = id == 7 ? "open" : id >= 24 ? "open|run|new" : id % 4 == 0 ? "open|run|hot" : "open|run";
    std::string name = std::string(kNames[id % 5]) + " " + std::to_string(id);
    worlds += (id > 1 ? "," : "") + std::string(R"({"world_id":)") + std::to_string(id) + R"(,"world_name":")" + name +
              R"(","state":")" + state + R"(","conn_ip":"127.0.0.1","conn_port":9})";
  }
  std::string roles = withRoles ? R"({"world_id":"3","level":"27","role_name":"Lin"},
                                     {"world_id":"15","level":"8","role_name":"Mei"})"
                                : "";
  return R"({"world_list":[)" + worlds + R"(],"last_vist_worlds":["15"],"role_world_ids":[)" + roles + "]}";
}

inline const char* SampleNotices() {
  return R"({"list":[
    {"title":"Spring festival","status":"hot","url":"https://notice.example/1","descTxt":"Lanterns over Jade Peak."},
    {"title":"Update 1.2","status":"new","url":"https://notice.example/2","descTxt":"New sect trials."},
    {"title":"Maintenance","status":"HOT","url":"https://notice.example/3","descTxt":"Tuesday, two hours."}]})";
}

// The user agreement as the agreement service's plain text, which a build without a platform web view shows.
inline const char* SampleAgreement() {
  return "Play fair and keep your password to yourself.\n"
         "Your account name and your roles' progress are kept on the game's servers.\n"
         "Purchases are final once the goods are delivered.";
}

// The login system without its process-long subscriptions, so that the login's events of other tests in this
// process reach nothing of it.
inline void QuietLoginSys() {
  static bool once = [] {
    LoginSys& login = LoginSys::Instance();
    RemoveEventListener(ILoginUI_Event::OnAuthSuccess, &login, &LoginSys::OnAuthSuccess);
    RemoveEventListener(ILoginUI_Event::OnAuthFailed, &login, &LoginSys::OnAuthFailed);
    RemoveEventListener(ILoginUI_Event::OnAuthLogout, &login, &LoginSys::OnAuthLogout);
    RemoveEventListener(ILoginUI_Event::OnAccountLoginOK, &login, &LoginSys::OnActLoginOK);
    RemoveEventListener(ILoginUI_Event::OnLoadDirSuccess, &login, &LoginSys::OnLoadDir);
    return true;
  }();
  (void)once;
}

// The desktop's platform flags, as the client sets them at start: a PC build, which requires the agreement.
inline void UseDesktopPlatform() {
  QuietLoginSys();
  if (ZPlatform::Imp() == nullptr) ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  ZavPlatform::Init();
}

// Loads the sample directory into the data center and offers `offered`.
inline void LoadSampleDirectory(int32_t offered, bool withRoles = true) {
  QuietLoginSys();
  if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
  WorldDirMgr& dir = DataCenterSys::Instance().DirMgr();
  dir.ParseDirJson(SampleDirectory(withRoles));
  dir.SetSelectWorldId(offered);
}

// The development server's two worlds, the plain one and the web edition's, offering the web one.
inline void LoadWebWorldDirectory() {
  QuietLoginSys();
  if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
  WorldDirMgr& dir = DataCenterSys::Instance().DirMgr();
  dir.ParseDirJson(R"json({"world_list":[
    {"world_id":1,"world_name":"Loopback","state":"open|run|new","conn_ip":"127.0.0.1","conn_port":9},
    {"world_id":2,"world_name":"Loopback (web)","state":"open|run","conn_ip":"ws://127.0.0.1","conn_port":9}],
    "last_vist_worlds":[],"role_world_ids":[]})json");
  dir.SetSelectWorldId(2);
}

}  // namespace LumoGame::testing
