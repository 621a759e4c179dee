/*
 * Fetches the server directory over HTTP and turns its JSON into worlds, areas, roles and
 * gray-release data. `LoadDir` resets the state and shows the wait, `StartLoadDir` sends the
 * request, and `OnDirLoad` parses the reply, after which either `HandleDirLoad` picks a world and
 * tells the login UI or `ShowFailure` offers a retry. `m_listWorld` owns the worlds; the areas and
 * the lookup methods hand out plain pointers into it, which stay valid only until the next
 * successful parse.
 */
#include "GameLogic/framework/session/WorldDirMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

using nlohmann::json;
using ResDef::TextDefine;

namespace {

// A missing key and a value of another type both read as an empty string, so a caller cannot tell
// them from a field that was sent empty.
std::string Str(const json& j, const char* key) {
  auto found = j.find(key);
  return found != j.end() && found->is_string() ? found->get<std::string>() : "";
}

// Accepts JSON numbers only: a number written as a string, such as "12", gives 0. Fields sent in
// that form go through `Str` and `Decimal` instead.
int64_t Int(const json& j, const char* key) {
  auto found = j.find(key);
  return found != j.end() && found->is_number() ? found->get<int64_t>() : 0;
}

// Reads the leading digits and ignores what follows: "12a" gives 12, and text without leading
// digits gives 0.
int32_t Decimal(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

// Only web addresses leave the directory: a gray release may point the client at content or a program, and
// anything else (a file path, a script) must never be opened.
std::string WebAddress(const std::string& address) {
  if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) {
    return address;
  }
  if (!address.empty()) ZLogger::Warning("directory address ignored: not a web address");
  return "";
}

std::unique_ptr<WorldInfo> ReadWorld(const json& e) {
  auto world = std::make_unique<WorldInfo>();
  world->id = world->world_id = static_cast<int32_t>(Int(e, "world_id"));
  world->name = Str(e, "world_name");
  world->state = WorldState::Parse(Str(e, "state"));
  world->host = Str(e, "conn_ip");
  world->port = static_cast<int32_t>(Int(e, "conn_port"));
  world->enter_svr_notice = Str(e, "enter_svr_notice");
  world->uin_open_time = static_cast<uint32_t>(Int(e, "uin_open_time"));
  world->ispingshen = static_cast<uint32_t>(Int(e, "ispingshen"));
  return world;
}

// The update type decides which fields are read: the program's size and address only for
// UPDATE_PROGRAME, the error text for that type and UPDATE_ERROR. For other types these fields
// keep their defaults.
AssetVerInfo ReadGrayVersion(const json& g) {
  AssetVerInfo info;
  info.m_name = Str(g, "name");
  info.m_assetUrl = WebAddress(Str(g, "asseturl"));
  info.m_version = Str(g, "version");
  info.m_updateType = static_cast<AssetUpdateType>(Int(g, "update"));
  if (info.m_updateType == AssetUpdateType::UPDATE_PROGRAME) {
    info.m_err = Str(g, "err");
    info.m_progSize = static_cast<int32_t>(Int(g, "prog_size"));
    info.m_progUrl = WebAddress(Str(g, "prog_url"));
  } else if (info.m_updateType == AssetUpdateType::UPDATE_ERROR) {
    info.m_err = Str(g, "err");
  }
  return info;
}

// A later entry of the same world replaces an earlier one only with a higher level; nameless entries are skipped.
std::map<int32_t, AccoundLoginInfo> ReadRoles(const json& roles) {
  std::map<int32_t, AccoundLoginInfo> result;
  if (!roles.is_array()) return result;
  for (const json& e : roles) {
    if (!e.is_object()) continue;
    AccoundLoginInfo info{Decimal(Str(e, "world_id")), Decimal(Str(e, "level")), Str(e, "role_name")};
    if (info.m_playerName.empty()) continue;
    // `emplace` leaves an existing entry untouched, so the level comparison alone decides a
    // replacement. Levels 10, 30 and 20 for one world leave the entry of level 30; on equal levels
    // the first stays.
    auto [at, added] = result.emplace(info.m_worldID, info);
    if (!added && info.m_playerLevel > at->second.m_playerLevel) at->second = info;
  }
  return result;
}

// Orders running worlds first, then new ones, then by rising id. With 1 running, 2 new but
// stopped, and 3 running and new, the order is 3, 1, 2. `GetFirstNewWorldId` depends on this
// order.
bool RunThenNewThenId(const std::unique_ptr<WorldInfo>& a, const std::unique_ptr<WorldInfo>& b) {
  if (a->Has(WorldState::Run) != b->Has(WorldState::Run)) return a->Has(WorldState::Run);
  if (a->Has(WorldState::New) != b->Has(WorldState::New)) return a->Has(WorldState::New);
  return a->id < b->id;
}

// The uin the analytics steps report; 0 before authentication.
uint32_t AccountUin() {
  const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  return account ? account->uin : 0;
}

}  // namespace

int32_t WorldState::Parse(const std::string& text) {
  int32_t state = 0;
  size_t begin = 0;
  // The bound includes `text.size()` so that an empty text or one ending in "|" yields a last,
  // empty part, which sets no bit; the missing separator then ends the loop. Parts must match
  // exactly: "Open" or " open" sets nothing.
  while (begin <= text.size()) {
    size_t end = text.find('|', begin);
    std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (part == "open") state |= Open;
    if (part == "run") state |= Run;
    if (part == "new") state |= New;
    if (part == "hot") state |= Hot;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return state;
}

// The first matching check wins, so the order is the priority. A world that is open, running, new
// and hot (0x1E) is labelled new, and one that cannot be reached from here is labelled so whatever
// its state bits say.
std::string WorldInfo::StateText() const {
  auto& texts = TextConfigMgr::Instance();
  if (IsOutOfReachHere()) return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_WEB_ONLY);
  if (!Has(WorldState::Open)) return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_NOT_OPEN);
  if (!Has(WorldState::Run)) return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_MAINTENANCE);
  if (Has(WorldState::New)) return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_NEW);
  if (Has(WorldState::Hot)) return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_HOT);
  return texts.GetText(TextDefine::ID_LABEL_SVR_STATE_NORMAL);
}

// The choice differs from `StateText`: the dl_img_zt002 icon needs both bits missing. A world with
// only `Open` (0x2) has the maintenance text but the icon dl_img_zt001.
std::string WorldInfo::StateIconName() const {
  if (IsOutOfReachHere()) return "dl_img_zt002";
  if (!Has(WorldState::Open) && !Has(WorldState::Run)) return "dl_img_zt002";
  return Has(WorldState::Hot) ? "dl_img_zt003" : "dl_img_zt001";
}

// Entry needs both `Open` and `Run`: state 0x2 gives the maintenance tip, 0x4 the not-open tip.
// The tip is cleared first so that a caller reusing its string finds no old text after a success.
bool WorldInfo::CanEnter(std::string& tips) const {
  tips.clear();
  if (Has(WorldState::Open) && Has(WorldState::Run)) return true;
  tips = TextConfigMgr::Instance().GetText(Has(WorldState::Open) ? TextDefine::ID_TIPS_SVR_STATE_MAINTENANCE
                                                                 : TextDefine::ID_TIPS_SVR_STATE_NOT_OPEN);
  return false;
}

bool WorldInfo::IsWebGLPingShen() const { return ispingshen == 1 && ZPlatform::IsWebGLPlatform(); }

bool WorldInfo::IsNotCanShowShop() const { return IsWebGLPingShen() && MiniGameLib::IsIosPlatform(); }

bool WorldInfo::IsOutOfReachHere() const {
  return !ZPlatform::IsWebGLMode() && (host.starts_with("ws://") || host.starts_with("wss://"));
}

bool ServerAreaData::IsWorldInArea(int32_t worldId) const {
  return std::any_of(m_listServer.begin(), m_listServer.end(), [&](const WorldInfo* w) { return w->id == worldId; });
}

// Going back to INIT is what lets `StartLoadDir` pass its guard when a directory is already
// loaded. The wish to reselect is stored because it is used only once the reply has been parsed.
void WorldDirMgr::LoadDir(bool refreshSelect) {
  m_eDirState = DirState::INIT;
  m_needRefreshSelect = refreshSelect;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kDirWaitId);
  StartLoadDir();
}

// Without an authenticated account neither `uin` nor `loginkey` is added, so the request names no
// account. The package, version and region parameters are likewise added only where their
// condition holds.
std::string WorldDirMgr::DirRequestUrl() const {
  HttpRequestUrl url(PlatformConfigMgr::Instance().DirUrlPath().value_or(""));
  url.AddParam("channelname", PlatformConfigMgr::Instance().DirChannelName());
  if (const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount()) {
    url.AddParam("uin", std::to_string(account->uin));
  }
  if (ZZavLib::IsSDKVersion()) {
    url.AddParam("pid", std::to_string(ZZavLib::GetPackageID()));
    url.AddParam("statics_name", ZZavLib::GetStatisticsName());
  }
  url.AddParam("IOS", ZavPlatform::IsIosPlatform() ? "1" : "0");
  url.AddParam("isSmallPkg", ZPlatform::IsSmallPkg() ? "1" : "0");
  if (ZavPlatform::IsUseAssetBundle()) {
    url.AddParam("ver", BaseConfigInfo::Version());
    url.AddParam("haveHotNativeLib", ZZavLib::HaveHotNativeLib() ? "1" : "0");
  }
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW) url.AddParam("isTarvo", BaseConfigInfo::IsTarvo ? "1" : "0");
  // The directory tells an account's roles only to that account's login: the key the authentication gave goes
  // with its uin, after the parameters every directory reads.
  if (const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount()) {
    url.AddParam("loginkey", account->loginkey);
  }
  return url.UrlFullPath();
}

void WorldDirMgr::StartLoadDir() {
  ZZavLib::DealMessage(34, "");
  ZEventLogReport::StartGetServerList(AccountUin());
  // Only INIT and FAILED go on to send a request. The two reports above come before this check, so
  // they also go out for a call that stops here.
  if (m_eDirState == DirState::LOADING || m_eDirState == DirState::LOADED) {
    return;
  }
  m_eDirState = DirState::LOADING;
  ZHttpRequest::Request(DirRequestUrl(), {this, &WorldDirMgr::OnDirLoad}, 10, true);
}

// The state is set before the follow-up call in the failure and parse branches, so that listeners
// reading `State()` see the outcome. The retry depends on it too: `StartLoadDir` would return at
// once if the state were still LOADING.
void WorldDirMgr::OnDirLoad(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) {
    m_eDirState = DirState::FAILED;
    ShowFailure();
  } else if (text.empty()) {
    if (m_eDirState != DirState::FAILED) HandleDirLoad();
  } else if (ParseDirJson(text)) {
    m_eDirState = DirState::LOADED;
    HandleDirLoad();
  } else {
    m_eDirState = DirState::FAILED;
    ShowFailure();
  }
}

void WorldDirMgr::ShowFailure() {
  ZLogger::Warning("load server directory failed");
  using ResDef::TextDefine;
  NotEnoughConfirmParam param;
  param.m_title = G::R(TextDefine::ID_TITLE_DIR_FAILED);
  param.m_content = G::R(TextDefine::ID_LABEL_DIR_FAILED);
  param.BtnText = G::R(TextDefine::ID_BTN_DIR_FAILED);
  // The retry calls `StartLoadDir` and not `LoadDir`, so the reselect wish of the failed load
  // stays in force. The manager is looked up when the button is pressed, so the callback holds no
  // pointer to it.
  param.m_confirmCallback = [] { DataCenterSys::Instance().DirMgr().StartLoadDir(); };
  GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(param);
}

bool WorldDirMgr::ParseDirJson(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next check.
  json j = json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("world_list")) return false;
  const json& worlds = j["world_list"];
  if (!worlds.is_array()) {
    ZLogger::Warning("parese world list failed");
    return false;
  }
  // Everything that can reject the reply is checked above this line, so a bad reply leaves the
  // previous directory whole. From here the old worlds are destroyed, and with them the targets of
  // pointers handed out earlier.
  m_listWorld.clear();
  for (const json& e : worlds) {
    if (e.is_object()) m_listWorld.push_back(ReadWorld(e));
  }
  std::stable_sort(m_listWorld.begin(), m_listWorld.end(), RunThenNewThenId);
  // An absent "test_flag" leaves the flag as it was, and absent "role_world_ids" likewise keeps
  // the roles read before. The last visits and the gray worlds are emptied with each parse.
  if (j.contains("test_flag")) IsWhiteFlag = Int(j, "test_flag") == 1;
  LastVisitWorldIdList.clear();
  if (j.contains("last_vist_worlds") && j["last_vist_worlds"].is_array()) {
    for (const json& id : j["last_vist_worlds"]) {
      // Last-visited ids arrive as strings while gray world ids arrive as integers; entries of
      // another type are skipped in both lists.
      if (id.is_string()) LastVisitWorldIdList.push_back(Decimal(id.get<std::string>()));
    }
  }
  if (j.contains("role_world_ids")) m_dicLoginInfo = ReadRoles(j["role_world_ids"]);
  m_listGrayWorld.clear();
  if (j.contains("gray_world") && j["gray_world"].is_array()) {
    for (const json& id : j["gray_world"]) {
      if (id.is_number_integer()) m_listGrayWorld.push_back(id.get<int32_t>());
    }
  }
  m_grayVerInfo.m_updateType = AssetUpdateType::UPDATE_NONE;
  if (j.contains("gray_update") && j["gray_update"].is_object()) {
    m_grayVerInfo = ReadGrayVersion(j["gray_update"]);
    // "ban_enter_other" sits at the top level of the reply, beside "gray_update" and not inside
    // it, yet it is read only when that object is present.
    m_grayBanEnterOtherWorld = Int(j, "ban_enter_other") == 1;
  }
  // The areas point at the worlds just replaced, so they must be rebuilt after each change of
  // `m_listWorld`. Running after the sort gives each area's worlds the sorted order.
  BuildAreas();
  return true;
}

void WorldDirMgr::BuildAreas() {
  m_dicSvrArea.clear();
  int32_t span = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::SelectSvrGroupSpan));
  for (const auto& world : m_listWorld) {
    // Areas count from 1. With a span of 10, ids 1 to 10 fall in area 1 and id 11 gives (11 - 1) /
    // 10 + 1 = 2. World 0 goes to area 1, and so do all worlds when the span is 0, which would
    // otherwise divide by zero.
    int32_t area = (world->id == 0 || span == 0) ? 1 : (world->id - 1) / span + 1;
    m_dicSvrArea.try_emplace(area, area).first->second.AddOneServer(world.get());
  }
}

// With roles, the saved last login comes first, or, when that is -1, the latest visit that has a
// role; without roles, the choice is `GetFirstNewWorldId`. `SetSelectWorldId` does not move to an
// id missing from the list, so a later choice replaces an earlier one only if its world exists.
void WorldDirMgr::RefreshSelect() {
  SetSelectWorldId(0);
  if (!m_dicLoginInfo.empty()) {
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    SetSelectWorldId(save.m_lastLoginSvrId != -1 ? save.m_lastLoginSvrId : GetLastVisitWorldId());
    // A pending switch overrides the saved login once: it is set back to -1 and saved so that the
    // next load does not switch again.
    if (MiniGameLib::IsMiniGame() && save.m_switchLoginSvrId > 0) {
      SetSelectWorldId(save.m_switchLoginSvrId);
      save.m_switchLoginSvrId = -1;
      save.Save();
    }
    // Reached when the selected id is not in the list, for example because the saved world has
    // left the directory.
    if (GetWorldInfo(m_selectWorldID) == nullptr && GetFirstNewWorldId() != -1) {
      SetSelectWorldId(GetFirstNewWorldId());
    }
  } else if (GetFirstNewWorldId() != -1) {
    SetSelectWorldId(GetFirstNewWorldId());
  }
  // Later replies then leave the player's choice alone until `LoadDir(true)` asks for a new one.
  m_needRefreshSelect = false;
}

// The selection is settled before the login UI is told, so its handlers read the final world. The
// wait is closed with the same id that `LoadDir` opened it with.
void WorldDirMgr::HandleDirLoad() {
  if (m_needRefreshSelect) RefreshSelect();
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kDirWaitId);
  if (auto* login = GameEvent::Get<ILoginUI>()) {
    login->OnLoadDirResult(CSMsgResult::NoError);
    login->OnLoadDirSuccess();
  }
  ZZavLib::DealMessage(35, "");
  ZEventLogReport::EndGetServerList(AccountUin());
}

// Setting the current id again returns early and raises no event. An id that is not in the list
// leaves the selection where it was.
void WorldDirMgr::SetSelectWorldId(int32_t value) {
  if (value == m_selectWorldID) return;
  if (GetWorldInfo(value) != nullptr) m_selectWorldID = value;
  ZEventLogReport::EndSelectServer(AccountUin());
  if (auto* login = GameEvent::Get<ILoginUI>()) login->OnCurrDirChanged();
}

void WorldDirMgr::SetLoginWorldId(int32_t value) {
  // Refusing unknown ids here is what allows the name to be read below without another null check.
  if (value == m_loginWorld || GetWorldInfo(value) == nullptr) return;
  m_loginWorld = value;
  ZZavLib::DealMessage(1, std::to_string(value));
  ZZavLib::DealMessage(2, GetWorldInfo(value)->name);
}

const WorldInfo* WorldDirMgr::GetWorldInfo(int32_t worldId) const {
  for (const auto& world : m_listWorld) {
    if (world->id == worldId) return world.get();
  }
  return nullptr;
}

const AccoundLoginInfo* WorldDirMgr::GetAccoundSvrLoginInfo(int32_t worldId) const {
  auto found = m_dicLoginInfo.find(worldId);
  return found == m_dicLoginInfo.end() ? nullptr : &found->second;
}

// Gives -1 only for an empty list. Because the list is sorted, a new world that runs is found
// before a new one that does not. With no new world the last entry is taken: for running worlds 1,
// 2 and 3 that is 3.
int32_t WorldDirMgr::GetFirstNewWorldId() const {
  if (m_listWorld.empty()) return -1;
  for (const auto& world : m_listWorld) {
    if (world->Has(WorldState::New)) return world->id;
  }
  return m_listWorld.back()->id;
}

// Visits to worlds where the account has no role are passed over: visits 7, 3 with a role only in
// 3 give 3.
int32_t WorldDirMgr::GetLastVisitWorldId() const {
  for (int32_t id : LastVisitWorldIdList) {
    if (const auto* info = GetAccoundSvrLoginInfo(id)) return info->m_worldID;
  }
  return -1;
}

// A new world beats one that is not, and among equals the higher id wins, so the list's order does
// not matter. For 4 (new), 9 and 6 (new) the result is 6.
const WorldInfo* WorldDirMgr::GetLastOpenWorldInfo() const {
  const WorldInfo* best = nullptr;
  bool bestNew = false;
  for (const auto& world : m_listWorld) {
    bool isNew = world->Has(WorldState::New);
    if (!best || (isNew && !bestNew) || (isNew == bestNew && world->id > best->id)) {
      best = world.get();
      bestNew = isNew;
    }
  }
  return best;
}

// Negative means `a` is shown first: new worlds lead, then higher ids, so ids fall here while they
// rise in the stored list.
int32_t WorldDirMgr::ServerDisplaySortAlgorithm(const WorldInfo& a, const WorldInfo& b) {
  if (a.Has(WorldState::New) != b.Has(WorldState::New)) return a.Has(WorldState::New) ? -1 : 1;
  return a.id == b.id ? 0 : (a.id > b.id ? -1 : 1);
}

namespace {
std::vector<const WorldInfo*> DisplayOrder(std::vector<const WorldInfo*> worlds) {
  std::stable_sort(worlds.begin(), worlds.end(), [](const WorldInfo* a, const WorldInfo* b) {
    // `stable_sort` needs a strict "comes before", so only a negative result counts; equal worlds
    // must compare false both ways.
    return WorldDirMgr::ServerDisplaySortAlgorithm(*a, *b) < 0;
  });
  return worlds;
}
}  // namespace

std::vector<const WorldInfo*> WorldDirMgr::GetAllHaveRoleDataSvrInfo() const {
  std::vector<const WorldInfo*> worlds;
  for (const auto& world : m_listWorld) {
    if (m_dicLoginInfo.contains(world->id)) worlds.push_back(world.get());
  }
  return DisplayOrder(std::move(worlds));
}

std::vector<const WorldInfo*> WorldDirMgr::GetAllRecommendSvrInfo() const {
  std::vector<const WorldInfo*> worlds;
  for (const auto& world : m_listWorld) {
    if (world->Has(WorldState::New)) worlds.push_back(world.get());
  }
  return DisplayOrder(std::move(worlds));
}

std::vector<const ServerAreaData*> WorldDirMgr::GetServerAreaList() const {
  std::vector<const ServerAreaData*> areas;
  // Areas come out by rising index, the map's key order. The pointers lead into `m_dicSvrArea`,
  // which `BuildAreas` empties.
  for (const auto& [index, area] : m_dicSvrArea) areas.push_back(&area);
  return areas;
}

const ServerAreaData* WorldDirMgr::GetSvrAreaData(int32_t areaIdx) const {
  auto found = m_dicSvrArea.find(areaIdx);
  return found == m_dicSvrArea.end() ? nullptr : &found->second;
}

// All gray worlds share one version record. A non-null result does not by itself mean an update:
// without "gray_update" in the reply its type is UPDATE_NONE, so the caller must look at the type.
const AssetVerInfo* WorldDirMgr::CheckNeedGrayUpdate(int32_t worldId) const {
  bool gray = std::find(m_listGrayWorld.begin(), m_listGrayWorld.end(), worldId) != m_listGrayWorld.end();
  return gray ? &m_grayVerInfo : nullptr;
}

// Takes only the asset address from the gray record and sets the type to UPDATE_ASSET whatever the
// directory said; the other fields keep their defaults.
AssetVerInfo WorldDirMgr::GetCurrGrayDownVerInfo() const {
  AssetVerInfo info;
  info.m_updateType = AssetUpdateType::UPDATE_ASSET;
  info.m_assetUrl = m_grayVerInfo.m_assetUrl;
  ZLogger::Warning("start update down version: {0}", info.m_assetUrl.value_or(""));
  return info;
}

}  // namespace LumoGame
