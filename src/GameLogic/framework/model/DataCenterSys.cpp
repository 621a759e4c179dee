/*
 * Takes an account from the choice of a server into play and out again, and passes server pushes
 * on to the player model and the feature managers. StartLoginGame connects, OnServerConnected logs
 * the account in, RoleLogin brings the role's data, and the loading window then leads through
 * OnRoleLoaded to OnLoginComplete. m_curPlayerData ties these steps together: the first role login
 * creates it and CleanClientData drops it, and in between its presence turns a login into a
 * reconnection and lets the modules update. RegCmdHandle has to run before the first role login,
 * whose answer arrives through it.
 */
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/social/friend/FriendMgr.h"

#include "BattleCore/kernel/Battle.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveNetMgr.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/homeroad/guide/GuideSys.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"

#include <charconv>
#include <utility>

#include "Engine/platform/Platform.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ChargeMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/share/ShareDataMgr.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/framework/app/GameApp.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmParam.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZWebView.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/session/ClientConnectWatcher.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/pet/ChongWuNetMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/ActivitySnatchTreasure.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Costume.h"
#include "GameProto/net/Equip.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/MartialArt.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Talent.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

namespace {

void ShowTip(const std::string& tip) { UIManager::ShowTipMsg(tip); }

// The broadcast type of a world-boss announcement.
constexpr uint8_t kBroadcastWorldBoss = 4;

// A decimal number of the whole text; 0 when the text is empty or not one.
template <class T>
T ParseNumber(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12" gives 12, while "12a" stops early and gives 0, as does
  // a number too large for T.
  return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

// The account login holds 63 bytes of each device text. A longer one (the desktop's device id is a 64-digit
// digest) would fail the whole request, so it is cut at a character boundary.
std::string DeviceText(const std::string& text) {
  constexpr size_t kDeviceTextBytes = 63;
  if (text.size() <= kDeviceTextBytes) return text;
  // Byte 63 is the first one dropped. While it is a UTF-8 continuation byte the cut moves back, so
  // a three-byte character that starts at byte 62 goes entirely and 62 bytes remain; 64 plain
  // digits become 63.
  size_t end = kDeviceTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

DataCenterSys::DataCenterSys() = default;
DataCenterSys::~DataCenterSys() = default;

bool DataCenterSys::OnInit() {
  RegCmdHandle();
  InitModule();
  InitOther();
  // In the skill editor the role is made here, without waiting for the login answer that creates
  // it in HandleRoleLoginRes.
  if (GameRuntime::IsSkillEditor()) {
    m_curPlayerData = std::make_unique<CurrentRole>();
    CreateCurPlayerData().InitAttrForEditor();
  }
  return true;
}

// Keeps a module in the list once. A second call with the same instance returns early, so its Init
// does not run again and it gets no second update or logout call.
void DataCenterSys::InitModule(IDataCenterModule& module) {
  for (IDataCenterModule* existing : m_listModule) {
    if (existing == &module) return;
  }
  module.Init();
  m_listModule.push_back(&module);
}

void DataCenterSys::InitOther() {
  ClientGm::Instance().Init();
  UICommonCfg::Init();
  AchieveNetMgr::Instance().RegCmdHandle();
  SettingNetMgr::Instance().RegCmdHandle();
  ChongWuNetMgr::Instance().RegCmdHandle();
  AdDataMgr::Instance().Init();
  // This calls the accessor below and does not build a temporary: the first call creates the
  // charge manager, so it exists from start-up on.
  ChargeMgr();
  ShareDataMgr::Instance().Init();
  ZZavLib::DealMessage(31, "");
  LevelNetMsgMgr::Instance();  // its constructor registers the level pushes
}

void DataCenterSys::OnUpdate() {
  // The client is updated even without a role, because connecting and logging in both happen
  // before there is one.
  GameClient::Instance().OnUpdate();
  if (!m_curPlayerData) return;
  // An index stays usable if a module's update adds another module and the list grows, where an
  // iterator could be left dangling.
  for (size_t i = 0; i < m_listModule.size(); ++i) {
    m_listModule[i]->OnUpdate();
  }
}

void DataCenterSys::OnDestroy() { GameClient::Instance().Destroy(); }

// Made on the first request and then kept, so later callers get the same object; the two accessors
// below work alike.
WorldDirMgr& DataCenterSys::DirMgr() {
  if (!m_dirMgr) m_dirMgr = std::make_unique<WorldDirMgr>();
  return *m_dirMgr;
}

LumoGame::ChargeMgr& DataCenterSys::ChargeMgr() {
  // The class name is qualified because in this scope the plain name finds the method.
  if (!m_chargeMgr) m_chargeMgr = std::make_unique<LumoGame::ChargeMgr>();
  return *m_chargeMgr;
}

AccountAuthMgr& DataCenterSys::AuthMgr() {
  if (!m_authMgr) m_authMgr = std::make_unique<AccountAuthMgr>();
  return *m_authMgr;
}

// ---- the login road ----

void DataCenterSys::StartLoginGame() {
  const WorldInfo* world = DirMgr().GetWorldInfo(DirMgr().SelectWorldId());
  // Each early return up to the save leaves the connection untouched. Only a world that refuses
  // entry tells the player why, with the text CanEnter fills in.
  if (world == nullptr) return;
  if (!AuthMgr().IsAuthSuccess()) {
    ZLogger::Fatal("account has not author");
    return;
  }
  std::string tips;
  if (!world->CanEnter(tips)) {
    ShowTip(tips);
    return;
  }
  auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
  // The choice is saved before connecting, so it is remembered even if the connection then fails.
  save.m_lastLoginSvrId = world->id;
  save.Save();
  // Set before Connect, so that the client already holds it when the connection comes up.
  GameClient::Instance().SetEncryptKey(PlatformConfigMgr::Instance().EncryptKey().value_or(""));
  ClientConnectWatcher::CheckClientVersion();
  if (GameClient::Instance().IsEntered()) return;
  // The selected world can change later, while the login world names the one this connection is
  // for. OnServerConnected sends it as SvrID, so it must be set before Connect. A client that has
  // already entered returns above and keeps its old login world.
  DirMgr().SetLoginWorldId(world->id);
  GameClient::Instance().Connect(world->host, world->port, false);
}

void DataCenterSys::OnServerConnected(bool isReconnect) {
  const AuthAccountObject* account = AuthMgr().CurrAuthAccount();
  if (account == nullptr) return;
  // The key and time come from the account's authentication, the server id from StartLoginGame. An
  // inviter text that is empty or not a number goes out as 0, so a login without an invitation
  // needs no case of its own.
  net::CSActLoginReq req{
      .Uin = account->uin,
      .SvrID = DirMgr().LoginWorldId(),
      .AuthTime = static_cast<int32_t>(account->authtime),
      .ChannelName = account->channelname,
      .LoginKey = account->loginkey,
      // Only a role in play is resumed: an attempt after a first login that failed logs the account in anew.
      .Reconnect = static_cast<uint8_t>(isReconnect && m_curPlayerData ? 1 : 0),
      .NetworkType = static_cast<uint8_t>(GameClient::GetNetworkType()),
      .BattleVersion = BattleCore::BattleCoreMgr::GetBattleVersion(),
      .Version = BaseConfigInfo::Version(),
      .ChannelID = ZZavLib::GetChannelId(),
      .DeviceModel = DeviceText(engine::platform::DeviceModel()),
      .DeviceImei = DeviceText(ZZavLib::GetDeviceID()),
      .InviterSvrID = ParseNumber<int32_t>(MiniGameShareInfo::m_inviter_svrid),
      .InviterRoleID = ParseNumber<uint64_t>(MiniGameShareInfo::m_inviter_roleid),
      .PkgName = PlatformConfigMgr::Instance().PkgName(),
  };
  auto pkg = ProtoUtil::BuildCSMsg(std::move(req));
  // The answer comes straight to the handler given here; unlike the role login's, it is not
  // registered in RegCmdHandle.
  GameClient::Instance().SendCSMsg(pkg, net::CSActLoginRes::kCmd, {this, &DataCenterSys::HandleActLoginRes}, true);
}

// After an accepted login the path depends on the answer and on the role in memory. A resumed
// session keeps its role and needs no role login. QuickLogin 1 stops after EnterGame. Otherwise a
// role still in memory is logged in again, and without one the login UI learns whether the account
// has a role and which.
void DataCenterSys::HandleActLoginRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSActLoginRes>(result, msg);
  if (res == nullptr) return;
  // A role that reconnects with a key the server no longer takes cannot go on: back to the login window, where
  // the refusal's tip shows, rather than a home screen whose every request would fail.
  if (res->Result.Ret != 0 && m_curPlayerData) AuthMgr().OnLogoutSuccess(false);
  // A refused answer ends here, before EnterGame can mark the client as entered.
  if (HasResultError(*res)) return;
  EnterGame(*res);
  if (res->Reconnect != 0) {
    ShowTip(TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_ERR_RECONNECT_SUCC));
    GameClient::Instance().AskAgainForWindows();
    return;
  }
  if (res->QuickLogin == 1) return;
  // The server did not resume the session but the role is still in memory, so its login is
  // repeated. HandleRoleLoginRes then refreshes this role instead of making a new one.
  if (m_curPlayerData) {
    ReconnectRoleLogin(res->UinInfo.RoleID);
    return;
  }
  m_svrOpenTime = res->SvrOpenTime;
  if (auto* login = GameEvent::Get<ILoginUI>()) login->OnAccountLoginOK(res->IsHaveRole == 1, res->UinInfo.RoleID);
}

void DataCenterSys::EnterGame(const net::CSActLoginRes& res) {
  GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
  GameClient::Instance().SetWatchReconnect(true);
  // The connection is back: the tips of its loss, still waiting or showing, no longer hold.
  TipUI::WithdrawTip(ResDef::TextDefine::ID_TIPS_CONNECTED_CLOSE);
  TipUI::WithdrawTip(ResDef::TextDefine::ID_TIPS_LOGIN_SVR_FAILED);
  const AuthAccountObject* current = AuthMgr().CurrAuthAccount();
  // The platform and the event log hear of the server only if the directory still lists the login
  // world; the client counts as entered either way.
  if (const WorldInfo* world = DirMgr().GetWorldInfo(DirMgr().LoginWorldId())) {
    ZZavLib::DealMessage(1, std::to_string(DirMgr().LoginWorldId()));
    ZZavLib::DealMessage(2, world->name);
    ZEventLogReport::EndEnterServer(current ? current->uin : 0);
  }
  if (const AuthAccountObject* account = AuthMgr().CurrAuthAccount()) {
    m_acctData.m_uin = account->uin;
    m_acctData.m_authtime = account->authtime;
    m_acctData.m_channelname = account->channelname;
    m_acctData.m_channeltype = account->channeltype;
    m_acctData.m_isbind = account->isbind;
  }
  // Passed on at each entry, a reconnection's included, so the client works with the key of the
  // latest login answer.
  GameClient::Instance().SetSimpleEncKey(res.SimpleEncKey);
}

void DataCenterSys::ReconnectRoleLogin(uint64_t roleID) { RoleLogin(roleID); }

void DataCenterSys::RoleLogin(uint64_t roleID) {
  auto pkg = ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{.RoleID = roleID});
  // The flag takes the result of the send, so a request that did not go out leaves no answer
  // expected. The delegate is empty because the answer arrives through the handler registered in
  // RegCmdHandle.
  m_roleLoginAsked = GameClient::Instance().SendCSMsg(pkg, net::CSRoleLoginRes::kCmd, CSMsgDelegate(), true);
}

void DataCenterSys::HandleRoleLoginRes(int32_t result, net::CSPkg* msg) {
  // The flag is cleared as it is read, so one request admits one answer. A duplicate finds it
  // false and is dropped before it can touch the role.
  if (!std::exchange(m_roleLoginAsked, false)) {
    ZLogger::Warning("a role login answer without a role login asked for is ignored");
    return;
  }
  auto* res = CheckedRecord<net::CSRoleLoginRes>(result, msg);
  if (res == nullptr || HasResultError(*res)) return;
  RoleScreenInfoReq();
  ZEventLogReport::UpdatePlayerInfo(std::to_string(res->UinInfo.Uin),
                                    res->RoleData.BaseData ? res->RoleData.BaseData->RoleName : "",
                                    std::to_string(DirMgr().LoginWorldId()));
  // Noted before the role is created, since the same test would say false afterwards, and the
  // steps further down still depend on it.
  bool firstLogin = !m_curPlayerData;
  if (firstLogin) {
    // The role must exist before ProcessRoleData, which returns at once without one. A repeated
    // login skips this block and keeps the existing object.
    m_curPlayerData = std::make_unique<CurrentRole>();
    m_curPlayerData->m_roleID = res->UinInfo.RoleID;
    CreateCurPlayerData();
    ClientSaveData::Instance().SetRoleId(res->UinInfo.RoleID);
  }
  ProcessRoleData(res->RoleData, false);
  auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
  save.m_lastLoginTime = res->LastLogoutTime;
  save.Save();
  // The features' login steps come after the role data has been applied, and they run for a
  // repeated login too.
  InitOnLoginSuccess();
  // A repeated login ends here. The platform reports, the web game and the loading window belong
  // to the first one.
  if (!firstLogin) {
    GameClient::Instance().AskAgainForWindows();
    return;
  }
  TellPlatformRoleLogin();
  // Cleared first, so that an address left by an earlier login cannot open when this answer brings
  // none.
  m_pendingH5Url.reset();
  if (res->RoleData.H5GameData && !res->RoleData.H5GameData->Url.empty()) {
    m_pendingH5Url = res->RoleData.H5GameData->Url;
  }
  // The login goes on in OnRoleLoaded, which the loading window receives as its action.
  GameEvent::Get<ICommUI>()->ShowLoadingUI({this, &DataCenterSys::OnRoleLoaded});
}

// Gives 0 when there is no account, so callers can pass the result on without a check.
uint32_t DataCenterSys::AccountUin() {
  const AuthAccountObject* account = AuthMgr().CurrAuthAccount();
  return account ? account->uin : 0;
}

void DataCenterSys::AddRoleLogin(HttpRequestUrl& url) {
  const AuthAccountObject* account = AuthMgr().CurrAuthAccount();
  // The parameters are added even without an account, with uin 0 and an empty loginkey, so the
  // address keeps the same form.
  url.AddParam("uin", std::to_string(account != nullptr ? account->uin : 0));
  url.AddParam("worldid", std::to_string(DirMgr().LoginWorldId()));
  url.AddParam("loginkey", account != nullptr ? account->loginkey : std::string());
}

void DataCenterSys::TellPlatformRoleLogin() {
  const PlayerData* player = LumoGame::CurPlayerData();
  ZZavLib::DealMessage(4, player ? player->roleName : "");
  // m_curPlayerData is read without a test, so the role must have been created before this call.
  // The player model may be missing; the name is then empty and the creation time 0.
  ZZavLib::DealMessage(3, std::to_string(m_curPlayerData->m_roleID));
  ZZavLib::DealMessage(17, PlatformConfigMgr::Instance().PayUrl().value_or(""));
  ZZavLib::DealMessage(12, std::to_string(player ? player->CreateTime : 0));
  ZEventLogReport::EndEnterGameScene(AccountUin());
  ZCrashReport::SetUserID(std::to_string(m_curPlayerData->m_roleID));
}

void DataCenterSys::OnRoleLoaded() {
  if (auto* login = GameEvent::Get<ILoginUI>()) {
    login->CloseCreateRoleUI();
    login->CloseMainLogin();
  }
  // A new player first plays the server's web game; its first message completes the login. Without a web
  // view, or with an address that is not a web address, the login completes at once.
  const std::optional<std::string> url = std::exchange(m_pendingH5Url, std::nullopt);
  // The address was taken out of m_pendingH5Url above, so it is used at most once, and a player
  // who has passed the guide goes straight on even if one was sent.
  if (!GuideSys::HavePassGuide() && url && IsWebAddress(*url) && ZWebView::Imp()) {
    ZWebView::OpenH5GameWebView(*url, {this, &DataCenterSys::OnH5GameMessage});
    return;
  }
  OnLoginComplete();
}

// The message's content does not matter, only that one came. Further messages do nothing, because
// OnLoginComplete returns once the login is over.
void DataCenterSys::OnH5GameMessage(const std::string&) { OnLoginComplete(); }

void DataCenterSys::OnLoginComplete() {
  // Lets the completion run once per login. CleanClientData clears the flag together with the
  // role, so the next role gets its own completion.
  if (m_isActLoginOver) return;
  // In a battle only the loading window closes.
  if (BattleSys::Instance().IsInBattle()) {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->OnLoadFinish();
    m_isActLoginOver = true;
    return;
  }
  // A new account watches the opening story first; it starts the first level itself.
  if (!GuideSys::HavePassGuide()) {
    WelfareDataMgr::Instance().ForceHideFirstTime = true;
    GuideSys::GotoGuideChapter();
    m_isActLoginOver = true;
    return;
  }
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    // The loading window is finished from the main UI's callback and not right after the request,
    // so it stays up until the main UI reports back. ICommUI is looked up again inside, as the
    // callback may run later.
    comm->ShowGameMainUI(lumo::Callback<void()>([] {
      if (auto* shown = GameEvent::Get<ICommUI>()) shown->OnLoadFinish();
    }));
  }
  m_isActLoginOver = true;
}

// The server lays out the role's battles, a teammate's included, for the part of the screen the HUD leaves open.
void DataCenterSys::RoleScreenInfoReq() {
  engine::platform::ScreenSize screen = engine::platform::Screen();
  const BattleScreenBand band = BattleScreenFrame::Band(screen.width, screen.height, BattleScreenFrame::TopInset());
  Request<net::CSUpdateScreenRatioRes>(net::CSUpdateScreenRatioReq{.Width = band.width, .Height = band.height});
}

// Serves the role login with isDirty false and the change pushes with true. A push that comes
// while there is no role is dropped.
void DataCenterSys::ProcessRoleData(const net::CSRoleData& roleData, bool isDirty) {
  if (!m_curPlayerData) return;
  // Each block is optional, and a missing one leaves its manager's data as it stands, so a push
  // can carry just what changed.
  if (roleData.BuyBoxData) ShopDataMgr::Instance().UpdateBuyBoxData(*roleData.BuyBoxData);
  if (roleData.GuaJiData) GuaJiDataMgr::Instance().UpdateGuaJiData(*roleData.GuaJiData);
  // The player model takes each block and raises the change events, the equipment's last.
  ApplyRoleData(roleData, isDirty);
}

void DataCenterSys::InitOnLoginSuccess() {
  FriendMgr::Instance().OnLoginData();
  WelfareDataMgr::Instance().OnLoginData();
  HeadDataMgr::Instance().OnLoginData();
  ShopDataMgr::Instance().OnLoginData();
  FuncOpenMgr::Instance().ReqFuncOpenData();
  FireworksDataMgr::Instance().OnLoginData();
  YYBActNetMgr::Instance().OnLoginData();
  SnatchTreasureDataMgr::Instance().OnLoginData();
  MenPaiDataMgr::Instance().OnLoginData();
  // PetNetMgr's two login requests do nothing.
}

// ---- logout ----

void DataCenterSys::CleanClientData(bool showLogin) {
  // The battle is left first, while the role, its windows and the modules' data are still there.
  if (BattleSys::Instance().IsInBattle()) BattleSys::Instance().LeaveBattle(false);
  // Without a role there is nothing to clear, so a second logout in a row skips this block, while
  // the client's own logout and the login window below still follow.
  if (m_curPlayerData) {
    // Windows close before the modules drop their data, so that no open window is left showing a
    // role that has been cleared.
    if (UISys::HasMgr()) UISys::Mgr().CloseAllWindow(true);
    for (size_t i = 0; i < m_listModule.size(); ++i) {
      m_listModule[i]->OnRoleLogout();
    }
    GameApp::Instance().RoleLogout();
    SaoDangDataMgr::Instance().OnRoleLogout();
    GuaJiDataMgr::Instance().OnRoleLogout();
    ActivityDataMgr::Instance().OnRoleLogout();
    // Created on first use and in no list, so cleared here by name.
    if (AchieveInfoMgr::HasInstance()) AchieveInfoMgr::Instance().OnRoleLogout();
    ShopDataMgr::Instance().OnRoleLogout();
    PlayerRankDataMgr::Instance().OnRoleLogout();
    QunYingDataMgr::Instance().OnRoleLogout();
    ImageLoaderMgr::Instance().ClearData();
    AdDataMgr::Instance().OnRoleLogout();
    ShareDataMgr::Instance().OnRoleLogout();
    CurrencyDiplayBlockMgr::Instance().OnRoleLogout();
    ItemConfigDataMgr::Instance().OnRoleLogout();
    // The pointer is tested instead of calling the accessor, which would create a manager just to
    // clear it.
    if (m_chargeMgr) m_chargeMgr->OnRoleLogout();
    // The role goes after the logout calls above, so a manager can still read it while it cleans
    // up.
    m_curPlayerData.reset();
    DropCurPlayerData();
    m_isActLoginOver = false;
    ClientSaveData::Instance().SetRoleId(std::nullopt);
  }
  GameClient::Instance().OnRoleLogout();
  // Outside the role check, so an account that is logged out before any role login can also return
  // to the login window. A caller passes false to leave that window closed.
  if (auto* login = GameEvent::Get<ILoginUI>(); login && showLogin) login->ShowMainLogin();
  ZEventLogReport::UpdatePlayerInfo("", "", "");
}

void DataCenterSys::HandleActLoginOutRes(int32_t /*result*/, net::CSPkg* msg) {
  // The result code is not looked at, so the logout takes effect whatever code comes with it; only
  // a package without this record is ignored.
  auto* res = msg != nullptr ? msg->Body.Get<net::CSActLogoutRes>() : nullptr;
  if (res == nullptr) return;
  // Both values are copied before OnLogoutSuccess, so the dialog below does not depend on the
  // message outliving the logout.
  int32_t reason = res->GameReason;
  std::string reasonText = res->GameReasonStr;
  AuthMgr().OnLogoutSuccess(true);
  // Reason 6 logs out without a dialog.
  if (reason == 6) return;
  auto& texts = TextConfigMgr::Instance();
  // A reason other than 0 selects a text by its offset: reason 3 takes the id three above
  // ID_ERR_KICKOUT_CODE_BEG. Reason 0 shows the server's own text, or the text at the base id if
  // the server sent none.
  std::string content = reason != 0
                            ? texts.GetText(static_cast<int32_t>(ResDef::TextDefine::ID_ERR_KICKOUT_CODE_BEG) + reason)
                        : !reasonText.empty() ? reasonText
                                              : texts.GetText(ResDef::TextDefine::ID_ERR_KICKOUT_CODE_BEG);
  ZLogger::Warning("logged out by the server: {0}", content);
  NotEnoughConfirmParam param;
  param.m_title = texts.GetText(ResDef::TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = content;
  param.BtnText = texts.GetText(ResDef::TextDefine::ID_LABEL_COMM_CONFIRM);
  param.m_confirmCallback = [] { ZavPlatform::QuitGame(); };
  GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(param);
}

// ---- pushes ----

void DataCenterSys::RegCmdHandle() {
  // OnCmd names the command and hands over the raw result and package, for handlers that treat the
  // result in their own way. OnPush needs only the handler, whose parameter type tells which
  // record it takes.
  OnCmd(net::CSRoleLoginRes::kCmd, &DataCenterSys::HandleRoleLoginRes);
  OnPush(&DataCenterSys::HandleNotifyRoleDataDirty);
  OnCmd(net::CSChargeDataRes::kCmd, &DataCenterSys::HandleChargeDataRes);
  OnPush(&DataCenterSys::HandleRedNode);
  OnCmd(net::CSNotifyActivityOpenConfig::kCmd, &DataCenterSys::HandleActivityOpenConfig);
  OnPush(&DataCenterSys::HandleWuXueData);
  OnPush(&DataCenterSys::HandleNotifyKvAttrData);
  OnPush(&DataCenterSys::HandleEquipQiHun);
  OnCmd(net::CSActLogoutRes::kCmd, &DataCenterSys::HandleActLoginOutRes);
  OnPush(&DataCenterSys::HandleNotifyWorldTip);
  OnPush(&DataCenterSys::HandleNotifySvrTime);
  OnPush(&DataCenterSys::HandleFashionYuanFenData);
  OnPush(&DataCenterSys::HandleNotifyWorldCurrencyCnt);
  OnPush(&DataCenterSys::HandleNotifyChargeQuota);
  OnPush(&DataCenterSys::HandleEquipSuiJiaoYin);
  OnPush(&DataCenterSys::HandleEquipQiYuanZhenQi);
  OnPush(&DataCenterSys::HandleEquipQiHunZhenQi);
  OnPush(&DataCenterSys::HandleDuoBaoActPlayerData);
  OnPush(&DataCenterSys::HandleFeedbackTicket);
  OnPush(&DataCenterSys::HandleJiangHuAct);
  OnPush(&DataCenterSys::HandleBagSize);
}

// The shop checks the charge data's result itself.
void DataCenterSys::HandleChargeDataRes(int32_t result, net::CSPkg* msg) {
  if (auto* data = CheckedRecord<net::CSChargeDataRes>(result, msg)) ShopDataMgr::Instance().UpdateChargeData(*data);
}

void DataCenterSys::HandleWuXueData(const net::CSNotifyWuXueData& notify) {
  PlayerData* player = LumoGame::CurPlayerData();
  // A push without a player model is dropped, here and in the other handlers that write to the
  // model.
  if (!player) return;
  player->WuXueData().UpdateWuXueData(notify);
  // The event follows the update, so a window that redraws on it reads the new data.
  if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->UpdateWuXueData();
}

void DataCenterSys::HandleNotifyKvAttrData(const net::CSNotifyKvAttrData& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateShowAttrData(notify.KvAttrData);
}

void DataCenterSys::HandleEquipQiHun(const net::CSNotifyEquipQiHun& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateQiHun(notify.EquipQiHun);
}

// A broadcast with an empty message is not shown, whatever its type; a world-boss one is also kept as battle news.
void DataCenterSys::HandleNotifyWorldTip(const net::CSBroadcastNotifyRes& notify) {
  if (notify.Msg.empty()) return;
  if (notify.Type == kBroadcastWorldBoss) WorldBossDataMgr::Instance().HandBossEvent(notify);
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGameWorldTip(notify);
}

void DataCenterSys::HandleFashionYuanFenData(const net::CSFashionYuanfenData& notify) {
  PlayerData* player = LumoGame::CurPlayerData();
  if (!player) return;
  player->FashionData().UpdateFashionYuanFen(notify);
  if (auto* ui = GameEvent::Get<IFashionUI>()) ui->UpdateFashionYuanFenData();
}

// Only the reputation is handled here; the other currencies arrive with the role data.
void DataCenterSys::HandleNotifyWorldCurrencyCnt(const net::CSNotifyCurrencyChange& notify) {
  if (notify.CurrencyType != static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_REPUTATION)) return;
  WorldBossDataMgr::Instance().HandBossReputation(notify);
}

void DataCenterSys::HandleEquipSuiJiaoYin(const net::CSNotifyPlayerSuiJiaoYin& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateSuiJiaoYin(notify.SuiJiaoYin);
}

void DataCenterSys::HandleEquipQiYuanZhenQi(const net::CSNotifyQiYuanZhenQi& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateQiYuanZhenQi(notify.QiYuanZhenQi);
}

void DataCenterSys::HandleEquipQiHunZhenQi(const net::CSNotifyQiHunZhenQi& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateQiHunZhenQi(notify.QiHunZhenQi);
}

void DataCenterSys::HandleDuoBaoActPlayerData(const net::CSNotifyDuoBaoActPlayerData& notify) {
  PlayerData* player = LumoGame::CurPlayerData();
  if (!player) return;
  player->UpdateDuoBaoTicket(notify.DuoBaoTicket);
  player->UpdateDuoBaoPoint(notify.DuoBaoPoint);
  // The ticket and point counts live in the player model, while the activity's manager takes the
  // whole record. It comes last, so the model is already current when the manager runs.
  SnatchTreasureDataMgr::Instance().UpdateActPlayerData(notify);
}

void DataCenterSys::HandleNotifyRoleDataDirty(const net::CSNotifyRoleDataDirty& notify) {
  // The true marks a change to a role in play, as opposed to the data of a role login.
  ProcessRoleData(notify.RoleData, true);
}

void DataCenterSys::HandleNotifySvrTime(const net::CSNotifySvrTime& notify) {
  // Needs no role, so the clock can be set before any role login.
  TimeUtil::SetServerTime(notify.SvrTime, notify.tz_minuteswest);
}

// The list is taken as it comes, without a result check.
void DataCenterSys::HandleActivityOpenConfig(int32_t result, net::CSPkg* msg) {
  ActivityDataMgr::Instance().OnActivityOpenConfig(result, msg);
}

void DataCenterSys::HandleNotifyChargeQuota(const net::CSNotifyChargeQuota& notify) {
  // Outside the TW area the quota is not reported. There, a quota of 500 goes out as the text
  // "500" in a JSON object of two entries, and a failed serialisation sends an empty text.
  if (BaseConfigInfo::localAreaType != LocalAreaType::TW) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", "OtherCustomEvents");
  data.AddDictData("CustomDataValue", std::to_string(notify.ChargeQuota));
  ZZavLib::DealMessage(1000, ZJson::Serialize(data).value_or(""));
}

void DataCenterSys::HandleBagSize(const net::CSNotifyBagSizeData& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateBagSize(notify);
}

// A red node of type 4 marks the free rename.
void DataCenterSys::HandleRedNode(const net::CSNotifyRedNodeData& notify) {
  PlayerData* player = LumoGame::CurPlayerData();
  if (!player) return;
  for (const auto& node : notify.RedNodeList) {
    // Other node types are passed over. A list without type 4 leaves the flag as it is; nothing
    // here lowers it.
    if (static_cast<int32_t>(node.RedNodeType) != 4) continue;
    player->RenameRedState = true;
    if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->UpdateHeadInfo();
  }
}

void DataCenterSys::HandleFeedbackTicket(const net::CSNotifyFeedbackTicketData& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateFeedBackTicket(notify.FeedbackTicket);
}

void DataCenterSys::HandleJiangHuAct(const net::CSNotifyJiangHuActData& notify) {
  if (PlayerData* player = LumoGame::CurPlayerData()) player->UpdateJiangHuActData(notify.TreasureScore);
}

// No handler is given for the answer; a changed bag size reaches the player model through
// HandleBagSize.
void DataCenterSys::ExpandBagReq() { Request<net::CSBuyBagSizeRes>(net::CSBuyBagSizeReq{}); }

}  // namespace LumoGame
