/*
 * Declares the selection window, its cells and the data a caller hands over. The window holds the
 * selected id and the shared list, while a cell holds just what it last drew, so the ticks are
 * right only after RefreshUI has passed the current id to the cells.
 */
#pragma once

// Picking one of several reward packages a feature offers; the picked package goes to the caller's callback.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"
#include "Support/Callback.h"

namespace LumoGame {

class RewardItemEquip;

class PropSelectData {
 public:
  uint32_t BootyID = 0;
  net::CSBootyAwardList BootyList;
};

class PropSelectParam {
 public:
  // Receives the picked BootyID on confirm; the close button goes straight to Close and does not
  // run it.
  lumo::Callback<void(uint32_t)> OnSureCB;
};

// One package: its first award, a tick, a select button and a preview button.
class PropSelectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PropSelectItem";

  void Refresh(const PropSelectData& data, uint32_t selected);
  uint32_t BootyID() const { return m_bootyID; }
  bool IsTicked() const;
  RewardItemEquip* Cell() const { return m_item; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickSelect();
  void OnClickPreview();

  uint32_t m_bootyID = 0;
  // Empty until a refresh brings a package with at least one award.
  std::optional<BootyBaseShowData> m_bootyData;
  // Null until the first Refresh creates it, so Cell() can return null before then.
  RewardItemEquip* m_item = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_imgYes = nullptr;
};

class PropSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "PropSelectUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void InitUI(uint32_t curSelectBootyId, std::shared_ptr<const std::vector<PropSelectData>> awardLst,
              std::shared_ptr<PropSelectParam> onSureParam);
  void RefreshUI(uint32_t bootyId);

  uint32_t CurSelectBootyID() const { return m_curSelectBootyID; }
  const std::vector<PropSelectItem*>& SelectItems() const { return m_selectItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnClickSure();

  std::vector<PropSelectItem*> m_selectItems;
  // Shared and read-only: the window reads the caller's own list and keeps it alive. Null until
  // InitUI receives a list with entries.
  std::shared_ptr<const std::vector<PropSelectData>> m_awardLst;
  uint32_t m_curSelectBootyID = 0;
  std::shared_ptr<PropSelectParam> m_onSureParam;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemGoods = nullptr;
};

}  // namespace LumoGame
