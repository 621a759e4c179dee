// A skill group's cards outside battle: which slot each card shows, its board by the slot and the library row's
// class, the tap that opens the skill details, and the unlock window that lays them out and ends its pop-up step.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/skillmap/SkillBankCards.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameProto/res/SkillGroup.h"
#include "SkillOfferSamples.h"

namespace LumoGame::testing {
namespace {

// The sprite's own name, without the group that the sprite cache may put before it.
std::string SpriteOf(const engine::ui::Image* image) {
  if (image == nullptr || !image->GetSprite()) return "none";
  const std::string& name = image->GetSprite()->name;
  return name.substr(name.rfind('/') + 1);
}

std::string TextOf(const UIWindowBase& widget, std::string_view path) {
  const engine::Node* node = widget.FindChild(path);
  const auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->GetText() : std::string("none");
}

const engine::ui::Image* ImageOf(const UIWindowBase& widget, std::string_view path) {
  const engine::Node* node = widget.FindChild(path);
  return node ? node->GetComponent<engine::ui::Image>() : nullptr;
}

// The sword-wave group with library rows behind its active (10, attack) and passive (13, defence) skills.
ResDef::GroupSkillBankConfig SwordGroup() {
  ResDef::GroupSkillBankConfig row{};
  row.GroupSetID = 101;
  row.GroupID = 10101;
  row.SkillBankID = {10, 13};
  row.InitiativeType = 1;
  row.InitiativeParam = 6201;
  row.PassivityType = 2;
  row.PassivityParam = 2201;
  row.UltimateType = 1;
  row.UltimateParam = 6203;
  return row;
}

struct DetailsLog : lumo::Tracked {
  std::vector<std::pair<uint32_t, uint32_t>> opened;
  int unlockClosed = 0;
  void OnDetails(uint32_t id, uint32_t type) { opened.emplace_back(id, type); }
  void OnUnlockClosed() { ++unlockClosed; }
};

class SkillBankCardsTest : public UITest {
 protected:
  SkillBankCardsTest() {
    driver.Step();
    UseBuiltSkillTables();
    GameEvent::AddListener(ISkillMapUI_Event::ShowSkillMapDetailsUI.Id(), &log, &DetailsLog::OnDetails);
    GameEvent::AddListener(ISkillMapUI_Event::OnUnlockSkillUIClose.Id(), &log, &DetailsLog::OnUnlockClosed);
  }

  UnlockSkillUI* OpenUnlock(uint32_t groupId) {
    UnlockSkillUI* shown = nullptr;
    mgr().ShowWindowAsync<UnlockSkillUI>([&, groupId](UnlockSkillUI* window) {
      shown = window;
      if (window != nullptr) window->Init(groupId);
    });
    driver.Step(5);
    return shown;
  }

  SkillMapDetailsUI* OpenDetails(int32_t skillId, int32_t type) {
    SkillMapDetailsUI* shown = nullptr;
    mgr().ShowWindowAsync<SkillMapDetailsUI>([&, skillId, type](SkillMapDetailsUI* window) {
      shown = window;
      if (window != nullptr) window->Init(static_cast<uint32_t>(skillId), static_cast<uint32_t>(type));
    });
    driver.Step(5);
    return shown;
  }

  DetailsLog log;
};

TEST_F(SkillBankCardsTest, TheUnlockWindowShowsTheGroupsThreeSkillsTwiceAndEndsItsStepWhenClosed) {
  UnlockSkillUI* window = OpenUnlock(10101);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->BigCards().size(), 3u);
  ASSERT_EQ(window->Cards().size(), 3u);
  const struct {
    int32_t id, type;
    const char* name;
    const char* icon;
    const char* cardBg;
  } expected[] = {{6201, 1, "Sword wave", "skill_sword_wave", "jntj_frame_moji_01"},
                  {2201, 2, "Iron skin", "icon_shield", "jntj_frame_moji_01"},
                  {6203, 1, "Sword wave", "skill_sword_wave", "jntj_frame_moji_02"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ItemSkill& card = *window->Cards()[i];
    EXPECT_EQ(card.skillID, expected[i].id);
    EXPECT_EQ(card.skillType, expected[i].type);
    EXPECT_EQ(TextOf(card, "m_btnItem/m_textName"), expected[i].name);
    EXPECT_EQ(SpriteOf(ImageOf(card, "m_btnItem/m_imgIcon")), expected[i].icon);
    EXPECT_EQ(SpriteOf(ImageOf(card, "m_btnItem")), expected[i].cardBg);
    EXPECT_EQ(TextOf(*window->BigCards()[i], "m_textName"), expected[i].name);
  }
  EXPECT_EQ(TextOf(*window->BigCards()[1], "m_textDesc"), "Takes less damage.");
  EXPECT_EQ(SpriteOf(ImageOf(*window->BigCards()[2], "m_imgBg")), "zd_board_jnbx_skill_03");

  window->Close();
  driver.Step(3);
  EXPECT_EQ(log.unlockClosed, 1);
}

// The longest names of the sample groups ("Dragon roar", "Thunder blade") stand whole inside their cards, large and
// small, clear of the card's frame, which a window drawn smaller than the layout would otherwise cut them on.
TEST_F(SkillBankCardsTest, TheUnlockWindowsLongestNamesStandWholeInsideTheirCards) {
  for (const uint32_t groupId : {20201u, 30202u, 30301u}) {
    SCOPED_TRACE(groupId);
    UnlockSkillUI* window = OpenUnlock(groupId);
    ASSERT_NE(window, nullptr);
    auto check = [](const UIWindowBase& card, std::string_view frame, std::string_view name) {
      const auto* text = card.FindChild(name)->GetComponent<engine::ui::Text>();
      EXPECT_TRUE(TextFitsItsRect(*text)) << text->GetText() << " drawn " << text->Layout().size.x << " wide";
      const auto [left, right] = DrawnSpan(*text);
      const engine::Rect box = engine::ui::RectTransform::Of(*card.FindChild(frame)).WorldRect();
      constexpr float kFrame = 8;  // the card's rim, where a letter reads as cut
      EXPECT_GE(left, box.x + kFrame) << text->GetText();
      EXPECT_LE(right, box.x + box.w - kFrame) << text->GetText();
    };
    for (const auto& card : window->Cards()) check(*card, "m_btnItem", "m_btnItem/m_textName");
    for (const auto& card : window->BigCards()) check(*card, "m_imgBg", "m_textName");
    window->Close();
    driver.Step(3);
  }
}

TEST_F(SkillBankCardsTest, ABigCardsBoardFollowsItsLibraryRowAndAnUltimateKeepsItsOwn) {
  UnlockSkillUI* window = OpenUnlock(10101);
  ASSERT_NE(window, nullptr);
  ItemBigSkill& card = *window->BigCards()[0];
  const ResDef::GroupSkillBankConfig group = SwordGroup();
  card.RefreShow(SkillShowEnum::InitiativeSkill, group);
  EXPECT_EQ(SpriteOf(ImageOf(card, "m_imgBg")), "zd_board_jnbx_skill_02");  // library 10 attacks
  card.RefreShow(SkillShowEnum::PassivitySkill, group);
  EXPECT_EQ(SpriteOf(ImageOf(card, "m_imgBg")), "zd_board_jnbx_skill_01");  // library 13 defends
  EXPECT_EQ(TextOf(card, "m_textName"), "Iron skin");
  card.RefreShow(SkillShowEnum::UltimateSkill, group);
  EXPECT_EQ(SpriteOf(ImageOf(card, "m_imgBg")), "zd_board_jnbx_skill_03");
  EXPECT_EQ(card.skillID, 6203);
}

TEST_F(SkillBankCardsTest, TappingACardOpensTheDetailsOfItsSkillOrBuff) {
  UnlockSkillUI* window = OpenUnlock(10101);
  ASSERT_NE(window, nullptr);
  window->Cards()[1]->OnClickItemBtn();
  window->Cards()[0]->OnClickItemBtn();
  using Opened = std::pair<uint32_t, uint32_t>;
  EXPECT_EQ(log.opened, (std::vector<Opened>{{2201, 2}, {6201, 1}}));
}

// Most catalogue skills (the fan, the fist, Vengeance, Storm call...) are no random skill of a battle and have no
// library row; the grand wave's row is a sub-skill's. Each card's details still name its own skill, under the
// slot's kind, never the template's sample sword wave.
TEST_F(SkillBankCardsTest, EveryCataloguedSkillsDetailsNameThatSkillUnderItsSlotsKind) {
  int checked = 0;
  for (uint32_t setId : {101u, 102u, 103u, 201u, 202u, 301u, 302u, 303u}) {
    for (const auto& [groupId, group] : SkillMapConfigMgr::Instance().GroupAllSetIDGetGroupSkillBank(setId)) {
      UnlockSkillUI* unlock = OpenUnlock(groupId);
      ASSERT_NE(unlock, nullptr);
      ASSERT_EQ(unlock->Cards().size(), 3u);
      for (size_t slot = 0; slot < 3; ++slot) {
        const ItemSkill& card = *unlock->Cards()[slot];
        SCOPED_TRACE(::testing::Message() << "group " << groupId << " skill " << card.skillID);
        SkillMapDetailsUI* details = OpenDetails(card.skillID, card.skillType);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(TextOf(*details, "m_textName"), TextOf(card, "m_btnItem/m_textName"));
        EXPECT_EQ(TextOf(*details, "m_imgTypeBg/m_textType"), slot == 1 ? "Passive" : "Active");
        details->Close();
        ++checked;
      }
      unlock->Close();
      driver.Step(3);
    }
  }
  EXPECT_GE(checked, 30);
}

TEST_F(SkillBankCardsTest, AGroupWithoutARowOpensAnEmptyWindow) {
  UnlockSkillUI* window = OpenUnlock(99999);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Cards().empty());
  EXPECT_TRUE(window->BigCards().empty());
}

}  // namespace
}  // namespace LumoGame::testing
