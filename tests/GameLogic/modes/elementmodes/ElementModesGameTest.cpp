// The custom boss and the five-element cellar as the veteran meets them, by taps from the role page's "More"
// list: the custom boss's rewards list the unclaimed ones first and claim-all takes what today's best reached; a
// custom-boss fight is started by the server, re-run and paid; the cellar turns a card for an explore item and
// goes down through its portal; a logout leaves nothing of the role to the next one; and today's element tower
// starts from the list with the choice of its skills, which its battle learns.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../framework/ui/sprite/SpritePixels.h"
#include "../endless/PveGameSteps.h"
#include "Engine/core/Time.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/customboss/CustomBossAwardUI.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossMainUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarCardItem.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kVeteranUin = 10001;
constexpr int32_t kWorld = 1;
constexpr int32_t kPortal = 4;
constexpr int32_t kBooty = 3;
constexpr int32_t kBoss = 1;
constexpr const char* kBattleProgress = "BattleMainUI/m_rectContainer/m_goProgress";
constexpr const char* kHeroesOnTheFloor = "FiveElementCellarUI/m_rectContainer/peopleRow/m_textPeople";
constexpr const char* kSecondCellarPlayer = "GameTest.TheSecondPlayerComesOntoTheVeteransCellarFloorAndGoesDown";

bool RewardShown() { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }

std::vector<int32_t> AwardRows() {
  std::vector<int32_t> rows;
  for (const auto* row : UISys::Mgr().GetWindow<CustomBossAwardUI>()->Rows()) rows.push_back(row->HardPoint());
  return rows;
}

void OpenFromMore(Game& game, const char* line) {
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText(line);
}

void OpenCustomBoss(Game& game) {
  OpenFromMore(game, "Custom boss");
  game.WaitFor([] { return Open<CustomBossMainUI>(); }, "the custom boss window");
  game.Step(20);
}

devserver::StoredCellar StoredCellarOf(Game& game) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  return role ? role->elementModes.cellar : devserver::StoredCellar{};
}

size_t CardOfKind(const devserver::StoredCellar& cellar, int32_t kind) {
  for (size_t i = 0; i < cellar.cards.size(); ++i) {
    if (cellar.cards[i].kind == kind && !cellar.cards[i].turned) return i;
  }
  ADD_FAILURE() << "no card of kind " << kind;
  return 0;
}

void TapCard(Game& game, size_t index) {
  FiveElementCellarUI* window = UISys::Mgr().GetWindow<FiveElementCellarUI>();
  ASSERT_LT(index, window->Cards().size());
  engine::Node* button = window->Cards()[index]->gameObject()->FindByName("m_btnClick");
  ASSERT_NE(button, nullptr);
  game.TapNode(*button);
}

// The cellar opened from the "More" list, with the preview of its floor's eight cards.
void OpenCellar(Game& game) {
  OpenFromMore(game, "Five-element cellar");
  game.WaitFor([] { return Open<FiveElementCellarUI>(); }, "the cellar");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards().size() == 8; }, "the preview");
}

// Every line of the role page's "More" list has a picture of its own, and its label breaks no word across lines.
TEST_F(GameTest, EachMoreLineHasItsOwnIconAndAWholeWordLabel) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  RoleMoreUI::Show();
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.Screenshot("rolemore-game-list");
  std::map<std::vector<uint32_t>, std::string> pictures;
  for (RoleMoreUI::MoreItem* item : UISys::Mgr().GetWindow<RoleMoreUI>()->Items()) {
    const std::string label = item->gameObject()->FindByName("m_textName")->GetComponent<engine::ui::Text>()->GetText();
    const auto* icon = item->gameObject()->FindByName("m_imgIcon")->GetComponent<engine::ui::Image>();
    ASSERT_NE(icon->GetSprite(), nullptr) << label;
    const auto [seen, added] = pictures.emplace(testing::PictureOf(*icon->GetSprite()), label);
    EXPECT_TRUE(added) << label << ": the picture of " << seen->second;
    const engine::ui::TextLayout& layout =
        item->gameObject()->FindByName("m_textName")->GetComponent<engine::ui::Text>()->Layout();
    for (size_t l = 0; l + 1 < layout.lines.size(); ++l) {
      const size_t end = layout.lines[l].firstGlyph + layout.lines[l].glyphCount;
      const bool atSpace = (end > 0 && layout.glyphs[end - 1].c == U' ') || layout.glyphs[end].c == U' ';
      EXPECT_TRUE(atSpace) << label << " breaks a word after line " << l;
    }
  }
}

TEST_F(GameTest, TheCustomBossRewardsListUnclaimedFirstAndClaimAllTakesWhatTodaysBestReached) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.elementModes.customBoss = {.day = ServerDay(), .best = 250, .claimed = {100}};
  });
  game.WaitForServer([] { return CustomBossDataMgr::Instance().BestHardPointToday() == 250; }, "today's best");
  OpenCustomBoss(game);
  game.Screenshot("customboss-game-main");
  game.Tap("CustomBossMainUI/m_rectContainer/m_btnAward");
  game.WaitFor([] { return Open<CustomBossAwardUI>(); }, "the rewards");
  game.Step(10);
  EXPECT_EQ(AwardRows(), (std::vector<int32_t>{200, 300, 100}));
  game.Screenshot("customboss-game-awards");

  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.Tap("CustomBossAwardUI/m_btnQuickGet");
  game.WaitForServer([] { return CustomBossDataMgr::Instance().IsGetAwarded(200); }, "the claim of 200");
  game.WaitFor(RewardShown, "the reward window");
  EXPECT_FALSE(CustomBossDataMgr::Instance().IsGetAwarded(300)) << "300 lies beyond today's best";
  game.WaitForServer([diamonds] { return CurPlayerData()->Diamond() == diamonds + 40; }, "the 40 diamonds of 200");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
  EXPECT_EQ(AwardRows(), (std::vector<int32_t>{300, 100, 200}));
  EXPECT_FALSE(CustomBossDataMgr::Instance().IsCanGetAll());
}

TEST_F(GameTest, ACustomBossFightIsStartedByTheServerReRunAndPaid) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  OpenCustomBoss(game);
  // Every buff of the first boss: its 100 and 30 + 50 + 80.
  game.Tap("CustomBossMainUI/m_rectContainer/buffHead/m_btnAll");
  game.WaitForText("CustomBossMainUI/m_rectContainer/buffHead/m_textSelectNum", "3/3");
  EXPECT_EQ(game.Text("CustomBossMainUI/m_rectContainer/infoRow/m_textNandu"), "260");
  game.Screenshot("customboss-game-buffs");

  game.Tap("CustomBossMainUI/m_rectContainer/m_btnFight");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the custom boss's battle");
  EXPECT_EQ(BattleSys::Instance().GetCurLevelBaseCfg()->LevelID, 8701u);
  ExpectTheBossBornWholeInTheBandBesideTheHero(game);
  game.Step(300);
  EXPECT_FALSE(game.Shown(kBattleProgress)) << "the boss's level has no later wave to count towards";
  game.Screenshot("customboss-game-battle");
  // The boss is fought down by taps; the result comes only once the server's re-run matched the report, and the
  // won fight raises today's best to its hardness.
  PlayToResult(game);
  game.Step(90);  // the outcome and the rewards show after the title
  game.Screenshot("customboss-game-result");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.WaitForServer([] { return CustomBossDataMgr::Instance().BestHardPointToday() == 260; }, "today's best");
  // The back key leaves the result as its close button does, and asks nothing about leaving the game.
  game.WaitForNode("BattleResultUI/m_btnClose");
  SDKCallback::OnBackBtnClick();  // a fight-value change shown over the result lets the key through
  game.WaitFor([] { return !Open<BattleResultUI>() && !BattleSys::Instance().IsInBattle(); }, "the battle left");
  game.Step(5);
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>()) << "no question about leaving the game";
}

TEST_F(GameTest, TheCellarTurnsACardForAnExploreItemAndGoesDownThroughItsPortal) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 2}; });
  OpenCellar(game);
  game.Step(20);
  game.Screenshot("cellar-game-preview");

  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.Tap("FiveElementCellarUI/m_rectContainer/BottomNode/m_btnFight");
  game.WaitForServer([&info] { return info.IsStartExplore(); }, "the floor's exploration");
  game.WaitFor([&info] { return !info.IsPlayingShuffleAnim(); }, "the shuffle");
  const devserver::StoredCellar dealt = StoredCellarOf(game);
  ASSERT_EQ(dealt.cards.size(), 8u);

  // A reward card: one item goes, the card turns and its reward shows once the flip has ended.
  const size_t booty = CardOfKind(dealt, kBooty);
  const uint32_t gold = CurPlayerData()->Gold;
  TapCard(game, booty);
  game.WaitForServer([&info] { return info.HeZuiChuCount() == 1; }, "the explore item spent");
  game.WaitFor(RewardShown, "the card's reward");
  EXPECT_TRUE(UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[booty]->IsOpen());
  game.WaitForServer([gold] { return CurPlayerData()->Gold == gold + 300; }, "the card's gold");
  game.Screenshot("cellar-game-turned");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.WaitFor([] { return !RewardShown(); }, "the reward window closed");

  // The portal turns with the last item; a tap on the turned portal takes the way down.
  const size_t portal = CardOfKind(dealt, kPortal);
  TapCard(game, portal);
  game.WaitForServer([&info] { return info.HeZuiChuCount() == 0; }, "the last explore item");
  game.WaitFor([portal] { return !UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[portal]->IsFlipping(); },
               "the portal's flip");
  TapCard(game, portal);
  game.WaitForServer([&info] { return info.CurLayer() == 2 && !info.IsStartExplore(); }, "the next floor");
  EXPECT_EQ(game.Text("FiveElementCellarUI/m_rectContainer/m_textTitle"), "Cellar floor 2");
  game.Step(20);
  game.Screenshot("cellar-game-next-floor");
}

// The boss card, once turned, starts the fight of the floor's guardian for an explore item; the server re-runs the
// won battle and pays the boss's rewards, and the boss stands no more. The window's close button closes it.
TEST_F(GameTest, TheCellarsTurnedBossCardFightsTheGuardianToAResultThatPaysItsRewards) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 3}; });
  OpenCellar(game);
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.Tap("FiveElementCellarUI/m_rectContainer/BottomNode/m_btnFight");
  game.WaitForServer([&info] { return info.IsStartExplore(); }, "the floor's exploration");
  game.WaitFor([&info] { return !info.IsPlayingShuffleAnim(); }, "the shuffle");
  const size_t boss = CardOfKind(StoredCellarOf(game), kBoss);
  TapCard(game, boss);
  game.WaitForServer([&info] { return info.BossState() == 1 && info.HeZuiChuCount() == 2; }, "the boss turned");
  game.WaitFor([boss] { return !UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[boss]->IsFlipping(); },
               "the boss's flip");

  const uint32_t diamonds = CurPlayerData()->Diamond();
  TapCard(game, boss);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the guardian's battle");
  EXPECT_EQ(BattleSys::Instance().GetCurLevelBaseCfg()->LevelID, 8721u);
  EXPECT_EQ(StoredCellarOf(game).items, 1) << "the fight's explore item";
  ExpectTheBossBornWholeInTheBandBesideTheHero(game);
  ExpectTheHeroDrawnInFrontOfTheBossAtHerSide(game);
  game.Step(60);
  game.Screenshot("cellar-game-boss-battle");
  // The guardian is fought down by taps; the result comes once the server's re-run matched the report.
  PlayToResult(game);
  EXPECT_FALSE(game.Shown(kBattleProgress)) << "a lone boss's level has no progress to count";
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.Step(90);  // the rewards show after the title
  game.Screenshot("cellar-game-boss-result");
  EXPECT_EQ(UISys::Mgr()
                .GetWindow<BattleResultUI>()
                ->gameObject()
                ->FindByName("m_textStage")
                ->GetComponent<engine::ui::Text>()
                ->GetText(),
            "Five-element cellar")
      << "the mode's name, not its chapter's number";
  // The guardian's 1000 gold and the battle's 100 show as one gold icon beside the diamonds.
  std::vector<std::string> counts;
  for (const RewardItemEquip* item : UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems())
    if (item->gameObject()->ActiveInHierarchy()) counts.push_back(item->GetRewardItemObject()->NumText()->GetText());
  EXPECT_EQ(counts, (std::vector<std::string>{"1100", "30"}));
  EXPECT_TRUE(StoredCellarOf(game).bossDefeated);
  game.WaitForServer([diamonds] { return CurPlayerData()->Diamond() == diamonds + 30; }, "the boss's diamonds");
  game.WaitForServer([&info] { return info.BossState() == 2; }, "the boss fallen for the floor");
}

// Before the floor's exploration starts, the preview's guardian card, which names what a fight costs, says what the
// fight waits for, and the tip stands its whole second; so does the guardian's figure.
TEST_F(GameTest, TheCellarsPreviewGuardianSaysWhatItsFightWaitsFor) {
  constexpr const char* kBeforeStart = "Tap Start, then turn the guardian's card to fight it.";
  LoginVeteran(game, [](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 3}; });
  OpenCellar(game);
  const auto& cards = UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards();
  const auto boss =
      std::ranges::find_if(cards, [](const FiveElemCellarCardItem* card) { return card->ItemType() == kBoss; });
  ASSERT_NE(boss, cards.end()) << "the preview's guardian";
  game.Step(20);
  TapCard(game, static_cast<size_t>(boss - cards.begin()));
  game.WaitFor([=] { return TipShows(kBeforeStart); }, "the tip of the guardian's card");
  const double shown = engine::Time::UnscaledTime();
  game.Screenshot("cellar-game-preview-guardian");
  game.WaitFor([=] { return !TipShows(kBeforeStart); }, "the tip gone");
  EXPECT_GT(engine::Time::UnscaledTime() - shown, 1.0) << "a tip stands a second";
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());

  game.Tap("FiveElementCellarUI/m_rectContainer/m_btnBossFigure");
  game.WaitFor([=] { return TipShows(kBeforeStart); }, "the tip of the guardian's figure");
}

// Every card of the floor turned with the last explore item, the guardian still stands: a tap on its card says the
// purse is empty and offers the purchase, whose items then start the guardian's fight, which the server re-runs and
// pays.
TEST_F(GameTest, TheCellarsGuardianTappedWithNoExploreItemLeftOffersThePurchaseItsFightNeeds) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    std::vector<devserver::StoredCellarCard> cards(8, {.kind = kBooty, .turned = true});
    cards[5] = {.kind = kBoss, .turned = true};
    cards[1] = {.kind = kPortal, .turned = true};
    role.elementModes.cellar = {.floor = 1, .items = 0, .exploring = true, .cards = cards};
  });
  OpenCellar(game);
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.WaitForServer([&info] { return info.IsStartExplore() && info.BossState() == 1; }, "the standing guardian");
  game.Step(20);
  game.Screenshot("cellar-game-guardian-no-items");
  const uint32_t diamonds = CurPlayerData()->Diamond();
  TapCard(game, 5);
  // With none left, the offer itself says what the fight takes, where a tip of the empty purse stood before it.
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the purchase offered");
  const auto texts =
      UISys::Mgr().GetWindow<ButtonTipTitleConfirmUI>()->gameObject()->GetComponentsInChildren<engine::ui::Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::ui::Text* text) {
    return text->GetText().starts_with("A fight of the guardian takes 1 explore item(s).");
  })) << "the offer says what the fight takes";
  EXPECT_FALSE(TipShows("Out of explore items."));
  game.Step(10);
  game.Screenshot("cellar-game-guardian-purchase");
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitForServer([&info] { return info.HeZuiChuCount() == 3; }, "the three explore items bought");
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds - 30);

  TapCard(game, 5);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the guardian's battle");
  EXPECT_EQ(StoredCellarOf(game).items, 2) << "the fight's explore item";
  PlayToResult(game);
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  EXPECT_TRUE(StoredCellarOf(game).bossDefeated);
  game.WaitForServer([diamonds] { return CurPlayerData()->Diamond() == diamonds; }, "the guardian's 30 diamonds");
}

// A floor whose guardian has fallen shows its boss card taken, as a reward card is, and a tap on it tells why no
// fight begins, with explore items to spare or none.
TEST_F(GameTest, TheCellarsFallenGuardiansCardIsTakenAndATapOnItSaysWhy) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    std::vector<devserver::StoredCellarCard> cards(8, {.kind = kBooty});
    cards[0] = {.kind = kBoss, .turned = true};
    cards[1] = {.kind = kPortal};
    role.elementModes.cellar = {
        .floor = 1, .items = 3, .exploring = true, .bossFights = 1, .bossDefeated = true, .cards = cards};
  });
  OpenCellar(game);
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.WaitForServer([&info] { return info.IsStartExplore() && info.BossState() == 2; }, "the fallen guardian");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[0]->IsFlipping(); }, "the flip");
  game.Step(20);
  FiveElemCellarCardItem& guardian = *UISys::Mgr().GetWindow<FiveElementCellarUI>()->Cards()[0];
  EXPECT_TRUE(guardian.TakenShown());
  // No fight is left to price, on its card or under the explore count.
  EXPECT_FALSE(guardian.gameObject()->FindByName("m_textDesc")->ActiveInHierarchy());
  EXPECT_FALSE(game.Shown("FiveElementCellarUI/m_rectContainer/BottomNode/m_goCntInfo/m_textFightCost"));
  EXPECT_TRUE(
      game.Shown("FiveElementCellarUI/m_rectContainer/BottomNode/m_goCntInfo/m_rectTransformCost/m_textLeftCnt"));
  game.Screenshot("cellar-game-fallen-guardian");

  const std::string why = "This floor's guardian has fallen, or its card is not turned yet.";
  const SentRequests fights(net::CSStartLevelReq::kCmd);
  TapCard(game, 0);
  game.WaitFor([&why] { return TipShows(why); }, "the reason no fight begins");
  game.Screenshot("cellar-game-fallen-guardian-tapped");
  EXPECT_EQ(fights.Count(), 0);
  game.WaitForAnswers();
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_EQ(StoredCellarOf(game).items, 3) << "no explore item is spent on a fallen guardian";
}

// A card tapped with no explore item left says so on one line: the tip breaks a text past its one line's length
// after its first words, which once left "left." alone under "No explore items".
TEST_F(GameTest, ACardTappedWithNoExploreItemsLeftSaysSoOnOneLine) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.elementModes.cellar = {.floor = 1,
                                .items = 0,
                                .exploring = true,
                                .cards = std::vector<devserver::StoredCellarCard>(8, {.kind = kBooty})};
  });
  OpenCellar(game);
  game.WaitForServer([] { return FiveElementCellarDataMgr::Instance().GetFiveElemInfo().IsStartExplore(); },
                     "the floor being explored");
  game.Step(20);
  TapCard(game, 2);
  const std::string empty =
      TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_EMPTY);
  game.WaitFor([&empty] { return TipShows(empty); }, "the empty purse's tip");
  game.Step(2);
  game.Screenshot("cellar-game-no-explore-items");
  const auto* tip = UISys::Mgr().GetUIWindowByType("TipUI")->FindChildComponent<engine::ui::Text>("BgImg/Text");
  EXPECT_EQ(tip->Layout().lines.size(), 1u) << tip->GetText();
  EXPECT_EQ(StoredCellarOf(game).items, 0);
}

// The veteran's word to Mira, in the world chat, that his window has counted her on his floor.
constexpr const char* kCountedYou = "I count two of us here";

bool HeardTheVeteransCount() {
  return std::ranges::any_of(ChatSys::Instance().GetChatData(ChatChannel::World), [](const ChatDataPtr& message) {
    return message->chatText == kCountedYou && !message->isSender;
  });
}

// Two players, each in a client of its own: the veteran's cellar stands open on floor 1, alone, when Mira opens hers
// on the same floor; both windows then count two heroes there, and once Mira goes down the veteran's counts one.
// Her two on the floor last only until she goes down, at her own pace: she goes once he has told her that his window
// counted her.
TEST_F(GameTest, TwoPlayersOnACellarFloorReadOneCountThatFollowsTheirComingAndGoing) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) {
    // Not in the cellar yet, with its floor's portal turned for her to go down by once she is.
    std::vector<devserver::StoredCellarCard> cards(8, {.kind = kBooty});
    cards[0] = {.kind = kPortal, .turned = true};
    role.elementModes.cellar = {.floor = 1, .items = -1, .exploring = true, .cards = cards};
  });
  LoginVeteranByTaps(game);
  OpenCellar(game);
  game.WaitForText(kHeroesOnTheFloor, "1");
  game.StartSecondClient(kSecondCellarPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  const auto heroes = [this] { return game.Text(kHeroesOnTheFloor); };
  game.WaitForServer([&] { return heroes() == "2" || !game.SecondClientRunning(); }, "Mira on the veteran's floor");
  EXPECT_EQ(heroes(), "2") << "the open window follows Mira's coming";
  game.Screenshot("cellar-two-veteran-two-heroes");
  ChatSys::Instance().SendChatMsgReq(ChatMsgParam(ChatChannel::World, kCountedYou));
  game.WaitForServer([&] { return heroes() == "1" || !game.SecondClientRunning(); }, "Mira gone down");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  game.WaitForServer([&] { return heroes() == "1"; }, "Mira gone down");
  game.Step(10);
  game.Screenshot("cellar-two-veteran-alone-again");
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerComesOntoTheVeteransCellarFloorAndGoesDown) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  OpenCellar(game);
  game.WaitForText(kHeroesOnTheFloor, "2");
  game.Step(10);
  game.Screenshot("cellar-two-mira-two-heroes");
  game.WaitForServer(HeardTheVeteransCount, "the veteran's count of her");
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.WaitForServer([&info] { return info.IsStartExplore(); }, "her floor's exploration");
  TapCard(game, 0);
  game.WaitForServer([&info] { return info.CurLayer() == 2; }, "the next floor");
  game.WaitForText(kHeroesOnTheFloor, "1");
}

// The veteran's cellar stands open on floor 1, alone, when his server restarts; meanwhile Mira came onto his floor.
// His client comes back by itself, its window still open, which counts her at once.
TEST_F(GameTest, ACellarWindowOpenAcrossARestartCountsTheHeroWhoCameMeanwhile) {
  game.Start();
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { role.elementModes.cellar.items = -1; });
  LoginVeteranByTaps(game);
  OpenCellar(game);
  game.WaitForText(kHeroesOnTheFloor, "1");
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
  ASSERT_TRUE(role.has_value());
  role->elementModes.cellar = {.floor = 1, .items = 3};
  game.Server().Accounts().UpdateRole(mira.uin, *role);
  RestartTheServerUnderTheClient(game);
  ASSERT_TRUE(UISys::Mgr().GetUIWindowByType("FiveElementCellarUI") != nullptr) << "the window stays open";
  game.WaitForText(kHeroesOnTheFloor, "2");
  game.Step(10);
  game.Screenshot("cellar-restart-two-heroes");
}

constexpr const char* kSecondGuardianFeller = "GameTest.TheSecondPlayerFellsHerCellarGuardian";

// The veteran's cellar stands open when Mira, in a client of her own, fells her floor's guardian: his banner's news
// tells of it at once, without a reopening.
TEST_F(GameTest, AGuardianThatAnotherPlayerFellsShowsInTheOpenCellarsNewsAtOnce) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) {
    // On the veteran's floor with its guardian turned, and the explore items of a fight.
    std::vector<devserver::StoredCellarCard> cards(8, {.kind = kBooty});
    cards[0] = {.kind = kBoss, .turned = true};
    role.elementModes.cellar = {.floor = 1, .items = 3, .exploring = true, .cards = cards};
  });
  LoginVeteranByTaps(game);
  OpenCellar(game);
  game.WaitForText(kHeroesOnTheFloor, "2");
  const auto told = [&mira] {
    const auto& news = FiveElementCellarDataMgr::Instance().BroadData().RecordList;
    return std::ranges::any_of(news, [&](const net::CSWuXingDungeonRecord& r) { return r.RoleID == mira.roleId; });
  };
  ASSERT_FALSE(told());
  game.StartSecondClient(kSecondGuardianFeller);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  // The server sends the news to the open windows before it answers her battle, but her test may end, once her own
  // client has the answer, before this client has read the news: it is awaited once she has felled the guardian.
  ASSERT_TRUE(game.FinishSecondClient()) << "the second player fells her guardian";
  game.WaitForServer(told, "the news of Mira's guardian");
  // The banner, filled anew, comes to Mira's defeat after the samples' news.
  const FiveElementCellarUI* window = UISys::Mgr().GetWindow<FiveElementCellarUI>();
  ASSERT_NE(window, nullptr);
  engine::Node* banner = window->gameObject()->FindByName("m_textBroad");
  ASSERT_NE(banner, nullptr);
  const auto* scrolled = banner->GetComponent<engine::ui::Text>();
  game.WaitFor([scrolled] { return scrolled->GetText().starts_with("Mira defeated"); }, "Mira's news in the banner");
  game.Step(60);
  game.Screenshot("cellar-two-guardian-news");
}

// Run by the test above as the second player: she fights her floor's turned guardian down.
TEST_F(GameTest, TheSecondPlayerFellsHerCellarGuardian) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  OpenCellar(game);
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  game.WaitForServer([&info] { return info.IsStartExplore() && info.BossState() == 1; }, "the standing guardian");
  game.WaitFor([&info] { return !info.IsPlayingShuffleAnim(); }, "the shuffle");
  TapCard(game, 0);
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the guardian's battle");
  PlayToResult(game);
  ASSERT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.WaitForServer([&info] { return info.BossState() == 2; }, "the guardian fallen for the floor");
}

TEST_F(GameTest, TheCellarsCloseButtonClosesItAndOpensNoRewardTip) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 3}; });
  OpenCellar(game);
  game.Step(20);
  const engine::Node* hit = game.HitAt("FiveElementCellarUI/m_rectContainer/m_btnBack");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), "m_btnBack") << "the boss rewards' icons lie over nothing but themselves";
  game.Tap("FiveElementCellarUI/m_rectContainer/m_btnBack");
  game.WaitFor([] { return !Open<FiveElementCellarUI>(); }, "the cellar closed");
}

TEST_F(GameTest, ALogoutLeavesNoneOfTheRolesCellarOrCustomBossToTheNextRole) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.elementModes.cellar = {.floor = 3, .items = 4, .exploring = true};
    role.elementModes.customBoss = {.day = ServerDay(), .best = 250, .claimed = {100}};
  });
  game.WaitForServer([] { return FiveElementCellarDataMgr::Instance().GetFiveElemInfo().CurLayer() == 3; },
                     "the veteran's floor");
  game.WaitForServer([] { return CustomBossDataMgr::Instance().BestHardPointToday() == 250; }, "the veteran's best");

  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainLoginUI>(); }, "the login window");
  const FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  EXPECT_EQ(info.CurLayer(), 1);
  EXPECT_FALSE(info.IsStartExplore());
  EXPECT_TRUE(FiveElementCellarDataMgr::Instance().FiveElemFloorData().EventList.empty());
  EXPECT_EQ(CustomBossDataMgr::Instance().BestHardPointToday(), 0);
  EXPECT_FALSE(CustomBossDataMgr::Instance().IsGetAwarded(100));

  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.LoginAs("cellarer", "deep-floor", "Loopback", "Yun");
  game.SkipOpeningStoryAndBattle();
  game.WaitForServer([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the new role's home");
  game.WaitForServer([] { return !FiveElementCellarDataMgr::Instance().FiveElemShowData().ShowEventList.empty(); },
                     "the new role's own cellar");
  EXPECT_EQ(FiveElementCellarDataMgr::Instance().GetFiveElemInfo().CurLayer(), 1);
  EXPECT_FALSE(FiveElementCellarDataMgr::Instance().GetFiveElemInfo().IsStartExplore());
  EXPECT_EQ(CustomBossDataMgr::Instance().BestHardPointToday(), 0);
}

TEST_F(GameTest, TodaysElementTowerStartsFromTheMoreListAndWaitsForItsListedSkillChoice) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  game.WaitForServer([] { return ElementTeamDataMgr::Instance().GetTodayTower() != 0; }, "today's tower");
  const uint32_t level = ElementTeamDataMgr::Instance().GetTodayTowerFirstLevel();
  ASSERT_NE(level, 0u);

  OpenFromMore(game, "Element tower");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the tower's battle");
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), level);
  // The battle holds still until the skills are taken; the start takes the server's offer into the battle.
  game.WaitFor([] { return Open<ElementTeamQuickSkillUI>(); }, "the tower's skill choice");
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  const float held = BattleSys::Instance().GetShownBattleTime();
  // It lists the skills that the start takes: the server's offer, each with its icon and name.
  game.WaitForServer([] { return UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems().size() == 3; },
                     "the offered skills listed");
  for (const PauseUISkillItem* item : UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems())
    EXPECT_TRUE(item->gameObject()->ActiveInHierarchy()) << "a skill without its row";
  game.Step(60);
  EXPECT_EQ(BattleSys::Instance().GetShownBattleTime(), held) << "the battle's clock ran under the skill choice";
  game.Screenshot("elementteam-game-skills");
  game.Tap("ElementTeamQuickSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<ElementTeamQuickSkillUI>(); }, "the skills taken");
  EXPECT_FALSE(BattleSys::Instance().IsPause());
  EXPECT_EQ(BattleSys::Instance().XYSkillList.size(), 3u);
  // The battle learned the skills taken: the attack and defence skills at their first level, which the mid-fight
  // choice lists among the held (a supply is spent as it is learned).
  const BattleRunData* own = BattleSys::Instance().RunDatas().GetRunData(0);
  ASSERT_NE(own, nullptr);
  const std::vector<uint32_t> learnt = own->GetSkillList();
  EXPECT_FALSE(learnt.empty()) << "the tower's skills were taken but not learned";
  for (uint32_t skill : learnt) {
    EXPECT_NE(std::ranges::find(BattleSys::Instance().XYSkillList, skill), BattleSys::Instance().XYSkillList.end());
    const auto* first = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skill, 1);
    ASSERT_NE(first, nullptr) << skill;
    if (first->ClasifyType != 3) {
      EXPECT_EQ(BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(own->GetRoleID(), skill), 1) << skill;
    }
  }
  EXPECT_EQ(ElementTeamDataMgr::Instance().Data()->TodayBattleNum, 1);
  game.Step(120);
  game.Screenshot("elementteam-game-battle");
  // The floor is fought to its end by taps; the server re-runs the report before the result shows.
  PlayToResult(game);
  game.Step(90);
  game.Screenshot("elementteam-game-result");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
}

}  // namespace
}  // namespace LumoGame::testing
