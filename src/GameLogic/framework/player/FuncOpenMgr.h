#pragma once

// The features that the server has opened for the role, in the order they arrived, and the home-screen anchor of
// each feature's button for the unlock pop-up. The client evaluates no opening condition itself.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/res/FuncOpen.h"
#include "Support/Ref.h"

namespace net {
struct CSGuideFuncOpenedRes;
}  // namespace net

namespace LumoGame {

// A copy of feature ids that a listener may keep.
class FuncOpenTypeList {
 public:
  explicit FuncOpenTypeList(std::vector<uint32_t> data) : Data(std::move(data)) {}
  std::vector<uint32_t> Data;
};

class FuncOpenMgr : public DataCenterModule<FuncOpenMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;

  // Asks for the whole list; the answer comes to the registered handler.
  void ReqFuncOpenData(bool showWait = true);
  void CheckOpenList(const net::CSGuideFuncOpenedRes& res);
  bool CheckFuncOpen(ResDef::FuncType type, bool showTips = false) {
    return CheckFuncOpenUint(static_cast<uint32_t>(type), showTips);
  }
  // A closed feature answers false and, with showTips, shows its table's not-open text when it has a row.
  bool CheckFuncOpenUint(uint32_t funcId, bool showTips = false);
  bool IsInitOpenList() const { return m_initOpenList; }
  // Whether the feature is open, without a tip; closed while no role has logged in (no manager yet).
  static bool IsOpen(ResDef::FuncType type) { return IsOpen(static_cast<uint32_t>(type)); }
  static bool IsOpen(uint32_t funcId) { return HasInstance() && Instance().CheckFuncOpenUint(funcId, false); }

  void AddTransform(uint32_t funcId, lumo::Ref<engine::Node> anchor) { m_curTransforms[funcId] = std::move(anchor); }
  void RemoveTransform(uint32_t funcId) { m_curTransforms.erase(funcId); }
  engine::Node* GetTransform(uint32_t funcId) const;

 private:
  void HandleNotifyFuncOpened(const net::CSGuideFuncOpenedRes& res) { CheckOpenList(res); }
  void OnLevelChange();

  bool m_initOpenList = false;
  std::vector<uint32_t> m_openFuncList;
  std::vector<uint32_t> m_tempList;
  std::unordered_map<uint32_t, lumo::Ref<engine::Node>> m_curTransforms;
};

}  // namespace LumoGame
