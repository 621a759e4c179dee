// The courtyard of each sect as a player reads it: every NPC's name and title stay on the name plate, and every
// line of an NPC's talk group reads as a sentence in its bubble, in a few lines, with no mark of punctuation left
// alone on a line; the sect's information, opened from its button, reads on its panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/ScreenPixels.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/windows/MenPaiMainUI.h"
#include "GameLogic/sects/sect/windows/MenPaiPage.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Sect.h"
#include "SectSamples.h"
#include "Support/Utf8.h"

namespace LumoGame {
namespace {

class SectCourtyardTest : public testing::UITest {
 protected:
  MenPaiMainUI* OpenCourtyard(uint32_t sect) {
    testing::FillSectSamples();
    testing::PushSectBase(sect, 1);
    FuncOpenMgr::Instance().CheckOpenList(
        net::CSGuideFuncOpenedRes{.FuncOpenedList = {static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MENPAI)}});
    mgr().ShowWindowAsync<GameMainUI>([](GameMainUI* home) { home->JumpPage(BtnMenPai, 0); });
    driver.Step(40);  // the pages slide to the sect page
    GameMainUI* home = mgr().GetWindow<GameMainUI>();
    auto* page = home == nullptr ? nullptr : dynamic_cast<MenPaiPage*>(home->GetChildPage(BtnMenPai));
    return page == nullptr ? nullptr : page->MainView();
  }
  void TearDown() override {
    mgr().CloseAllWindow(false);
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

engine::ui::Text& TextOf(engine::Node& item, const char* name) {
  return *item.FindByName(name)->GetComponent<engine::ui::Text>();
}

// The lines a text is drawn in, as written.
std::vector<std::string> DrawnLines(const engine::ui::Text& text) {
  const engine::ui::TextLayout& layout = text.Layout();
  std::vector<std::string> lines;
  for (const engine::ui::TextLine& line : layout.lines) {
    std::u32string chars;
    for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) chars += layout.glyphs[i].c;
    lines.push_back(lumo::utf8::FromUtf32(chars));
  }
  return lines;
}

bool OnlyPunctuation(const std::string& line) {
  return !line.empty() && line.find_first_not_of(" !?.,;:") == std::string::npos;
}

TEST_F(SectCourtyardTest, EveryNamePlateHoldsItsNameAndTitleAndEveryBubbleReadsAsASentence) {
  for (uint32_t sect : {1u, 2u, 3u}) {
    MenPaiMainUI* view = OpenCourtyard(sect);
    ASSERT_NE(view, nullptr) << "sect " << sect;
    for (MenPaiMainUINpcItem* item : view->NpcItems()) {
      engine::Node& node = *item->gameObject();
      // The texts lie on the plate unscaled, centred: a text drawn wider than the plate runs past both its ends.
      const float plate = engine::ui::RectTransform::Of(*node.FindByName("m_tfTopInfo")).Size().x;
      for (const char* name : {"m_textName", "m_textJob"}) {
        const engine::ui::Text& text = TextOf(node, name);
        EXPECT_LE(text.Layout().size.x, plate)
            << item->NpcId() << "'s \"" << text.GetText() << "\" runs past its plate";
      }
      const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(item->NpcId());
      ASSERT_NE(npc, nullptr);
      for (const ResDef::MenPaiTalkGroupConfig* row :
           MenPaiCfgMgr::Instance().GetMenPaiGroupConfigs(npc->TalkGroupID)) {
        item->ShowMsg(8, 2, row->Text);
        driver.Step(1);
        const std::vector<std::string> lines = DrawnLines(TextOf(node, "m_textMsg"));
        EXPECT_LE(lines.size(), 3u) << row->Text << " takes " << lines.size() << " lines";
        for (const std::string& line : lines) {
          EXPECT_FALSE(OnlyPunctuation(line)) << row->Text << ": \"" << line << "\" stands alone on a line";
        }
      }
      item->ShowMsg(8, 0, "");
    }
    driver.Screenshot("sect-courtyard-plates-" + std::to_string(sect));
    mgr().CloseAllWindow(false);
    driver.Step(2);
  }
}

// The sect's name and description stand out from the dark panel that the information button opens.
TEST_F(SectCourtyardTest, TheSectsInformationReadsOnItsPanel) {
  MenPaiMainUI* view = OpenCourtyard(1);
  ASSERT_NE(view, nullptr);
  engine::Node& root = *view->gameObject();
  driver.Tap(root.FindByName("m_btnInfo")->GetTransform().Path());
  driver.Step(6);
  engine::Node& panel = *root.FindByName("m_goMenPaiInfo");
  ASSERT_TRUE(panel.ActiveInHierarchy());
  const auto shot = driver.Screenshot("sect-information");
  const engine::Color ground = testing::ShownColour(*shot, panel, {0.5f, 0.2f});  // below the description
  for (const char* name : {"m_textMenPaiInfoTitle", "m_textMenPaiInfo"}) {
    const engine::ui::Text& text = TextOf(panel, name);
    EXPECT_FALSE(text.GetText().empty()) << name;
    EXPECT_GE(testing::Contrast(text.GetColor(), ground), 3.f) << "\"" << text.GetText() << "\" on its panel";
  }
}

}  // namespace
}  // namespace LumoGame
