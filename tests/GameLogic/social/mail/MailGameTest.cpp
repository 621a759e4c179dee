// The mailbox over loopback as the veteran meets it, by taps: the home mail button's dot shows the unread mails at
// once, the button opens the list, a mail opens on its text and again without asking twice, and taking every
// attachment names the 50 newest of 60 and pays them into the role.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/social/mail/MailContentUI.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameProto/net/Mail.h"
#include "GameProto/res/FuncOpen.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kGoldEach = 10;
constexpr int32_t kFodder = 6201;

// The veteran's mailbox replaced by 60 mails with 10 gold each, sent a second apart (mail 60 the newest), and
// two without attachment that expire in one day and in one day and a second.
uint32_t SeedMailbox(Game& game) {
  auto& accounts = game.Server().Accounts();
  const auto session = accounts.Authenticate("veteran", "veteran");
  EXPECT_TRUE(session.has_value());
  auto role = accounts.RoleOf(session->uin, 1);
  EXPECT_TRUE(role.has_value());
  const auto now = devserver::Now();
  role->social = {.mailsGiven = true, .nextMailId = 63};
  for (uint64_t i = 1; i <= 60; ++i) {
    role->social.mails.push_back({.id = i,
                                  .sender = "The Jade Court",
                                  .title = "Gift " + std::to_string(i),
                                  .content = "A small gift.\\nFrom the court.",
                                  .sendTime = now - 1000 + static_cast<uint32_t>(i),
                                  .attach = {{.type = 2, .count = kGoldEach}}});
  }
  role->social.mails.back().attach.push_back({.type = 1, .id = kFodder, .count = 3});  // mail 60 fills the bag too
  role->social.mails.push_back(
      {.id = 61, .sender = "Elder Mo", .title = "One day", .sendTime = now - 2000, .expireTime = now + 86400});
  role->social.mails.push_back(
      {.id = 62, .sender = "Elder Mo", .title = "A day more", .sendTime = now - 2001, .expireTime = now + 86401});
  accounts.UpdateRole(session->uin, *role);
  return session->uin;
}

size_t FetchedOnServer(Game& game, uint32_t uin) {
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  return static_cast<size_t>(std::count_if(role->social.mails.begin(), role->social.mails.end(),
                                           [](const devserver::StoredMail& mail) { return mail.fetched; }));
}

TEST_F(GameTest, TheVeteranReadsAMailAndTakesTheFiftyNewestAttachmentsAtOnce) {
  game.Start();
  const uint32_t uin = SeedMailbox(game);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  game.Step(30);

  MailDataMgr& mail = MailDataMgr::Instance();
  game.TapText("Mail");  // the home mail button
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailUI>() != nullptr; }, "the mail window");
  game.WaitFor([&] { return mail.GetMailList().size() == 62; }, "all 62 headers, in two lists");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailUI>()->Items().size() == 62; }, "the rows");
  const auto& items = UISys::Mgr().GetWindow<MailUI>()->Items();
  EXPECT_EQ(items.front()->MailInfo()->MailID, 60u);
  EXPECT_EQ(items.front()->TimeLine().GetText(), "15 min ago");
  EXPECT_EQ(items[60]->MailInfo()->MailID, 61u);
  EXPECT_EQ(items[60]->ExpireLine().GetText().rfind("Expires in 2", 0), 0u) << items[60]->ExpireLine().GetText();
  EXPECT_EQ(items.front()->ExpireLine().GetText(), "");
  game.Step(10);
  game.Screenshot("mail-game-list");

  // The newest mail opens on its text, with the line broken where the text says; a second opening asks nothing.
  game.TapText("Gift 60");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailContentUI>() != nullptr; }, "the mail");
  game.WaitForText("MailContentUI/m_rectScrollview/m_rectContent/m_textContent", "A small gift.\nFrom the court.");
  EXPECT_EQ(items.front()->IconSprite(), "jy_icon_xin") << "read, but its gold still waits";
  game.Step(10);
  game.Screenshot("mail-game-content");
  game.Tap("MailContentUI/m_btnBack");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailContentUI>() == nullptr; }, "the mail closed");
  ASSERT_NE(mail.GetMailData(60), nullptr);
  // Opened again it needs no second detail request: the server would leave one unanswered now.
  game.Server().Game().Drop(net::CSMailQueryDetailReq::kCmd);
  game.TapText("Gift 60");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailContentUI>() != nullptr; }, "the held mail");
  game.Tap("MailContentUI/m_btnBack");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MailContentUI>() == nullptr; }, "the mail closed again");

  const uint32_t gold = CurPlayerData()->Gold;
  const uint32_t fodder = CurPlayerData()->GetItemNum(kFodder);
  game.Tap("MailUI/m_rectContainer/m_btnReceiveAll");
  game.WaitForServer([&] { return FetchedOnServer(game, uin) == 50; }, "fifty attachments taken");
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  for (const devserver::StoredMail& stored : role->social.mails) {
    EXPECT_EQ(stored.fetched, stored.id > 10 && stored.id <= 60) << stored.id;
  }
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 50 * kGoldEach; }, "the gold paid");
  game.WaitFor([&] { return CurPlayerData()->GetItemNum(kFodder) == fodder + 3; }, "the item in the bag");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the reward window");
  EXPECT_EQ(mail.UnfetchedMailIds().size(), 10u);
}

// The home mail button's dot, or null before the level page has built it.
engine::Node* MailDot() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : static_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  if (page == nullptr) return nullptr;
  auto found = page->BtnDict().find(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIL));
  return found == page->BtnDict().end() ? nullptr : found->second->RedPoint();
}

// The echo numbers of the mail list queries that the server answered, in their order: a query's echo tells whether
// it was sent before a moment of the test.
class AnsweredQueries {
 public:
  void Add(uint32_t echo) {
    std::lock_guard lock(m_mutex);
    m_echoes.push_back(echo);
  }
  std::optional<uint32_t> First() const {
    std::lock_guard lock(m_mutex);
    return m_echoes.empty() ? std::nullopt : std::optional<uint32_t>(m_echoes.front());
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<uint32_t> m_echoes;
};

// A start finds the veteran's four sample mails unread: the server tells of them at the role's login, and the mail
// button's dot shows from the list query that the tell prompts, sent before home, not from the home page's own query
// (five seconds in), however long the server takes to answer.
TEST_F(GameTest, TheMailDotShowsTheUnreadMailsTheServerHoldsFromTheFirstMomentAtHome) {
  game.Start();
  auto answered = std::make_shared<AnsweredQueries>();
  game.Server().Game().Script(net::CSMailQueryListReq::kCmd, [answered](devserver::GameContext& context) {
    answered->Add(context.request.Head.Echo);
    devserver::QueryMailList(context);
  });
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return MailDot() != nullptr; }, "the level page's mail button");
  const uint32_t atHome = LastEcho();
  // The server answers in the order it was asked: the tell's query, if sent, is answered before any later one.
  game.WaitForServer([] { return MailDot()->ActiveInHierarchy(); }, "the mail dot");
  const std::optional<uint32_t> first = answered->First();
  ASSERT_TRUE(first.has_value());
  EXPECT_LE(*first, atHome) << "the dot waited for the home page's own query";
  EXPECT_EQ(MailDataMgr::Instance().GetUnReadMailCnt(), 4);
}

}  // namespace
}  // namespace LumoGame::testing
