#pragma once

// The server directory: the worlds, their addresses and states, the account's roles and last visits, and the
// gray-release instructions, loaded from the directory service after each authentication.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/boot/AssetUpdater.h"  // the version record the gray release shares with the boot
#include "Support/Ref.h"

namespace LumoGame {

struct WorldState {
  static constexpr int32_t Open = 0x2;
  static constexpr int32_t Run = 0x4;
  static constexpr int32_t New = 0x8;
  static constexpr int32_t Hot = 0x10;
  // "open|run|new" gives 0xE; unknown parts set nothing.
  static int32_t Parse(const std::string& text);
};

class WorldInfo {
 public:
  int32_t id = 0;
  std::string name;
  std::string host;
  int32_t port = 0;
  int32_t state = 0;
  int32_t world_id = 0;
  uint32_t uin_open_time = 0;
  std::string enter_svr_notice;
  uint32_t ispingshen = 0;

  bool Has(int32_t bit) const { return (state & bit) != 0; }
  std::string StateText() const;
  std::string StateIconName() const;
  // The refusal's text when the world cannot be entered.
  bool CanEnter(std::string& tips) const;
  // A world under review that the browser edition reaches; such a world shows no shop on an iOS host.
  bool IsWebGLPingShen() const;
  bool IsNotCanShowShop() const;
  // A world listening on a WebSocket, which only the browser edition reaches: elsewhere it is listed as such,
  // with the stopped world's lamp, and connecting to it fails with the connection tip.
  bool IsOutOfReachHere() const;
};

struct AccoundLoginInfo {
  int32_t m_worldID = 0;
  int32_t m_playerLevel = 0;
  std::string m_playerName;
};

class ServerAreaData {
 public:
  explicit ServerAreaData(int32_t areaIdx) : m_areaIdx(areaIdx) {}
  void AddOneServer(const WorldInfo* world) { m_listServer.push_back(world); }
  bool IsWorldInArea(int32_t worldId) const;
  int32_t AreaIdx() const { return m_areaIdx; }
  const std::vector<const WorldInfo*>& ListServer() const { return m_listServer; }

 private:
  int32_t m_areaIdx;
  std::vector<const WorldInfo*> m_listServer;
};

class WorldDirMgr : public lumo::Tracked {
 public:
  enum class DirState { INIT = 0, LOADING = 1, LOADED = 2, FAILED = 3 };
  static constexpr uint32_t kDirWaitId = 1000000;

  void LoadDir(bool refreshSelect);
  void StartLoadDir();
  void OnDirLoad(CSMsgResult result, const std::string& text);
  bool ParseDirJson(const std::string& text);
  std::string DirRequestUrl() const;

  int32_t SelectWorldId() const { return m_selectWorldID; }
  void SetSelectWorldId(int32_t value);
  int32_t LoginWorldId() const { return m_loginWorld; }
  void SetLoginWorldId(int32_t value);

  const WorldInfo* GetWorldInfo(int32_t worldId) const;
  const std::vector<std::unique_ptr<WorldInfo>>& worldList() const { return m_listWorld; }
  const AccoundLoginInfo* GetAccoundSvrLoginInfo(int32_t worldId) const;
  int32_t GetFirstNewWorldId() const;
  int32_t GetLastVisitWorldId() const;
  const WorldInfo* GetLastOpenWorldInfo() const;
  std::vector<const WorldInfo*> GetAllHaveRoleDataSvrInfo() const;
  std::vector<const WorldInfo*> GetAllRecommendSvrInfo() const;
  static int32_t ServerDisplaySortAlgorithm(const WorldInfo& a, const WorldInfo& b);
  std::vector<const ServerAreaData*> GetServerAreaList() const;
  const ServerAreaData* GetSvrAreaData(int32_t areaIdx) const;
  const AssetVerInfo* CheckNeedGrayUpdate(int32_t worldId) const;
  bool IsForbidEnterOtherWorld() const { return m_grayBanEnterOtherWorld; }
  AssetVerInfo GetCurrGrayDownVerInfo() const;
  void ResetDirState() { m_eDirState = DirState::INIT; }
  DirState State() const { return m_eDirState; }

  std::vector<int32_t> LastVisitWorldIdList;
  bool IsWhiteFlag = false;

 private:
  void HandleDirLoad();
  void RefreshSelect();
  void ShowFailure();
  void BuildAreas();

  DirState m_eDirState = DirState::INIT;
  std::vector<std::unique_ptr<WorldInfo>> m_listWorld;
  std::map<int32_t, ServerAreaData> m_dicSvrArea;
  std::vector<int32_t> m_listGrayWorld;
  AssetVerInfo m_grayVerInfo;
  bool m_grayBanEnterOtherWorld = false;
  std::map<int32_t, AccoundLoginInfo> m_dicLoginInfo;
  int32_t m_selectWorldID = 0;
  int32_t m_loginWorld = 0;
  bool m_needRefreshSelect = true;
};

}  // namespace LumoGame
