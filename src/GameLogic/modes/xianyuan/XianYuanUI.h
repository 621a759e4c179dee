/*
 * Two item classes and the window work together through one callback type: the window gives each
 * item an action, and the item calls it with the boss id and rank of its config. ScriptGenerator
 * has to bind the controls before any refresh, as most of them are used without a null check.
 * Configs and holder entries are kept as plain pointers to data that these classes do not own.
 */
#pragma once

// The ranked boss window: the top three places on their stage, the list of the places below with their holders
// (a player or the guardian monster) and challenge buttons, and the player's own place and currency.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/WorldBoss.h"

namespace engine::ui {
class Image;
class LoopListView;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace net {
struct CSXianYuanGlobalDataEntry;
}

namespace LumoGame {

class PlayerHeadItem;
class UIActorWidget;
class UIEffectGo;
class UIEffectWidget;

using XianYuanChallenge = std::function<void(uint32_t xianYuanId, uint32_t rank)>;

// One rank place of the list.
class XianYuanItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "XianYuanItem";

  void UpdateUI(const ResDef::XianYuanRankConfig& config);
  // Replaces the earlier action, so binding a reused row again does not make one click fire twice.
  void BindBtnClick(XianYuanChallenge action) { m_onChallenge = std::move(action); }
  void SetScrollRect(engine::ui::ScrollRect* scrollRect);
  void SetFrame(int32_t frameId);
  void CreateFrameEffect(int32_t frameId);
  void DestroyFrameEffect();
  static std::string GetPlayerIcon(int32_t bodyType);
  const std::string& ShownName() const;
  // True from a successful CreateFrameEffect until the next DestroyFrameEffect; a frame without an
  // effect leaves it false.
  bool HasFrameEffect() const { return m_goEffectFrame != nullptr; }

 protected:
  void ScriptGenerator() override;
  // Hands the effect object back while the widget pointer is still held.
  void OnDestroy() override { DestroyFrameEffect(); }

 private:
  void OnClickChallenge();

  // Not owned; null until the first UpdateUI, and a click is ignored until then.
  const ResDef::XianYuanRankConfig* m_config = nullptr;
  // Not owned; null while the monster holds the place. It is looked up anew on each UpdateUI.
  const net::CSXianYuanGlobalDataEntry* m_entry = nullptr;
  XianYuanChallenge m_onChallenge;
  // Created on demand by the first frame that has an effect, so it stays null in rows that never
  // needed one.
  UIEffectWidget* m_effectWidget = nullptr;
  UIEffectGo* m_goEffectFrame = nullptr;
  engine::ui::Text* m_textRankVal = nullptr;
  engine::ui::Text* m_textCurrencyCount = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgFrame = nullptr;
  engine::Node* m_tfEffect = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textPlayerName = nullptr;
};

// Fixes the row type for the generic list widget and adds nothing of its own.
class XianYuanList : public UILoopListViewWidget<XianYuanItem> {};

// One of places 1 to 3 on the stage, with the holder's model.
class XianYuanTopThreeItem : public UIEventItem<XianYuanTopThreeItem> {
 public:
  static constexpr const char* kName = "XianYuanTopThreeItem";

  void UpdateUI(const ResDef::XianYuanRankConfig& config);
  void BindBtnClick(XianYuanChallenge action) { m_onChallenge = std::move(action); }
  // Reads the stored config, so it does nothing before UpdateUI has run.
  void RefreshBossModel();
  void RefreshUserModel(const net::CSRoleModelInfoRes& res);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnRoleModel(const net::CSRoleModelInfoRes& res);
  void OnClickChallenge();

  const ResDef::XianYuanRankConfig* m_config = nullptr;
  // Role whose model reply this item accepts; 0 while the monster holds the place, when no reply
  // is accepted.
  uint64_t m_holderRoleId = 0;
  XianYuanChallenge m_onChallenge;
  // Shared by both kinds of holder: RefreshUserModel and RefreshBossModel each set scale and model
  // on it.
  UIActorWidget* m_topBossModel = nullptr;
  engine::Node* m_rectModelNode = nullptr;
  engine::ui::Text* m_textPlayerName = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textCurrencyCount = nullptr;
};

class XianYuanUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianYuanUI";

  void Init(uint32_t xianYuanId);
  void RefreshUserInfo();
  void RefreshLoopListView();
  void RefreshTopThree();
  void OnClickGoToBattleBtn(uint32_t xianyuanID, uint32_t xuanyuanRank);
  void OnClickBuyChallengeCnt();

  uint32_t XianYuanID() const { return m_xianyuanID; }
  size_t RowCount() const { return m_dataCache.size(); }
  // Answers a copy of the pointer list, empty without a list widget; the rows still belong to the
  // list.
  std::vector<XianYuanItem*> Items() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnGlobalData();
  void OnClickBackBtn();
  void OnClickRecordBtn();
  void OnClickGiftBtn();
  uint32_t LastListedRank() const;

  uint32_t m_xianyuanID = 0;
  // Places below the top three, where list index i shows element i. Init alone fills it, so the
  // configs must stay loaded while the window is open.
  std::vector<const ResDef::XianYuanRankConfig*> m_dataCache;
  XianYuanList* m_loopListViewWidget = nullptr;
  // Stage nodes from the template, first place at index 0.
  std::vector<engine::Node*> m_itemTopThree;
  // Widgets made on those nodes; RefreshTopThree fills the list on its first run and reuses the
  // entries afterwards.
  std::vector<XianYuanTopThreeItem*> m_itemTopThreeList;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::ui::Text* m_textTribalName = nullptr;
  engine::ui::Text* m_textRankVal = nullptr;
  engine::ui::Text* m_textCurrencyCount = nullptr;
  engine::Node* m_tfPlayerIcon = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textPlayerName = nullptr;
};

// The mode's main window; all it shows comes from its template.
class XianYuanMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianYuanMainUI";

 protected:
  void ScriptGenerator() override;
};

}  // namespace LumoGame
