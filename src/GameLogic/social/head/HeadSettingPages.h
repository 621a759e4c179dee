#pragma once

// The tab pages of the head setting window: the head and head-frame grid (`HeadSettingPage` with
// `HeadSettingItem` cells, which also holds the photo upload) and the title grid (`TitleSettingPage` with
// `TitleSettingItem` cells). A page sorts HeadDataMgr's own list, fills one cell per entry and marks the worn
// one; a tapped cell selects its entry in the window.

#include <string>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class PlayerTitleItem;

// The badge text of a photo's review state.
ResDef::TextDefine PhotoBadgeText(uint8_t isVerified);
// Whether two entries name the same head, photo, frame or title.
bool SameEntry(const PlayerHeadItemParam& a, const PlayerHeadItemParam& b);

class HeadSettingItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HeadSettingItem";

  void SetValue(HeadUIType type, PlayerHeadItemParam* entry);
  void SelectHeadItem(const PlayerHeadItemParam* entry);
  void OnSelectHeadItem(const PlayerHeadItemParam& entry) { SelectHeadItem(&entry); }
  void SetScrollRect(engine::ui::ScrollRect* scroll) { m_scrollRect = scroll; }
  PlayerHeadItemParam* Entry() const { return m_curHeadItemParam; }
  bool BadgeShown() const;
  bool LockShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  // The sample widget of the cell; the chat-frame cells show a bubble.
  virtual PlayerHeadItem* CreateHeadWidget();
  void ShowEntry();
  void RefreshRed();
  void SetState();
  void CheckSetActive();
  void OnClickClickHeadBtn();

  HeadUIType m_curHeadUIType = HeadUIType::Head_IconPage;
  PlayerHeadItemParam* m_curHeadItemParam = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::ui::Image* m_imgTip = nullptr;
  engine::ui::Text* m_textTip = nullptr;
};

class HeadSettingPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "HeadSettingPage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<HeadSettingItem*>& Items() const { return m_headSettingItems; }
  // The comparison of the head and head-frame grids: worn, then active, then a verified photo first.
  static bool Before(const PlayerHeadItemParamPtr& a, const PlayerHeadItemParamPtr& b);
  void LoadImageCallBack(const std::string& path);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  virtual void InitList();
  void FillCells(std::vector<PlayerHeadItemParamPtr>& list);
  void SetDefaultSetting();
  void SetUpload();
  void OnClickUploadBtn() { SelectAlbum(); }
  void SelectAlbum();
  void OnUploadAnswer(CSMsgResult result, const std::string& text);

  HeadUIType m_curPageType = HeadUIType::Head_IconPage;
  std::vector<HeadSettingItem*> m_headSettingItems;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemHeadItem = nullptr;
  engine::Node* m_btnUpload = nullptr;
};

class TitleSettingItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TitleSettingItem";

  void SetValue(HeadUIType type, PlayerHeadItemParam* entry);
  void SelectTitleItem(uint32_t titleId);
  PlayerHeadItemParam* Entry() const { return m_curHeadItemParam; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshRed();
  void SetState();
  void OnClickClickHeadBtn();

  HeadUIType m_curHeadUIType = HeadUIType::Title_IconPage;
  PlayerHeadItemParam* m_curHeadItemParam = nullptr;
  PlayerTitleItem* m_playerHeadItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::ui::Image* m_imgTip = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textTime = nullptr;
};

class TitleSettingPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "TitleSettingPage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<TitleSettingItem*>& Items() const { return m_titleSettingItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void InitList();

  HeadUIType m_curPageType = HeadUIType::Title_IconPage;
  std::vector<TitleSettingItem*> m_titleSettingItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTitle = nullptr;
};

// Days left until a server time, a started day counting whole; never below 0.
int64_t DaysLeft(uint32_t expireTimestamp);

}  // namespace LumoGame
