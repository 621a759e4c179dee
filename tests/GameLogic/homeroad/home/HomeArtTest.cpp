// Home's own pictures, read by their pixels: the bottom bar's tabs, the chapter title's button, the beginner task
// and every head look unlike each other and unlike any button of the role page's strip or line of its "More" list,
// any costume or form, the Challenges button and the random-name button of hero creation.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/social/head/HeadConfigMgr.h"

namespace LumoGame::testing {
namespace {

class HomeArtTest : public UITest {
 protected:
  // The picture a template's image node starts with.
  const engine::Sprite* TemplatePicture(const std::string& templateName, const std::string& path) {
    engine::Node& node = library().Instantiate(templateName, &world.CreateNode("holder").GetTransform());
    engine::Node* found = node.Find(path);
    if (found == nullptr) ADD_FAILURE() << templateName << " has no " << path;
    auto* image = found == nullptr ? nullptr : found->GetComponent<engine::ui::Image>();
    return image == nullptr ? nullptr : image->GetSprite().get();
  }

  const engine::Sprite* NamedPicture(const std::string& sprite) {
    engine::ui::Image& image = world.CreateNode("icon").AddComponent<engine::ui::Image>();
    EXPECT_TRUE(UICommonCfg::SetSprite(image, sprite)) << sprite;
    return image.GetSprite().get();
  }

  // Registers a picture for its owner; an owner may draw it twice (a head of two body types).
  void Own(const engine::Sprite* sprite, const std::string& owner) {
    ASSERT_NE(sprite, nullptr) << owner;
    const auto [found, added] = owners.try_emplace(PictureOf(*sprite), owner);
    EXPECT_TRUE(added || found->second == owner) << owner << " draws the picture of " << found->second;
  }

  std::map<std::vector<uint32_t>, std::string> owners;
};

TEST_F(HomeArtTest, TheTabsTheHomeButtonsEveryHeadCostumeAndFormDrawPicturesOfTheirOwn) {
  const std::string tabs = "TopLayout/m_rectInfo/bottom/m_goBg/";
  for (const auto& [tab, path] : std::vector<std::pair<std::string, std::string>>{
           {"the Shop tab", "m_imgShopBg/m_btnShop/m_goShopSelected/m_imgShopIcon"},
           {"the Role tab", "m_imgEquipBg/m_btnEquip/m_goEquipSelected/m_imgEquipIcon"},
           {"the Battle tab", "m_imgChallengeBg/m_btnChallenge/m_goChallengeSelected/m_imgChallengeIcon"},
           {"the Arts tab", "m_imgWuXueBg/m_btnWuXue/m_goWuXueSelected/m_imgWuXueIcon"},
           {"the Sect tab", "m_imgMenPaiBg/m_btnMenPai/m_goMenPaiSelected/m_imgMenPaiIcon"}}) {
    Own(TemplatePicture("GameMainUI", tabs + path), tab);
  }
  Own(TemplatePicture("MainLevelPage", "TopLayer/m_rectTitle/m_btnInfo"), "the chapter button");
  Own(TemplatePicture("MainLvPageGuideTaskBtn", "Image/icon"), "the beginner task");
  Own(TemplatePicture("InputRoleNameUI", "m_rectContainer/m_btnRandomName/dice"), "the random-name button");
  Own(NamedPicture(FuncOpenCfgMgr::Instance().GetFuncOpenCfg(7)->FuncIcon), "the Challenges button");
  for (const auto& [key, row] : HeadConfigMgr::Instance().DicHeadCfg().Data()) {
    Own(NamedPicture(row->Icon), "the head " + std::to_string(row->HeadID));
  }
  for (int32_t i = 0; i < static_cast<int32_t>(EquipBtnType::Max); ++i) {
    const auto* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(EquipBtnFunc(static_cast<EquipBtnType>(i)));
    ASSERT_NE(row, nullptr);
    Own(NamedPicture(row->FuncIcon), "the role page's " + row->FuncName);
  }
  for (const RoleMoreUI::Entry& entry : RoleMoreUI::Entries()) {
    Own(NamedPicture(entry.icon), "the More line " + G::R(entry.name));
  }
  for (const auto& [id, row] : ItemConfigMgr::Instance().GetDicFashionCfg()) {
    Own(NamedPicture(row->IconMale), "the costume " + row->Name);
  }
  for (const ResDef::BianShenBaseConfig& row : BianShenConfigMgr::Instance().GetBianShenBaseConfigs()) {
    if (!row.FightIcon.empty()) Own(NamedPicture(row.FightIcon), "the form " + row.BianShenName);
  }
  EXPECT_GT(owners.size(), 20u);
}

}  // namespace
}  // namespace LumoGame::testing
