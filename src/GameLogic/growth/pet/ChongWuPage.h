/*
 * Declares the window and its tab item, which share ChongWuPageTapType as their link: the page
 * hands a type to its tabs, and a tapped tab gives its type back to choose what is shown. The page
 * keeps its own list of pets and its own free flags, refilled from ChongWuDataMgr and the shop
 * data by events and a timer. Node pointers stay null until ScriptGenerator has bound them, and
 * the box configs stay null until OnCreate looks them up.
 */
#pragma once

// The pet window. The catch tab shows the one- and ten-catch buttons, the catch cost item, the free-catch
// countdowns and the recent catches of all players; the fight tab shows the role between its two battle cards and
// every pet, owned or not, four a row.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace net {
enum class CSRankIDCommonList : int32_t;
}
namespace ResDef {
struct BuyBoxConfig;
enum class TextDefine : int32_t;
}  // namespace ResDef

namespace LumoGame {

class ChongWuInfoItem;
class UIActorWidget;

// Catch and Fight double as the tabs' positions in the list. Max stands for no tab chosen yet and
// is the starting value in both classes.
enum class ChongWuPageTapType : int32_t { Catch = 0, Fight = 1, Max = 2 };

// One tab button. It refreshes its own red dot on events, but the chosen mark is set by the page
// through OnClick.
class ChongWuPageTapItem : public UIEventItem<ChongWuPageTapItem> {
 public:
  static constexpr const char* kName = "ChongWuPageTapItem";

  void Init(ChongWuPageTapType type);
  void RefreshRedNote();
  // Takes the page's chosen type, which may belong to another tab; the tab compares it with its
  // own.
  void OnClick(ChongWuPageTapType chosen);
  ChongWuPageTapType TapType() const { return m_tapType; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::Node* m_goChoose = nullptr;
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  ChongWuPageTapType m_tapType = ChongWuPageTapType::Max;
};

class ChongWuPage : public UIWindowTpl<ChongWuPage> {
 public:
  static constexpr const char* kName = "ChongWuPage";

  bool IsFullScreen() const override { return true; }

  // Opens the window, or brings it back, on that tab.
  static void Open(ChongWuPageTapType type);
  // Switches to a tab if it is not the current one. The tabs have to exist by then for their marks
  // to follow.
  void Init(ChongWuPageTapType type);
  ChongWuPageTapType CurTapType() const { return m_curTapType; }
  // The cells belong to the window's list and are filled again on each redraw, so read them when
  // needed and do not hold on to the reference.
  const std::vector<ChongWuInfoItem*>& BagItems() const { return m_bagItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ShowTaps();
  void ShowChooseTapTypeItems(ChongWuPageTapType type);
  void ShowAllPetInfos();
  void ShowModel();
  void ShowPetModel(size_t card, UIActorWidget* widget, engine::Node* rect);
  // The nodes of one fight card.
  struct CardNodes {
    // References leave no room for a missing node: whoever fills this struct must have bound nodes
    // to pass.
    engine::ui::Image& frame;
    engine::ui::Image& cardImage;
    engine::ui::Image& icon;
    engine::ui::Image& stateIcon;
    engine::Node& model;
  };
  void SetBattleFightInfo();
  void SetCardInfo(size_t card, const CardNodes& nodes);
  void SetFightSlotState();
  void RefreshAllBagItem();
  void RefreshCatchData();
  void RefreshCatchInfos(net::CSRankIDCommonList type);
  void ShowCatchRecords();
  void OnClickCard(uint8_t card);
  void OnClickCatchOneBtn();
  void OnClickCatchTenBtn();
  // affordable decides whether the buy window is considered, and free suppresses it; neither holds
  // back the purchase request.
  void Catch(const ResDef::BuyBoxConfig* box, bool affordable, bool free);
  void UpdateTimer();
  // one selects the single-catch flags when true and the ten-catch flags when false, both here and
  // in ChongWuDataMgr.
  void UpdateFreeCatch(const ResDef::BuyBoxConfig* box, engine::Node* countdown, engine::ui::Text& left,
                       engine::ui::Text& button, ResDef::TextDefine paidName, bool one);

  ChongWuPageTapType m_curTapType = ChongWuPageTapType::Max;
  // Copies of the server's free state from the last timer pass, read when a catch button is
  // clicked.
  bool m_isOneFree = false;
  bool m_isTenFree = false;
  // Null until OnCreate finds the box, and possibly after it; the methods that use the boxes check
  // first.
  const ResDef::BuyBoxConfig* m_configOneCatch = nullptr;
  const ResDef::BuyBoxConfig* m_configTenCatch = nullptr;
  GameTimerPtr m_updateFreeTimer;
  // Kept as a member because the bag cells are given raw pointers taken from it.
  std::vector<ChongWuInfoPtr> m_allPetsInfos;
  std::vector<ChongWuPageTapItem*> m_tapItems;
  std::vector<ChongWuInfoItem*> m_bagItems;
  // The widgets that draw the models; the m_rect nodes below are the parents they are created
  // under.
  UIActorWidget* m_mainActorModel = nullptr;
  UIActorWidget* m_letfPetModel = nullptr;
  UIActorWidget* m_rightPetModel = nullptr;

  engine::Node* m_goModelNode = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  engine::Node* m_rectLeftPetModel = nullptr;
  engine::Node* m_rectRightPetModel = nullptr;
  engine::ui::Image* m_imgLeftFrame = nullptr;
  engine::ui::Image* m_imgRightFrame = nullptr;
  engine::Node* m_goCatchBg = nullptr;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_scrollPet = nullptr;
  engine::Node* m_gridPetContent = nullptr;
  engine::Node* m_scrollCatch = nullptr;
  engine::ui::Text* m_textRankInfo = nullptr;
  engine::Node* m_goCatchTips = nullptr;
  engine::Node* m_goCatchBtn = nullptr;
  engine::Node* m_tfCatchOneRedNode = nullptr;
  engine::Node* m_tfCatchTenRedNode = nullptr;
  engine::ui::Text* m_textCatchOne = nullptr;
  engine::ui::Text* m_textCatchTen = nullptr;
  // Despite the name, this node holds the countdown, so it is hidden while a catch is free.
  engine::Node* m_goOneFree = nullptr;
  engine::Node* m_goTenFree = nullptr;
  engine::ui::Text* m_textOneFree = nullptr;
  engine::ui::Text* m_textTenFree = nullptr;
  engine::ui::Image* m_imgCatchItemIcon = nullptr;
  engine::ui::Text* m_textCatchItemCnt = nullptr;
  engine::Node* m_BtnNode = nullptr;
  engine::ui::Image* m_imgLeftCard = nullptr;
  engine::ui::Image* m_imgLeftCardStateIcon = nullptr;
  engine::ui::Image* m_imgLeftIcon = nullptr;
  engine::Node* m_tfLeftRedNode = nullptr;
  engine::ui::Image* m_imgRightCard = nullptr;
  // Shown only while the second slot is locked; the left card has no such text.
  engine::ui::Text* m_textUnlockCondition = nullptr;
  engine::ui::Image* m_imgRightCardStateIcon = nullptr;
  engine::ui::Image* m_imgRightIcon = nullptr;
  engine::Node* m_tfRightRedNode = nullptr;
};

}  // namespace LumoGame
