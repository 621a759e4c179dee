// The sect as players meet it, by taps: a new role joins from the home screen's sect button, donates, takes its
// salary, looks at the offices and leaves; every sect's courtyard holds five disciples whose buttons open their
// windows; a member gives ten gifts against the day's allowance and collects a
// finished task; a logout takes the first role's encounters away.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcGiftUI.h"
#include "GameLogic/sects/sect/npc/MenPaiNpcTalkUI.h"
#include "GameLogic/sects/sect/windows/MenPaiDonateUI.h"
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sects/sect/windows/MenPaiFengluUI.h"
#include "GameLogic/sects/sect/windows/MenPaiGongFaUI.h"
#include "GameLogic/sects/sect/windows/MenPaiJoinUI.h"
#include "GameLogic/sects/sect/windows/MenPaiMainUI.h"
#include "GameLogic/sects/sect/windows/MenPaiPage.h"
#include "GameLogic/sects/sect/windows/MenPaiTaskUI.h"
#include "GameLogic/sects/sect/windows/MenPaiUpOfficeUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/Sect.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr const char* kSectButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgMenPaiBg/m_btnMenPai";

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

devserver::StoredSect ServerSect(Game& game) { return game.Server().Accounts().RoleOf(kVeteranUin, kWorld)->sect; }

void ChangeVeteran(Game& game, const std::function<void(devserver::StoredRole&)>& change) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  change(*role);
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
}

void LoginVeteran(Game& game) {
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Window<GameMainUI>() != nullptr; }, "the home window");
  game.Step(60);
}

MenPaiPage* SectPage() {
  GameMainUI* home = Window<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<MenPaiPage*>(home->GetChildPage(BtnMenPai));
}

MenPaiMainUI* MainView() {
  MenPaiPage* page = SectPage();
  return page == nullptr ? nullptr : page->MainView();
}

// Whether a text under the node, as a rich text lays its rows out, holds `wanted`.
bool ShowsText(const engine::Node& node, const std::string& wanted) {
  const auto* text = node.GetComponent<engine::ui::Text>();
  if (text != nullptr && text->GetText().find(wanted) != std::string::npos) return true;
  const engine::Transform& transform = node.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    if (ShowsText(transform.GetChild(i)->GetNode(), wanted)) return true;
  }
  return false;
}

void OpenSectPage(Game& game) {
  game.Tap(kSectButton);
  game.WaitFor([] { return SectPage() != nullptr; }, "the sect page");
  game.Step(30);
}

engine::Rect RectOf(const engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); }

// The NPC whose speech bubble shows, or none.
MenPaiMainUINpcItem* Speaker() {
  for (MenPaiMainUINpcItem* item : MainView()->NpcItems()) {
    if (item->gameObject()->FindByName("m_tfMsgBg")->ActiveInHierarchy()) return item;
  }
  return nullptr;
}

// A line an NPC says fits its bubble, which no other NPC's buttons cover.
void ExpectTheNextLineToShowWhole(Game& game) {
  game.WaitFor([] { return Speaker() != nullptr; }, "an NPC's line");
  game.Step(2);
  const engine::Node& speaker = *Speaker()->gameObject();
  const engine::Node& label = *speaker.FindByName("m_textMsg");
  const engine::Rect bubble = RectOf(*speaker.FindByName("m_tfMsgBg"));
  const engine::Rect text = RectOf(label);
  // The lines' own height, which a box too small lets spill past its rect.
  EXPECT_GE(label.GetComponent<engine::ui::RectTransform>()->Size().y + 1,
            label.GetComponent<engine::ui::Text>()->PreferredHeight());
  EXPECT_GE(text.y, bubble.y - 1);
  EXPECT_LE(text.y + text.h, bubble.y + bubble.h + 1);
  // The speaker stands above the other NPCs, and every NPC's buttons above all the NPCs (its own "Talk" too).
  const engine::Transform& view = *speaker.GetTransform().Parent();
  size_t lastNpc = 0;
  for (const MenPaiMainUINpcItem* item : MainView()->NpcItems()) {
    lastNpc = std::max(lastNpc, item->gameObject()->GetTransform().SiblingIndex());
  }
  EXPECT_EQ(speaker.GetTransform().SiblingIndex(), lastNpc) << "another NPC covers the bubble";
  for (size_t i = 0; i < lastNpc; ++i) {
    const engine::Node& below = view.GetChild(i)->GetNode();
    EXPECT_EQ(below.Name().rfind("m_tfNpcFuncList", 0), std::string::npos) << below.Name() << " lies under an NPC";
  }
  game.Screenshot("sect-game-npc-line");
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a bubble must leave in sight: every shown button of the view, every NPC's name plate, the title and the
// contribution, by name.
void CollectKeptInSight(const engine::Node& node, std::vector<std::pair<std::string, engine::Rect>>& kept) {
  if (!node.ActiveInHierarchy()) return;
  const std::string& name = node.Name();
  const bool plate = name == "m_tfTopInfo" || name == "m_tfTitle" || name == "m_rectGongxian";
  if (name.rfind("m_btn", 0) == 0 || plate) kept.emplace_back(name, RectOf(node));
  const engine::Transform& transform = node.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) CollectKeptInSight(transform.GetChild(i)->GetNode(), kept);
}

// Each NPC in turn says each line of its talk group: the bubble stays on the screen and covers no button of the view
// (the NPCs' "Talk", "Arts", "Office" and "Shop", the entries, the bottom bar), no NPC's name, the title or the
// contribution.
void ExpectNoBubbleToCoverAButtonOrAName(Game& game) {
  const engine::Node& view = *MainView()->gameObject();
  const engine::Rect screen = RectOf(view);
  for (MenPaiMainUINpcItem* item : MainView()->NpcItems()) {
    if (!item->gameObject()->ActiveInHierarchy() || item->NpcId() == 0) continue;
    const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(item->NpcId());
    for (const ResDef::MenPaiTalkGroupConfig* row : MenPaiCfgMgr::Instance().GetMenPaiGroupConfigs(npc->TalkGroupID)) {
      item->ShowMsg(8, 2, row->Text);
      game.Step(1);
      const engine::Rect bubble = RectOf(*item->gameObject()->FindByName("m_tfMsgBg"));
      std::vector<std::pair<std::string, engine::Rect>> kept;
      CollectKeptInSight(view, kept);
      for (const auto& [name, rect] : kept) {
        EXPECT_FALSE(Overlap(bubble, rect))
            << item->NpcId() << "'s bubble \"" << row->Text << "\" covers " << name << " at " << rect.x << "," << rect.y
            << " (bubble " << bubble.x << "," << bubble.y << " " << bubble.w << "x" << bubble.h << ")";
      }
      EXPECT_TRUE(bubble.x >= screen.x && bubble.y >= screen.y && bubble.x + bubble.w <= screen.x + screen.w &&
                  bubble.y + bubble.h <= screen.y + screen.h)
          << item->NpcId() << "'s bubble leaves the screen";
      game.Screenshot("sect-game-bubble-" + std::to_string(item->NpcId()));
    }
    item->ShowMsg(8, 0, "");
    game.Step(1);
  }
}

// A locked sect's condition stands level with the lock beside it, one line or two: the text block's middle is its
// box's, as the lock's is.
void ExpectTheLockTextLevelWithItsLock(const engine::Node& entry) {
  const engine::Node* lock = entry.FindByName("m_textLock");
  ASSERT_NE(lock, nullptr);
  ASSERT_TRUE(lock->ActiveInHierarchy());
  const auto* text = lock->GetComponent<engine::ui::Text>();
  const auto& layout = text->Layout();
  ASSERT_FALSE(layout.lines.empty()) << text->GetText();
  const engine::Rect& box = lock->GetComponent<engine::ui::RectTransform>()->GetRect();
  const float blockMiddle = layout.lines.front().top - layout.size.y / 2;
  EXPECT_NEAR(blockMiddle, box.y + box.h / 2, 2.0f) << text->GetText() << " stands off its lock's middle";
}

// A new role in no sect sees the sect button's red dot, and it stands for something to do: the Azure Peak can be
// joined from the start, and the first tap on it joins (Jade Lake, which waits for Bamboo road, only says so); its
// NPCs' lines show whole in their bubbles, which cover none of the courtyard's buttons or names.
TEST_F(GameTest, ANewRolesSectDotMeansASectCanBeJoined) {
  game.Start();
  CreateANewRoleByTaps(game, "newcomer", "bamboo-gate");
  EXPECT_TRUE(game.Shown(std::string(kSectButton) + "/m_goMenPaiRedPoint"));
  EXPECT_TRUE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(1));
  OpenSectPage(game);
  MenPaiJoinUI* join = SectPage()->JoinView();
  ASSERT_NE(join, nullptr);
  ASSERT_EQ(join->Items().size(), 3u);
  // Jade Lake waits for Bamboo road: its entry says so beside its lock, a tap on it says so too and joins nothing.
  ExpectTheLockTextLevelWithItsLock(*join->Items()[1]->gameObject());
  game.TapNode(*join->Items()[1]->gameObject());
  game.WaitFor([] { return TipShows("Clear Bamboo road to open"); }, "the lock tip");
  EXPECT_FALSE(MenPaiDataMgr::Instance().isInMenPai());
  game.TapNode(*join->Items()[0]->gameObject());
  game.WaitFor([] { return MenPaiDataMgr::Instance().isInMenPai(); }, "the joined sect");
  game.WaitFor([] { return MainView() != nullptr && MainView()->Visible(); }, "the main view");
  ExpectTheNextLineToShowWhole(game);
  ExpectNoBubbleToCoverAButtonOrAName(game);
}

TEST_F(GameTest, ARoleJoinsDonatesTakesItsSalaryAndLeavesTheSectByTaps) {
  game.Start();
  LoginVeteran(game);
  OpenSectPage(game);
  MenPaiJoinUI* join = SectPage()->JoinView();
  ASSERT_NE(join, nullptr);
  // The closed Shadow Vale is not listed; Jade Lake and Iron Gate, which wait for Bamboo road and River town, are
  // open to a role that has won both.
  ASSERT_EQ(join->Items().size(), 3u);
  EXPECT_TRUE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(2));
  EXPECT_TRUE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(3));
  game.Screenshot("sect-game-join");

  game.TapNode(*join->Items()[0]->gameObject());
  game.WaitFor([] { return Window<MenPaiEnterTipsUI>() != nullptr; }, "the entry banner");
  game.WaitFor([] { return MainView() != nullptr && MainView()->Visible(); }, "the main view");
  EXPECT_FALSE(join->Visible());
  // The lowest SortID, the master, stands in the first slot though the table lists the elder first.
  EXPECT_EQ(MainView()->NpcItems()[0]->NpcId(), 101u);
  game.WaitFor([] { return Window<MenPaiEnterTipsUI>() == nullptr; }, "the banner to close after its seconds");
  EXPECT_EQ(ServerSect(game).menPaiId, 1u);
  game.Screenshot("sect-game-main");

  // Donations: five a day; one adds ten contribution.
  game.TapText("Donate");
  game.WaitFor([] { return Window<MenPaiDonateUI>() != nullptr; }, "the donation window");
  game.Step(10);
  game.TapNode(Window<MenPaiDonateUI>()->Items()[0]->gameObject()->GetTransform().Find("m_btnDonate")->GetNode());
  game.WaitFor([] { return TipShows("Thank you for your donation."); }, "the donation tip");
  game.WaitFor([] { return MenPaiDataMgr::Instance().GetCurMenPaiGongXian() == 510; }, "the new contribution");
  EXPECT_EQ(MenPaiDataMgr::Instance().GetDonateLeftCnt(1), 4);
  game.Screenshot("sect-game-donate");
  UISys::Mgr().CloseWindow<MenPaiDonateUI>();
  game.Step(10);

  // The salary once a day.
  game.TapText("Salary");
  game.WaitFor([] { return Window<MenPaiFengluUI>() != nullptr; }, "the salary window");
  game.Step(10);
  game.TapText("Collect");
  game.WaitFor([] { return Window<MenPaiFengluUI>() == nullptr; }, "the salary window to close");
  EXPECT_TRUE(ServerSect(game).salaryTaken);
  game.WaitFor([] { return Window<GetRewardUI>() != nullptr; }, "the salary's reward");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);
  // A tip still on screen would take the tap; a fast build gets here before the earlier tips have gone.
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("TipUI") == nullptr; }, "the earlier tips to go");
  game.WaitFor([] { return !MenPaiDataMgr::Instance().CanGetFenglu(); }, "the salary's state push");
  game.TapText("Salary");
  game.WaitFor([] { return TipShows("Today's salary has been collected."); }, "the salary-taken tip");

  // Offices: only the next one shows its cost; two above says which comes first.
  game.TapText("Office");
  game.WaitFor([] { return Window<MenPaiUpOfficeUI>() != nullptr; }, "the office window");
  game.Step(10);
  const auto& rows = Window<MenPaiUpOfficeUI>()->Items();
  ASSERT_EQ(rows.size(), 4u);
  // The rise to the inner disciple costs the outer disciple's 50; no other row shows a cost.
  EXPECT_EQ(rows[0]->CostShown(), "Costs 50 contribution");
  EXPECT_EQ(rows[1]->CostShown(), "");
  game.Screenshot("sect-game-office");
  game.TapNode(*rows[2]->gameObject());
  game.WaitFor([] { return TipShows("Rise to Core disciple before Deacon."); }, "the two-above tip");
  UISys::Mgr().CloseWindow<MenPaiUpOfficeUI>();
  game.Step(10);

  // Leaving costs 100 of the 510; rejoining in the same login asks first.
  game.TapText("Leave");
  game.WaitFor([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }, "the leave confirmation");
  game.TapText("Confirm");
  game.WaitFor([] { return !MenPaiDataMgr::Instance().isInMenPai(); }, "leaving");
  game.WaitFor([] { return SectPage()->JoinView()->Visible(); }, "the join view again");
  EXPECT_EQ(ServerSect(game).gongXian, 420u);  // 500, a donation's 10 and the salary's 10, less 100
  game.Step(10);
  const SentRequests joins(net::CSJoinMenPaiReq::kCmd);
  game.TapNode(*SectPage()->JoinView()->Items()[0]->gameObject());
  game.WaitFor([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }, "the rejoin confirmation");
  game.Step(10);
  game.Screenshot("sect-game-rejoin");
  EXPECT_EQ(joins.Count(), 0);  // nothing is sent before the player agrees
  game.WaitForAnswers();
  EXPECT_EQ(ServerSect(game).menPaiId, 0u);
}

// A tap on one of the courtyard's buttons opens its window, which then closes.
template <class T>
void ExpectTheButtonToOpen(Game& game, const char* button, const char* what) {
  game.TapNode(*MainView()->gameObject()->FindByName(button));
  game.WaitFor([] { return Window<T>() != nullptr; }, what);
  game.Step(10);
  UISys::Mgr().CloseWindow<T>();
  game.Step(10);
}

// The buttons of each place stand clear of every NPC's face, the upper three quarters of its picture (the buttons
// of an NPC may stand on its feet), so that no face is hidden behind a "Talk".
void ExpectTheButtonsClearOfTheFaces() {
  const engine::Node& view = *MainView()->gameObject();
  for (size_t slot = 1; slot <= 5; ++slot) {
    const engine::Node& group = *view.FindByName("m_tfNpcFuncList" + std::to_string(slot));
    for (const MenPaiMainUINpcItem* item : MainView()->NpcItems()) {
      engine::Rect face = RectOf(*item->gameObject()->FindByName("m_imgIcon"));
      face.y += face.h / 4;
      face.h *= 0.75f;
      EXPECT_FALSE(Overlap(RectOf(group), face)) << group.Name() << " covers the face of " << item->NpcId();
    }
  }
}

// Each of the five places shows a disciple of the sect, and each "Talk" opens that disciple, who answers a talk.
void ExpectFiveDisciplesWhoseButtonsWork(Game& game, uint32_t sect) {
  const std::vector<MenPaiMainUINpcItem*>& items = MainView()->NpcItems();
  ASSERT_EQ(items.size(), 5u);
  ExpectTheButtonsClearOfTheFaces();
  for (size_t slot = 0; slot < items.size(); ++slot) {
    const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(items[slot]->NpcId());
    ASSERT_NE(npc, nullptr) << "sect " << sect << "'s place " << slot + 1 << " shows no disciple";
    EXPECT_EQ(npc->MenPaiID, sect);
    EXPECT_EQ(npc->SortID, slot + 1);
    EXPECT_TRUE(ShowsText(*items[slot]->gameObject(), npc->Name));
    const std::string talk = "m_btnNpcTalk" + std::to_string(slot + 1);
    game.TapNode(*MainView()->gameObject()->FindByName(talk));
    game.WaitFor([] { return Window<MenPaiNpcTalkUI>() != nullptr; }, "the talk window");
    game.Step(10);
    MenPaiNpcTalkUI& window = *Window<MenPaiNpcTalkUI>();
    EXPECT_TRUE(ShowsText(*window.gameObject(), npc->Name)) << talk << " opens another disciple";
    ASSERT_EQ(npc->FuncBtn[0], static_cast<uint32_t>(ResDef::MenPaiNpcFuncType::MENPAI_NPC_FUNC_TYPE_TALK));
    game.TapNode(*window.FuncButtons()[0]);
    game.WaitFor([&window] { return !window.Messages().empty(); }, "a talk line");
    EXPECT_EQ(window.Messages().back().rfind(npc->Name + ":", 0), 0u) << npc->Name << " has no line to say";
    game.Screenshot("sect-game-courtyard-talk-" + std::to_string(npc->NpcID));
    UISys::Mgr().CloseWindow<MenPaiNpcTalkUI>();
    game.Step(10);
  }
  ExpectTheButtonToOpen<MenPaiGongFaUI>(game, "m_btnWuxue", "the arts window");
  ExpectTheButtonToOpen<MenPaiUpOfficeUI>(game, "m_btnOffice", "the office window");
  ExpectTheButtonToOpen<MenPaiExchangeUI>(game, "m_btnShop", "the sect shop");
}

// The veteran joins each sect in turn, leaving the one before: every courtyard shows its five disciples, whose
// buttons open their windows and whose lines keep clear of the buttons and names.
TEST_F(GameTest, EverySectsCourtyardShowsFiveDisciplesWhoseButtonsWork) {
  game.Start();
  LoginVeteran(game);
  OpenSectPage(game);
  for (uint32_t sect = 1; sect <= 3; ++sect) {
    SCOPED_TRACE("sect " + std::to_string(sect));
    if (sect > 1) {
      game.TapText("Leave");
      game.WaitFor([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }, "the leave confirmation");
      game.TapText("Confirm");
      game.WaitFor([] { return SectPage()->JoinView()->Visible(); }, "the join view again");
      game.Step(10);
    }
    // A sect not joined before takes one tap.
    game.TapNode(*SectPage()->JoinView()->Items()[sect - 1]->gameObject());
    game.WaitFor([sect] { return MenPaiDataMgr::Instance().GetCurMenPaiId() == sect; }, "the joined sect");
    game.WaitFor([] { return MainView() != nullptr && MainView()->Visible(); }, "the main view");
    game.WaitFor([] { return Window<MenPaiEnterTipsUI>() == nullptr; }, "the entry banner to close");
    game.Step(10);
    game.Screenshot("sect-game-courtyard-" + std::to_string(sect));
    ExpectFiveDisciplesWhoseButtonsWork(game, sect);
    ExpectNoBubbleToCoverAButtonOrAName(game);
  }
}

// The rewards tab shows the level just reached, whose cells show what its rows pay: a currency's row, which names
// no item, shows its currency.
void ExpectFavourRewardsShowWhatTheyPay(Game& game) {
  engine::Node* tab = Window<MenPaiNpcGiftUI>()->gameObject()->FindByName("m_btnRewardPanelTab");
  ASSERT_NE(tab, nullptr);
  game.TapNode(*tab);
  game.Step(10);
  game.Screenshot("sect-game-favour-rewards");
  size_t shown = 0;
  for (const RewardItemEx* cell : Window<MenPaiNpcGiftUI>()->RewardCells()) {
    if (!cell->gameObject()->ActiveSelf()) continue;
    ASSERT_NE(cell->ShowData(), nullptr);
    EXPECT_NE(cell->ShowData()->ItemId, 0) << "a reward of " << cell->ShowData()->Num << " shows no item";
    ++shown;
  }
  EXPECT_GT(shown, 0u) << "the selected favour level pays nothing";
}

TEST_F(GameTest, AMemberGivesTenGiftsAgainstTheDaysAllowanceAndCollectsAFinishedTask) {
  const ClockClearOfTheDaysTurns clock;
  game.Start();
  const uint32_t now = clock.Now();
  ChangeVeteran(game, [now](devserver::StoredRole& role) {
    role.sect.menPaiId = 1;
    role.sect.office = 1;
    role.sect.history = {1};
    role.sect.day = ClockClearOfTheDaysTurns::ServerDay();
    role.sect.npcs[102].giftsToday = 16;  // 20 a day for all: 4 left
    role.sect.taskId = 11;
    role.sect.taskStart = now - 8000;  // the two-hour task has run out
  });
  LoginVeteran(game);
  OpenSectPage(game);
  ASSERT_NE(MainView(), nullptr);

  // The fourth slot is Senior Bai, who has no limit of his own.
  game.TapNode(*MainView()->NpcItems()[3]->gameObject());
  game.WaitFor([] { return Window<MenPaiNpcTalkUI>() != nullptr; }, "the talk window");
  game.Step(10);
  game.Screenshot("sect-game-talk");
  game.TapText("Gift");
  game.WaitFor([] { return Window<MenPaiNpcGiftUI>() != nullptr; }, "the gift window");
  game.Step(10);
  // Of the four gift rows the first three are offered, by item id.
  ASSERT_EQ(Window<MenPaiNpcGiftUI>()->GiftItems().size(), 3u);
  EXPECT_EQ(Window<MenPaiNpcGiftUI>()->GiftItems()[2]->ItemID(), 7803u);
  EXPECT_EQ(Window<MenPaiNpcGiftUI>()->SelectedItem(), 7801u);
  game.TapText("Give ten");
  game.WaitFor([] { return TipShows("No more gifts can be given today."); }, "the allowance tip");
  game.WaitForServer([&] { return ServerSect(game).npcs[104].giftsToday == 4; }, "four gifts given");
  // Twenty favour reach the next level, whose reward comes in its own push.
  game.WaitFor([] { return Window<GetRewardUI>() != nullptr; }, "the favour level's reward");
  game.Screenshot("sect-game-gift");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  ExpectFavourRewardsShowWhatTheyPay(game);
  UISys::Mgr().CloseWindow<MenPaiNpcGiftUI>();
  UISys::Mgr().CloseWindow<MenPaiNpcTalkUI>();
  game.Step(10);

  game.TapText("Tasks");
  game.WaitFor([] { return Window<MenPaiTaskUI>() != nullptr; }, "the task window");
  game.Step(10);
  MenPaiTaskUIItem* sweep = Window<MenPaiTaskUI>()->Items()[0];
  ASSERT_EQ(sweep->Config()->TaskID, 11u);
  EXPECT_EQ(sweep->State(), MenPaiTaskState::Finished);
  EXPECT_EQ(sweep->TimeText(), "2 h");
  game.Screenshot("sect-game-task");
  game.TapText("Collect");
  // The reward is paid and the same task starts again.
  game.WaitForServer([&] { return ServerSect(game).taskId == 11 && ServerSect(game).taskStart >= now; },
                     "the task to start again");
}

bool StartGreyed(const MenPaiTaskUIItem& item) {
  const auto* effect = item.gameObject()->FindByName("m_btnStart")->GetComponent<UIImageEffect>();
  return effect != nullptr && effect->IsGray();
}

// A task for a higher office shows its start greyed and is refused in the window itself, with a tip that stands
// long enough to read.
TEST_F(GameTest, ATaskForAHigherOfficeIsRefusedWithATipThatStands) {
  const ClockClearOfTheDaysTurns clock;
  game.Start();
  ChangeVeteran(game, [](devserver::StoredRole& role) {
    role.sect.menPaiId = 1;
    role.sect.office = 1;
    role.sect.history = {1};
    role.sect.day = ClockClearOfTheDaysTurns::ServerDay();
    role.sect.taskId = 0;
  });
  LoginVeteran(game);
  OpenSectPage(game);
  game.TapText("Tasks");
  game.WaitFor([] { return Window<MenPaiTaskUI>() != nullptr; }, "the task window");
  game.Step(10);
  MenPaiTaskUIItem* gate = Window<MenPaiTaskUI>()->Items()[2];
  ASSERT_EQ(gate->Config()->TaskID, 13u);  // for the second office
  // Before the tap, its start reads as out of reach, and the first office's do not.
  for (MenPaiTaskUIItem* item : Window<MenPaiTaskUI>()->Items()) {
    const bool higher = item->Config()->MinOffice > 1;
    EXPECT_EQ(StartGreyed(*item), higher) << item->Config()->TaskID;
    EXPECT_EQ(ShowsText(*item->gameObject(), "Needs office"), higher) << item->Config()->TaskID;
  }
  game.Screenshot("sect-game-task-higher-office");
  game.TapNode(*gate->gameObject()->FindByName("m_btnStart"));
  ExpectTipStands(game, "Your office is too low for this task.", "sect-game-task-refused");
  EXPECT_EQ(ServerSect(game).taskId, 0u);
}

// The leave privilege takes a quarter off: 75 of the 100 are asked, and 74 held is not enough, which the
// confirmation says without sending the request.
TEST_F(GameTest, ALeaveShortOfItsDiscountedCostSaysSoAndSendsNothing) {
  game.Start();
  ChangeVeteran(game, [](devserver::StoredRole& role) {
    role.sect.menPaiId = 1;
    role.sect.office = 1;
    role.sect.history = {1};
    role.sect.gongXian = 74;
  });
  LoginVeteran(game);
  PrivilegeDataMgr::Instance().HandleNotifyPrivilegeData({.PrivilegeList = {{.PrivilegeType = 4, .Val = 2500}}});
  OpenSectPage(game);
  ASSERT_NE(MainView(), nullptr);
  game.TapText("Leave");
  game.WaitFor([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }, "the leave confirmation");
  game.Step(10);
  EXPECT_TRUE(ShowsText(Window<ButtonTipTitleConfirmUI>()->Require("m_richTextContent"), "It costs 75 contribution."));
  game.Screenshot("sect-game-leave-short");
  // The server, which knows nothing of the privilege, would refuse a leave sent anyway: only the client's own record
  // of what went out tells that the confirmation sent none.
  const SentRequests leaves(net::CSLeaveMenPaiReq::kCmd);
  game.TapText("Confirm");
  game.WaitFor([] { return TipShows("Not enough contribution to leave."); }, "the shortfall tip");
  EXPECT_EQ(leaves.Count(), 0);
  game.WaitForAnswers();
  EXPECT_TRUE(MenPaiDataMgr::Instance().isInMenPai());
  EXPECT_EQ(ServerSect(game).menPaiId, 1u);
  EXPECT_EQ(ServerSect(game).gongXian, 74u);
}

TEST_F(GameTest, ALogoutTakesTheRolesEncountersAway) {
  game.Start();
  ChangeVeteran(game, [](devserver::StoredRole& role) {
    role.sect.menPaiId = 1;
    role.sect.office = 1;
  });
  LoginVeteran(game);
  OpenSectPage(game);
  game.WaitFor([] { return MenPaiDataMgr::Instance().CheckMenPaiEncouterEntrence(); }, "the veteran's encounters");
  ASSERT_NE(MainView(), nullptr);
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
  EXPECT_FALSE(MenPaiDataMgr::Instance().CheckMenPaiEncouterEntrence());
  EXPECT_FALSE(MenPaiDataMgr::Instance().GetUnFinishEncouterList().has_value());
  EXPECT_FALSE(MenPaiDataMgr::Instance().isInMenPai());
}

}  // namespace
}  // namespace LumoGame::testing
