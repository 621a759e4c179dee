// The all-windows test's rows for friends, the sect, chat, mail, teams and the account (the windows of
// src/GameLogic/social/friend/, sects/sect/, social/chat/, social/mail/, commerce/storecomment/, commerce/community/,
// commerce/yybact/, social/teaminvite/, activities/achieve/, activities/fbact/, commerce/bindaccount/, social/team/). A
// window of one of these folders adds its row here; see WindowTableTest.cpp.

#include "WindowTableSupport.h"

#include "../FeatureTables.h"
#include "../activities/collection/CollectionSamples.h"
#include "../modes/teamboss/TeamBossSamples.h"
#include "../sects/sect/SectSamples.h"
#include "../social/chat/ChatSamples.h"
#include "../social/friend/FriendSamples.h"
#include "../social/mail/MailSamples.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/activities/fbact/FBActUI.h"
#include "GameLogic/commerce/bindaccount/BindAccountActUI.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/commerce/community/CommunityUI.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/commerce/yybact/YYBActUI.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IMailUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcGiftUI.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcTalkUI.h"
#include "GameLogic/sects/sect/npc/MenPaiYourenlu.h"
#include "GameLogic/sects/sect/windows/MenPaiDonateUI.h"
#include "GameLogic/sects/sect/windows/MenPaiEncouterUI.h"
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sects/sect/windows/MenPaiFengluUI.h"
#include "GameLogic/sects/sect/windows/MenPaiGongFaUI.h"
#include "GameLogic/sects/sect/windows/MenPaiTaskUI.h"
#include "GameLogic/sects/sect/windows/MenPaiUpOfficeUI.h"
#include "GameLogic/sects/sect/windows/MenPaiXiuLianUI.h"
#include "GameLogic/social/chat/ChatData.h"
#include "GameLogic/social/chat/ChatLinkUI.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameLogic/social/chat/voice/ChatVoiceUI.h"
#include "GameLogic/social/friend/AddFriendUI.h"
#include "GameLogic/social/friend/FriendUI.h"
#include "GameLogic/social/mail/MailContentUI.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"

namespace LumoGame::window_table {
namespace {

// The samples go in before the window is asked for, so the friend lists are already filled when
// Init builds the tab. The tab is captured by value because the callback can run after this
// function has returned, when a reference to the parameter would dangle.
void OpenFriends(UIManager& mgr, FriendUITabType tab) {
  testing::FillFriendSamples();
  mgr.ShowWindowAsync<FriendUI>([tab](FriendUI* window) { window->Init(tab); });
}

// T cannot be deduced from the arguments, so a row names it, as in OpenSect<MenPaiTaskUI>(mgr). No
// callback is passed: a window fits here if it can draw itself from the sect samples without an id
// or a further call. The others, such as the talk and gift windows, have their own lambda below.
template <class T>
void OpenSect(UIManager& mgr) {
  testing::FillSectSamples();
  mgr.ShowWindowAsync<T>();
}

// The courtyard of a sect on the home screen's sect page: its five disciples at their places.
template <uint32_t Sect>
void OpenCourtyard(UIManager& mgr) {
  // The sect is a template argument, so &OpenCourtyard<1> already has the shape of a row's opener
  // and needs no lambda around it.
  testing::FillSectSamples();
  // Pushed after the general samples, so that whatever sect those set does not replace the one
  // this row is to show.
  testing::PushSectBase(Sect, 1);
  // Reports the sect function as opened before the home screen appears. The enumerator is cast
  // because the reply carries plain uint32_t ids.
  FuncOpenMgr::Instance().CheckOpenList(
      net::CSGuideFuncOpenedRes{.FuncOpenedList = {static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MENPAI)}});
  // The jump waits for the callback because it needs an existing home window, and by then both the
  // sect and the opened function are in place.
  mgr.ShowWindowAsync<GameMainUI>([](GameMainUI* home) { home->JumpPage(BtnMenPai, 0); });
}

// Building the table opens nothing; the work sits in the openers and happens when one is called.
// An opener leaves its data in singletons that outlive the window, so a row should set up or clear
// what it depends on and not count on the row above it. Several rows may share a window class, as
// the four FriendUI rows do, but the row name in front tells them apart.
std::vector<WindowRow> SocialRows() {
  return {
      // The friend windows.
      {"friend-mine", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::MyFriend); }},
      {"friend-stamina", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::GetTili); }},
      {"friend-applications", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::ApplyList); }},
      {"friend-black-list", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::BlankFriend); }},
      {"friend-add", "AddFriendUI",
       [](UIManager& mgr) {
         // Filled here directly because OpenFriends is tied to FriendUI and its tabs, while this
         // window takes no tab.
         testing::FillFriendSamples();
         mgr.ShowWindowAsync<AddFriendUI>();
       }},
      // The sect windows.
      {"sect-donate", "MenPaiDonateUI", [](UIManager& mgr) { OpenSect<MenPaiDonateUI>(mgr); }},
      {"sect-salary", "MenPaiFengluUI", [](UIManager& mgr) { OpenSect<MenPaiFengluUI>(mgr); }},
      {"sect-offices", "MenPaiUpOfficeUI", [](UIManager& mgr) { OpenSect<MenPaiUpOfficeUI>(mgr); }},
      {"sect-tasks", "MenPaiTaskUI", [](UIManager& mgr) { OpenSect<MenPaiTaskUI>(mgr); }},
      {"sect-training", "MenPaiXiuLianUI", [](UIManager& mgr) { OpenSect<MenPaiXiuLianUI>(mgr); }},
      {"sect-teaching", "MenPaiNpcTeachUI", [](UIManager& mgr) { OpenSect<MenPaiNpcTeachUI>(mgr); }},
      {"sect-entry", "MenPaiEnterTipsUI", [](UIManager& mgr) { OpenSect<MenPaiEnterTipsUI>(mgr); }},
      {"sect-acquaintances", "MenPaiYourenlu", [](UIManager& mgr) { OpenSect<MenPaiYourenlu>(mgr); }},
      {"sect-courtyard-azure-peak", "GameMainUI", &OpenCourtyard<1>, 40},  // the pages slide to the sect page
      {"sect-courtyard-jade-lake", "GameMainUI", &OpenCourtyard<2>, 40},
      {"sect-courtyard-iron-gate", "GameMainUI", &OpenCourtyard<3>, 40},
      {"sect-encounter", "MenPaiEncouterUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         // ShowEncouter has to be called on the finished window, which is why this row does not go
         // through OpenSect.
         mgr.ShowWindowAsync<MenPaiEncouterUI>([](MenPaiEncouterUI* window) { window->ShowEncouter(); });
       }},
      {"sect-talk", "MenPaiNpcTalkUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcTalkUI>([](MenPaiNpcTalkUI* window) {
           // The same id 101 is used by the talk row, both gift rows and the favour ladder, so a
           // change to the samples behind it touches four rows.
           window->InitUI(101);
           // Comes after InitUI, so that the function runs on a window already set to 101.
           window->RunFunc(1);
         });
       }},
      {"sect-gift", "MenPaiNpcGiftUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcGiftUI>([](MenPaiNpcGiftUI* window) { window->InitUI(101); });
       }},
      {"sect-gift-rewards", "MenPaiNpcGiftUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcGiftUI>([](MenPaiNpcGiftUI* window) {
           window->InitUI(101);
           // The one step that sets this row apart from sect-gift: the same window for the same
           // id, with the reward panel opened on top.
           window->ShowRewardPanel();
         });
       }},
      {"sect-favour-ladder", "MenpaiYourenluAttrUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenpaiYourenluAttrUI>([](MenpaiYourenluAttrUI* window) { window->Init(101); });
       }},
      {"sect-arts", "MenPaiGongFaUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiGongFaUI>([](MenPaiGongFaUI* window) {
           window->InitUI(1);
           // The list is read after InitUI has had the chance to fill it. Without the test an
           // empty list would be indexed at element 0; with it the row still shows the window,
           // just with nothing picked.
           if (!window->Items().empty()) window->ClickItem(*window->Items()[0]);
         });
       }},
      // The chat windows.
      {"chat-world", "ChatUI",
       [](UIManager&) {
         SampleRole();
         testing::FillChatSamples();
         // ShowChat opens the window by its own route, so the manager parameter stays unnamed. The
         // first argument is 0 for the two channel rows and a role id for the private one; the
         // third tells the kinds apart, 2 for the world chat, ChatChannel::Global for the
         // cross-server one and 3 for the private one.
         ChatUIController::ShowChat(0, "World chat", 2, 0);
       }},
      // The cross-server channel with two of its three free messages left: the send button says so.
      {"chat-global", "ChatUI",
       [](UIManager&) {
         SampleRole();
         testing::FillChatSamples();
         ChatUIController::ShowChat(0, "Cross-server chat", ChatChannel::Global, 0);
       }},
      {"chat-conversations", "ChatUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillChatSamples();
         // Calls the handler of the list button directly, so the row reaches the conversations by
         // the window's own code without a simulated touch.
         mgr.ShowWindowAsync<ChatUI>([](ChatUI* window) { window->OnClickListBtn(); });
       }},
      {"chat-private", "ChatUI",
       [](UIManager&) {
         SampleRole();
         testing::FillChatSamples();
         // An id and a name belong together within one row only: 900002 is Jade Lotus here, Cloud
         // Walker in team-invite and Iron Crane in team-invite-info.
         ChatUIController::ShowChat(900002, "Jade Lotus", 3, 0);
       }},
      {"chat-link-emoji", "ChatLinkUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ChatLinkUI>([](ChatLinkUI* window) { window->Init(2); });
       }},
      // The voice window counting, waiting for the recognition, and after a drag away.
      {"chat-voice-record", "ChatVoiceUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ChatVoiceUI>(); }},
      {"chat-voice-send", "ChatVoiceUI",
       [](UIManager& mgr) {
         // The event is raised from the callback because before that there is no voice window to
         // react to it. The window parameter is unnamed since the change of state goes through
         // IChatUI; the cancel row works the same way.
         mgr.ShowWindowAsync<ChatVoiceUI>([](ChatVoiceUI*) { GameEvent::Get<IChatUI>()->TransformVoice(); });
       }},
      {"chat-voice-cancel", "ChatVoiceUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<ChatVoiceUI>([](ChatVoiceUI*) { GameEvent::Get<IChatUI>()->CancelVoice(); });
       }},
      // The social windows.
      {"mail-list", "MailUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<MailUI>([](MailUI*) { testing::FillMailSamples(); }); }},
      {"mail-empty", "MailUI",
       [](UIManager& mgr) {
         // The manager is a singleton, so mails filled in by mail-list could still be there. The
         // logout handler resets it before the window opens.
         MailDataMgr::Instance().OnRoleLogout();
         // No mail data arrives in this row, so the refresh is raised by hand to make the open
         // window draw its list.
         mgr.ShowWindowAsync<MailUI>([](MailUI*) { GameEvent::Get<IMailUI>()->RefreshMailList(); });
       }},
      {"mail-content", "MailContentUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<MailContentUI>([](MailContentUI* window) {
           // The detail lives until the end of the callback, so the pointer given to RefreshData
           // is good for that call and must not be kept.
           const net::CSMailData detail = testing::SampleMailDetail();
           window->RefreshData(&detail);
         });
       }},
      {"storecomment-desktop", "StoreCommentUI",
       [](UIManager& mgr) {
         // Text and awards come with the config, the two flags with the data update below. Both
         // precede the show, since the window gets no callback to fill it later. Fields not named
         // in the initialisers keep their defaults.
         StoreCommentDataMgr::Instance().UpdateStoreCommentConfig(
             {.AndroidRewardTextDesc = "Rate the game in the store and take a gift for your trouble.",
              .BootyAwardList = SampleAwards()});
         StoreCommentDataMgr::Instance().UpdateStoreCommentData({.IsOpen = 1, .IsCommented = 1});
         mgr.ShowWindowAsync<StoreCommentUI>();
       }},
      {"community", "CommunityUI",
       [](UIManager& mgr) {
         // Both entries have Visible set to 1, so the row covers a list of two. The config is
         // stored first because Init runs as soon as the window is there.
         CommunityDataMgr::Instance().UpdateCommunityCfg(
             {.ConmunityConfigList = {
                  {.ID = 1, .Name = "Lumo on the forum", .LogoIcon = "icon_community_forum", .Visible = 1},
                  {.ID = 2, .Name = "Lumo chat server", .LogoIcon = "icon_community_chat", .Visible = 1}}});
         mgr.ShowWindowAsync<CommunityUI>([](CommunityUI* window) { window->Init(); });
       }},
      {"yybact", "YYBActUI",
       [](UIManager& mgr) {
         // Goes in through the network manager's handler for the config, before the window that
         // depends on it is opened.
         YYBActNetMgr::Instance().HandleYYBActCfg({.IsOpen = 1, .Booty = SampleAwards(), .ResidenceTime = 10});
         mgr.ShowWindowAsync<YYBActUI>();
       }},
      {"team-invite", "InviteTeammateUI",
       [](UIManager& mgr) {
         // Needed before the loop below, which reads the level of the current player through
         // CurPlayerData().
         SampleRole();
         mgr.ShowWindowAsync<InviteTeammateUI>([](InviteTeammateUI* window) {
           net::CSFriendInviteDataRes res;
           const char* names[] = {"Jade Lotus", "Cloud Walker", "Iron Crane", "Swift Crane"};
           // The bound 4 matches the four names and has to change with them. The index gives ids
           // 900001 to 900004, fight values 18000, 17000, 16000 and 15000, and body types 1, 2, 1,
           // 2.
           for (uint64_t i = 0; i < 4; ++i) {
             net::CSOneFriendData entry;
             // Levels are taken from the player, not written as numbers, so the third friend (i ==
             // 2) stays exactly 30 levels above whatever role SampleRole sets up, while the others
             // match it.
             entry.RoleBaseData = {.RoleID = 900001 + i,
                                   .WorldID = 1,
                                   .RoleName = names[i],
                                   .Level = i == 2 ? CurPlayerData()->Level() + 30 : CurPlayerData()->Level(),
                                   .FightVal = 18000 - 1000 * static_cast<uint32_t>(i),
                                   .BodyType = static_cast<uint8_t>(1 + i % 2),
                                   .Stma = 80};
             // Together with the level above, these flags give four different friends: i = 0 is
             // online, idle and of equal level, 1 is in battle, 2 is 30 levels higher and 3 is
             // offline.
             entry.IsOnline = i == 3 ? 0 : 1;
             entry.IsBattle = i == 1 ? 1 : 0;
             res.InviteData.push_back(entry);
           }
           // The reply goes straight to the window and through no data manager, so it has to be
           // built and delivered in the callback.
           window->UpdateFriendInviteData(res);
         });
       }},
      // The collection events and the sweep.
      {"achieve", "AchieveUI",
       [](UIManager& mgr) {
         // This row and the two after it follow one pattern: fill the samples, then open a window
         // that takes no argument, so the data must be there first.
         testing::FillAchieveSamples();
         mgr.ShowWindowAsync<AchieveUI>();
       }},
      {"social-tasks", "FBActUI",
       [](UIManager& mgr) {
         testing::FillFbSamples();
         mgr.ShowWindowAsync<FBActUI>();
       }},
      {"bind-account", "BindAccountActUI",
       [](UIManager& mgr) {
         testing::FillBindSamples();
         mgr.ShowWindowAsync<BindAccountActUI>();
       }},
      {"team-invite-info", "TeamInviteInfoUI",
       [](UIManager& mgr) {
         // Loaded ahead of the invites and the window, so that whatever they look up in the level
         // tables can be found.
         test::LoadBuiltLevelTables();
         SampleRole();
         // Drops invites left in the team singleton, so the list holds the two added below and
         // nothing from before.
         TeamSys::Instance().ClearData();
         testing::AddInvite(900001, "Jade Lotus", testing::kWarlordsFirst);
         testing::AddInvite(900002, "Iron Crane", 1012);
         mgr.ShowWindowAsync<TeamInviteInfoUI>();
       }},
  };
}

// Nothing in this file uses the object by name; its constructor, run at start-up, is what hands
// over the group name and the function. If this file went into a static library that nothing else
// refers to, the linker could drop it and the rows would silently be missing.
const WindowRowFile kSocialRowsFile("social", &SocialRows);

}  // namespace
}  // namespace LumoGame::window_table
