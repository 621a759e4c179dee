#pragma once

// The gathering of heroes' picture page: the stage's picture repaired as the shared progress rises, a bar of the
// stages' boxes, the top three contributors, the player's own contribution with the milestone window, the
// ten-at-once toggle and the hand-in button; and the milestone window with its rows.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventGatheringOfHeroes.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class ShotArrowBoxDisplayPage;

class QYSHTotalStateBoxItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHTotalStateBoxItem";

  void UpdateBoxItemInfo(const net::CSRepairStageCfgEntry& entry);
  const net::CSRepairStageCfgEntry& Entry() const { return m_entry; }
  // The page's award popup, which a box that cannot be claimed fills with its awards.
  void SetPopup(ShotArrowBoxDisplayPage* popup) { m_popup = popup; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBox();

  net::CSRepairStageCfgEntry m_entry;
  engine::Node* m_btnTotalStageBox = nullptr;
  engine::Node* m_goHasGet = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfRedNote = nullptr;
  ShotArrowBoxDisplayPage* m_popup = nullptr;
};

class QYSHRankItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHRankItem";

  void ClearInfo();
  void UpdateRankItemInfo(const net::CSPlayerRankData& data);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textPlayerName = nullptr;
  engine::ui::Text* m_textRankScore = nullptr;
};

class QYSHPicturePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QYSHPicturePage";

  int32_t RepairStage() const { return m_repairStage; }
  void RefreshPictureInfoByStage(int32_t stage);
  float TotalBarWidth() const;
  const std::vector<QYSHRankItem*>& RankItems() const { return m_rankItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshMineContribute();
  void RefreshTotalBoxProcess();
  void RefreshRankInfo(net::CSRankIDCommonList rankId);
  void OnFix();
  void OnTenCommit();
  void OnGoodsIcon();

  int32_t m_repairStage = 1;
  uint32_t m_itemID = 0;
  std::vector<QYSHRankItem*> m_rankItems;
  std::vector<QYSHTotalStateBoxItem*> m_totalStateBoxItems;
  ShotArrowBoxDisplayPage* m_boxDisplayPage = nullptr;
  GameTimerPtr m_timer;
  engine::ui::Image* m_imgPicture = nullptr;
  engine::Node* m_imgMask = nullptr;
  engine::Node* m_btnLeftArr = nullptr;
  engine::Node* m_btnRightArr = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Image* m_imgFixProFill = nullptr;
  engine::ui::Text* m_textFixPro = nullptr;
  engine::Node* m_rectTotalFill = nullptr;
  engine::Node* m_tfAwardBoxRoot = nullptr;
  engine::Node* m_itemAwardBox = nullptr;
  engine::ui::Text* m_textMineScore = nullptr;
  engine::Node* m_tfContributeRedNode = nullptr;
  engine::Node* m_goGou = nullptr;
  engine::ui::Image* m_imgGoodsIcon = nullptr;
  engine::ui::Text* m_textMineGoodsCnt = nullptr;
  engine::Node* m_tfFixRedNode = nullptr;
};

class QYSHIndividualContributionItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHIndividualContributionItem";

  void ShowUI(const net::CSSelfRepairCfgEntry& entry);

 protected:
  void ScriptGenerator() override;

 private:
  void OnGet();

  int32_t m_stage = 0;
  uint32_t currNum = 999;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  std::vector<RewardItemEx*> awardItems;
};

class QYSHIndividualContributionUI : public UIWindow {
 public:
  static constexpr const char* kName = "QYSHIndividualContributionUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<QYSHIndividualContributionItem*>& Items() const { return allItmes; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { Refresh(); }
  void RegisterEvent() override;

 private:
  void Refresh();

  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemHIndividualContribution = nullptr;
  std::vector<QYSHIndividualContributionItem*> allItmes;
};

// The stage ratio of the picture page: the progress p between the thresholds of the stage before (P) and of the
// stage (D); a zero span counts as full.
float QYSHStageRatio(int64_t p, int64_t previous, int64_t threshold);

}  // namespace LumoGame
