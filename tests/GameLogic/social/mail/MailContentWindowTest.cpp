// An open mail's expiry line counts down while the mail stays open.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/social/mail/MailContentUI.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameProto/net/Mail.h"

namespace LumoGame {
namespace {

class MailContentWindowTest : public testing::UITest {};

TEST_F(MailContentWindowTest, TheExpiryLineCountsDownWhileTheMailIsOpen) {
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  TimeUtil::SetServerTime(now, 0);
  auto* window = Open<MailContentUI>();
  ASSERT_NE(window, nullptr);
  // A hundred seconds is below one day, so the line shows a clock with seconds. Above a day it
  // shows whole days only, and three seconds would seldom change it.
  const net::CSMailData detail{.MailID = 7, .ExpireTime = now + 100, .Title = "Court", .Content = "A small gift."};
  window->RefreshData(&detail);
  const engine::Node* node = window->gameObject()->FindByName("m_textExpireTime");
  ASSERT_NE(node, nullptr);
  const engine::ui::Text* line = node->GetComponent<engine::ui::Text>();
  ASSERT_NE(line, nullptr);
  const std::string first = line->GetText();
  // The expected text comes from the same function the mail rows offer, so this test covers the
  // refreshing and not the wording.
  EXPECT_EQ(first, MailItem::ExpireText(detail.ExpireTime, TimeUtil::GetServerSeconds()));

  TimeUtil::SetServerTime(now + 3, 0);  // the server's clock, three seconds on
  // RefreshData is not called again, so a new text can only come from the open window's own
  // updates during these steps.
  driver.Step(70);
  EXPECT_NE(line->GetText(), first);
  EXPECT_EQ(line->GetText(), MailItem::ExpireText(detail.ExpireTime, TimeUtil::GetServerSeconds()));
  // Exactly the expiry time: zero seconds left already counts as expired.
  TimeUtil::SetServerTime(now + 100, 0);
  driver.Step(70);
  EXPECT_EQ(line->GetText(), MailItem::ExpireText(detail.ExpireTime, TimeUtil::GetServerSeconds())) << "expired";
}

}  // namespace
}  // namespace LumoGame
