#pragma once

// The foldable column of community icons in the level page's right column. Its icons do not show themselves:
// each asks the group (IMainPageLvCommunityUI::OnCheckFuncOpen), which counts the visible ones and sizes itself
// to one row when folded or to all of them when open.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class MainLevelPageBtnBase;

// The group's fold state across restarts. A stored record without the set mark reads as folded.
class OfficialWelfareBtnGroupSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "OfficialWelfareBtnGroupSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  int32_t m_isFold = 0;
  bool m_stored = false;  // a record was read from the store
};

class MainLvPageOfficialWelfareBtnGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MainLvPageOfficialWelfareBtnGroup";

  void AddBtn(MainLevelPageBtnBase* btn);
  void CheckFuncOpen(int32_t fType, const lumo::Callback<bool()>& btnCheckFuncOpen);
  void OnClickIconScrollViewBtn();
  void SetActiveIsFold(bool value, bool isSave);
  void RefreshShowBtnCount();
  void RefreshSize();
  engine::Node* GetGroupParent() const { return m_tfContent; }

  bool IsFold() const { return m_isFold; }
  int32_t ShowBtnCount() const { return showBtnCount; }
  int32_t ActiveBtnCount() const { return activeBtnCount; }
  float RowHeight() const { return m_itemComBtnHeight; }
  engine::Node* IconTemplate() const { return m_itemComBtn; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  std::vector<MainLevelPageBtnBase*> m_btnLsit;
  std::map<int32_t, MainLevelPageBtnBase*> m_btnDict;
  std::map<int32_t, bool> m_btn2Active;
  int32_t showBtnCount = 0;
  int32_t activeBtnCount = 0;
  bool m_isFold = false;
  float m_btnIconHeight = 0;
  float m_itemComBtnHeight = 0;
  float m_paddingTop = 0;
  float m_spacing = 0;

  engine::Node* m_rectIconScrollView = nullptr;
  engine::Node* m_tfViewPort = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemComBtn = nullptr;
  engine::Node* m_btnIconScrollView = nullptr;
  engine::ui::Image* m_imgBtnIcon = nullptr;
};

}  // namespace LumoGame
