#include "GameLogic/framework/player/FuncOpenMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResTables.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {

void FuncOpenMgr::Init() {
  OnPush(&FuncOpenMgr::HandleNotifyFuncOpened);
  GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelChange.Id(), this, &FuncOpenMgr::OnLevelChange);
}

// A new level may open features, whichever request levelled the role: the server's list says which, and its
// answer redraws their buttons.
void FuncOpenMgr::OnLevelChange() {
  if (m_initOpenList) ReqFuncOpenData(false);
}

void FuncOpenMgr::OnRoleLogout() {
  m_openFuncList.clear();
  m_tempList.clear();
  m_curTransforms.clear();
  m_initOpenList = false;
}

void FuncOpenMgr::ReqFuncOpenData(bool showWait) {
  // The pushed list and the answer share one handler, registered in Init. The answer still takes a response slot,
  // so that the session waits for it (at login behind the waiting indicator): a home button tapped before the list
  // arrives is refused as not open.
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSGuideFuncOpenedReq{}), net::CSGuideFuncOpenedRes::kCmd,
                                   CSMsgDelegate(this, [](int32_t, net::CSPkg*) {}), showWait);
}

void FuncOpenMgr::CheckOpenList(const net::CSGuideFuncOpenedRes& res) {
  auto* logic = GameEvent::Get<IFuncOpenLogic>();
  if (!m_initOpenList) {
    m_openFuncList.insert(m_openFuncList.end(), res.FuncOpenedList.begin(), res.FuncOpenedList.end());
    m_initOpenList = true;
    if (logic) logic->OnFuncOpenDataChange(FuncOpenTypeList(m_openFuncList));
    return;
  }
  m_tempList.clear();
  for (uint32_t id : res.FuncOpenedList) {
    if (std::find(m_openFuncList.begin(), m_openFuncList.end(), id) == m_openFuncList.end()) m_tempList.push_back(id);
  }
  m_openFuncList.insert(m_openFuncList.end(), m_tempList.begin(), m_tempList.end());
  if (!logic) return;
  for (uint32_t id : m_tempList) logic->OnFuncOpen(static_cast<ResDef::FuncType>(id));
  logic->OnFuncOpenDataChange(FuncOpenTypeList(m_tempList));
}

bool FuncOpenMgr::CheckFuncOpenUint(uint32_t funcId, bool showTips) {
  if (std::find(m_openFuncList.begin(), m_openFuncList.end(), funcId) != m_openFuncList.end()) return true;
  if (showTips) {
    if (const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(funcId))
      UIManager::ShowTipMsg(row->NotOpenTipsDesc);
  }
  return false;
}

engine::Node* FuncOpenMgr::GetTransform(uint32_t funcId) const {
  auto it = m_curTransforms.find(funcId);
  return it == m_curTransforms.end() ? nullptr : it->second.Get();
}

}  // namespace LumoGame
