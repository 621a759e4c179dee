/*
 * Models the path of one VIP service push: the net manager has a handler for the message, the
 * logic system holds a single configuration in an optional, and the window keeps its own value
 * beside the page address and the notice rows. Readers reach the stored configuration through a
 * pointer that is null while there is none.
 */
#pragma once

// The VIP service's information window: the notice lines the server pushes, and a button that opens the service's
// page in the questionnaire window. The push is kept until logout.

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityVipService.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SuperVipDataMgr : public BaseLogicSys<SuperVipDataMgr> {
 public:
  std::string SystemName() const override { return "SuperVipDataMgr"; }
  // Without the reset the next role to log in could be shown the last role's notices.
  void OnRoleLogout() override { m_curVipCfg.reset(); }
  void HandSurperVipData(const net::CSNotifyVipServiceCfg& res);
  // Points into the optional itself, so it must not be held across a logout, which destroys the
  // value behind it.
  const net::CSNotifyVipServiceCfg* CurVipCfg() const { return m_curVipCfg ? &*m_curVipCfg : nullptr; }

 private:
  std::optional<net::CSNotifyVipServiceCfg> m_curVipCfg;
};

class SuperVipNetMgr : public DataCenterModule<SuperVipNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void NotifyVipServiceCfg(const net::CSNotifyVipServiceCfg& res);
};

class SuperVipUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperVipUIItem";
  void SetValue(const net::CSVipServiceNoticeEntry& data);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_texttitle = nullptr;
  engine::ui::Text* m_textInfo = nullptr;
};

class SuperVipUI : public UIWindow {
 public:
  static constexpr const char* kName = "SuperVipUI";
  void Init();
  void OnClickOpenUrlBtn();
  const std::vector<SuperVipUIItem*>& Items() const { return m_superVipUIItems; }

 protected:
  void ScriptGenerator() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  // A value of its own, so the logic system's reset at logout does not pull it from under an open
  // window.
  std::optional<net::CSNotifyVipServiceCfg> m_curdata;
  std::string m_openUrl;
  std::vector<SuperVipUIItem*> m_superVipUIItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemInfo = nullptr;
  engine::Node* m_tfBtnNode = nullptr;
};

}  // namespace LumoGame
