#pragma once

// The mailbox window: one row per listed mail, newest first, with sender, title, age and expiry, an envelope
// that opens once the mail is read and its attachment taken, and the button that takes every attachment.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace net {
struct CSMailData;
struct CSMailListData;
}  // namespace net

namespace LumoGame {

class MailItem : public UIEventItem<MailItem> {
 public:
  static constexpr const char* kName = "MailItem";

  // The expiry line of a mail at server time `now`: empty for a mail that does not expire.
  static std::string ExpireText(uint32_t expireTime, int64_t now);
  // True when the mail has an expiry and less than a second is left.
  static bool IsExpired(uint32_t expireTime, int64_t now);

  void RefreshData(net::CSMailListData& header);
  void SetMailRead(bool isRead);
  const net::CSMailListData* MailInfo() const { return m_mailInfo; }
  const std::string& IconSprite() const { return m_iconSprite; }
  const engine::ui::Text& ExpireLine() const { return *m_txtExpireTime; }
  const engine::ui::Text& TimeLine() const { return *m_txtTime; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickMail();
  void OnQueryMailDetail(const net::CSMailData& detail);
  void OnGetReward(uint64_t mailId);

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_txtSender = nullptr;
  engine::ui::Text* m_txtContent = nullptr;
  engine::ui::Text* m_txtTime = nullptr;
  engine::ui::Text* m_txtExpireTime = nullptr;
  net::CSMailListData* m_mailInfo = nullptr;
  std::string m_iconSprite;
};

class MailUI : public UIWindow {
 public:
  static constexpr const char* kName = "MailUI";

  bool NeedBlur() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<MailItem*>& Items() const { return m_mailItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshMailList();
  void OnGetReward(uint64_t mailId);
  void FillList(std::vector<net::CSMailListData>& list);
  void CheckMailReward(const std::vector<net::CSMailListData>& list);
  void OnClickReceiveAll();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goMailList = nullptr;
  engine::Node* m_tfMailRoot = nullptr;
  engine::Node* m_itemMail = nullptr;
  engine::Node* m_goNoMailBg = nullptr;
  engine::Node* m_btnReceiveAll = nullptr;
  engine::Node* m_goNoHaveReceive = nullptr;
  std::vector<MailItem*> m_mailItems;
};

}  // namespace LumoGame
