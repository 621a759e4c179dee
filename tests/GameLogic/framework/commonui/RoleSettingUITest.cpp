// The rename and body-type windows: what they show for the role they find, and what they refuse before asking
// the server. The requests themselves go round the development server in its own tests.

#include <gtest/gtest.h>

#include <ctime>

#include "../player/PlayerTables.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ChangeNameUI.h"
#include "GameLogic/framework/commonui/ChangeSexUI.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

constexpr uint32_t kRenameCard = 1003;

class RoleSettingUITest : public testing::UITest {
 protected:
  RoleSettingUITest() { DropCurPlayerData(); }
  ~RoleSettingUITest() override { DropCurPlayerData(); }

  PlayerData& Player(int32_t freeRenames, uint32_t cards) {
    TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
    PlayerData& player = CreateCurPlayerData();
    net::CSRoleData data;
    net::CSBagData bag;
    bag.IsAll = 1;
    if (cards > 0) bag.ItemData.push_back(lumo::test::Goods(1, kRenameCard, cards));
    data.BagData = bag;
    ApplyRoleData(data, false);
    player.FreeRenameTimes = freeRenames;
    player.BodyType = 1;
    return player;
  }
  void OpenRename() {
    GameEvent::Get<ICommUI>()->ShowChangeNameUI();
    driver.Step(6);
  }
  void OpenBodyType() {
    GameEvent::Get<ICommUI>()->ShowChangeSexUI();
    driver.Step(6);
  }
  engine::Node& Node(const std::string& window, const std::string& path) { return driver.Find(PathOf(window, path)); }
  std::string TextOf(const std::string& window, const std::string& path) {
    return Node(window, path).GetComponent<engine::ui::Text>()->GetText();
  }
  std::string Tip() {
    if (mgr().GetUIWindowByType("TipUI") == nullptr) return {};
    return TextOf("TipUI", "BgImg/Text");
  }
};

TEST_F(RoleSettingUITest, AFreeRenameNeedsNoCardAndACardShowsItsCount) {
  Player(1, 0);
  OpenRename();
  EXPECT_TRUE(Node("ChangeNameUI", "bkg/m_btnComit/m_goSure").ActiveSelf());
  EXPECT_FALSE(Node("ChangeNameUI", "bkg/m_btnComit/m_imgProp").ActiveSelf());
  mgr().CloseWindow("ChangeNameUI");
  driver.Step(2);

  Player(0, 2);
  OpenRename();
  EXPECT_FALSE(Node("ChangeNameUI", "bkg/m_btnComit/m_goSure").ActiveSelf());
  EXPECT_EQ(TextOf("ChangeNameUI", "bkg/m_btnComit/m_imgProp/m_textInfo"), "2/1");
  EXPECT_EQ(ChangeNameUI::CardCostText(0), "<color=#e13913>0</color>/1");
}

TEST_F(RoleSettingUITest, RenameRefusesWithoutACardOrAName) {
  Player(0, 0);
  OpenRename();
  driver.Tap(PathOf("ChangeNameUI", "bkg/m_btnComit"));
  driver.Step(3);
  EXPECT_EQ(Tip(), TipUI::Wrap(G::R(TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH, "Rename card")));
  EXPECT_NE(mgr().GetUIWindowByType("ChangeNameUI"), nullptr);
  mgr().CloseAllWindow(true);
  driver.Step(2);

  Player(1, 0);
  OpenRename();
  driver.Tap(PathOf("ChangeNameUI", "bkg/m_btnComit"));
  driver.Step(3);
  EXPECT_EQ(Tip(), TipUI::Wrap(G::R(TextDefine::ID_TIPS_PLS_ENTER_NAME)));
}

// A name is refused before it is sent by the rule the server keeps: blanks of any kind are no name; a character
// that does not show as itself, a mark on nothing and a reserved name in any width or case are not allowed.
TEST_F(RoleSettingUITest, RenameRefusesABlankNameAndHiddenCharacters) {
  const struct {
    const char* name;
    TextDefine tip;
  } cases[] = {
      {"   ", TextDefine::ID_TIPS_PLS_ENTER_NAME},
      {"Kai\u202eeeL", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},  // the right-to-left override
      {"Kai\u200bLee", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},  // the zero-width space
      {"\u2003\u2800", TextDefine::ID_TIPS_PLS_ENTER_NAME},         // an em space and the braille blank
      {"\u0301\u0308", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},  // marks with no letter
      {"\uff27\uff2d", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},  // fullwidth "GM"
      {"System", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},
      {"\u3010GM\u3011\u5c0f\u660e", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},  // set apart by CJK brackets
      {"GM\u2010Lin", TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN},                 // by a hyphen, as in "GM-Lin"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player(1, 0);
    OpenRename();
    Node("ChangeNameUI", "bkg/m_inputField").GetComponent<engine::ui::InputField>()->SetText(c.name);
    driver.Tap(PathOf("ChangeNameUI", "bkg/m_btnComit"));
    driver.Step(3);
    EXPECT_EQ(Tip(), TipUI::Wrap(G::R(c.tip)));
    EXPECT_NE(mgr().GetUIWindowByType("ChangeNameUI"), nullptr);
    mgr().CloseAllWindow(true);
    driver.Step(90);  // the tip's second passes
  }
}

TEST_F(RoleSettingUITest, TheDailyLimitKeepsTheRenameWindowShut) {
  Player(1, 0).DailyRoleRenameCount = 2;  // the sample limit
  OpenRename();
  EXPECT_EQ(mgr().GetUIWindowByType("ChangeNameUI"), nullptr);
  EXPECT_EQ(Tip(), TipUI::Wrap(G::R(TextDefine::ID_TIPS_CHANGE_NAME_NUM_LIMIT, 2)));
}

TEST_F(RoleSettingUITest, TheBodyTypeStartsAtTheRolesAndCountsDownItsPeriod) {
  PlayerData& player = Player(0, 0);
  player.BodyType = 2;
  const int32_t created = TimeUtil::GetServerSeconds();
  player.CreateTime = static_cast<uint32_t>(created);
  OpenBodyType();
  auto* window = dynamic_cast<ChangeSexUI*>(mgr().GetUIWindowByType("ChangeSexUI"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SelectBodyType(), RoleBodyType::ROLE_BODY_FEMALE);
  EXPECT_TRUE(Node("ChangeSexUI", "bkg/m_groupBodyType/m_toggleFemale").GetComponent<engine::ui::Toggle>()->IsOn());
  // The week from the role's creation, less what the server's clock had run when the window opened, less the
  // second that the opening counts at once.
  const float left = window->RecoverTime();
  EXPECT_LE(left, 7 * 24 * 3600 - 1);
  EXPECT_GE(left, 7 * 24 * 3600 - 1 - (TimeUtil::GetServerSeconds() - created));
  EXPECT_EQ(TextOf("ChangeSexUI", "bkg/m_textTips"),
            G::R(TextDefine::ID_TIPS_CHANGE_SEX_NUM_LIMIT,
                 TimeUtil::GetFormatTime(left, FormatTimeType::DayHourMinSecType, " : ")));

  // Confirming the body type the role has asks nothing.
  driver.Tap(PathOf("ChangeSexUI", "bkg/m_btnComit"));
  driver.Step(3);
  EXPECT_EQ(Tip(), TipUI::Wrap(G::R(TextDefine::LabelId21180013)));
  driver.Tap(PathOf("ChangeSexUI", "bkg/m_groupBodyType/m_toggleMale"));
  EXPECT_EQ(window->SelectBodyType(), RoleBodyType::ROLE_BODY_MALE);
}

TEST_F(RoleSettingUITest, APassedPeriodSaysSoAndStopsCounting) {
  PlayerData& player = Player(0, 0);
  player.CreateTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds()) - 8 * 24 * 3600;
  OpenBodyType();
  EXPECT_EQ(TextOf("ChangeSexUI", "bkg/m_textTips"), G::R(TextDefine::ID_TIPS_CHANGE_SEX_INVALID));
  EXPECT_EQ(mgr().GetUIWindowByType("ChangeSexUI")->TimerCount(), 0u);
}

}  // namespace
}  // namespace LumoGame
