#include "GameLogic/social/head/PlayerHeadItem.h"

#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template HeadShelfUI +Canvas
  m_goSlot at=center,0,0 w=120 h=120
)";

class HeadShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "HeadShelfUI";
};

class PlayerHeadItemTest : public testing::UITest {
 protected:
  PlayerHeadItemTest() {
    AddTemplatesOnce(kTemplates, "PlayerHeadItemTest");
    shelf = mgr().ShowWindow<HeadShelfUI>();
    head = shelf->CreateWidgetByType<PlayerHeadItem>(&shelf->Require("m_goSlot").GetTransform(), true);
  }
  engine::Node& Child(const char* path) { return head->transform()->Find(path)->GetNode(); }
  std::string Sprite(const char* path) {
    auto* image = Child(path).GetComponent<engine::ui::Image>();
    return image->GetSprite() ? image->GetSprite()->name : "none";
  }

  HeadShelfUI* shelf = nullptr;
  PlayerHeadItem* head = nullptr;
};

TEST_F(PlayerHeadItemTest, TheBadgeShowsANonZeroLevel) {
  ASSERT_NE(head, nullptr);
  head->SetLV(0);
  EXPECT_FALSE(Child("m_goLv").ActiveSelf());
  head->SetLV(12);
  EXPECT_TRUE(Child("m_goLv").ActiveSelf());
  EXPECT_EQ(Child("m_goLv/m_textLv").GetComponent<engine::ui::Text>()->GetText(), "Lv.12");
}

TEST_F(PlayerHeadItemTest, AFrameWithoutARowFallsBackToTheDefaultAndHeadsToTheBodyTypesDefault) {
  ASSERT_NE(head, nullptr);
  head->SetFrame(11);
  EXPECT_EQ(Sprite("m_imgbiankuang"), "ui/head_frame_jade");
  head->SetFrame(999);
  EXPECT_EQ(Sprite("m_imgbiankuang"), "ui/head_frame");
  EXPECT_EQ(Child("m_imgbiankuang").GetTransform().LocalScale().x, 1.0f);  // FrameScale 0: unscaled
  EXPECT_EQ(head->FrameEffect(), nullptr);

  head->SetValue(9, 1, 10, "");  // a head without a row and no body type: the picture stays
  EXPECT_EQ(Sprite("IconMask/m_imgIcon"), "ui/icon_fan");
  net::CSRoleBaseShowData role{.Level = 7, .BodyType = 1};
  role.Head = 9;
  role.HeadSex = 1;
  head->SetValue(role, true);  // the body type's default head
  EXPECT_EQ(Sprite("IconMask/m_imgIcon"), "head/head_novice_m");
  EXPECT_TRUE(Child("m_goLv").ActiveSelf());
}

// The player detail fills the head from the whole viewed role: its body type gives the default head for a head
// without a row, and its level shows on the badge.
TEST_F(PlayerHeadItemTest, AnotherPlayersHeadFallsBackToItsBodyTypesDefaultAndShowsItsLevel) {
  ASSERT_NE(head, nullptr);
  head->SetValue(2, 1, 10, "");  // the sword head first, so the fall-back must change the picture
  ASSERT_EQ(Sprite("IconMask/m_imgIcon"), "head/head_sword");
  OtherPlayerData other;
  net::CSRoleBaseData base{};
  base.Head = 9;
  base.HeadSex = 1;
  base.HeadFrame = 11;
  base.BodyType = 1;
  base.Level = 23;
  other.UpdateRoleBaseData(base);
  head->SetValue(other, true);
  EXPECT_EQ(Sprite("IconMask/m_imgIcon"), "head/head_novice_m");
  EXPECT_EQ(Sprite("m_imgbiankuang"), "ui/head_frame_jade");
  EXPECT_TRUE(Child("m_goLv").ActiveSelf());
  EXPECT_EQ(Child("m_goLv/m_textLv").GetComponent<engine::ui::Text>()->GetText(), "Lv.23");
  head->SetValue(other, false);
  EXPECT_FALSE(Child("m_goLv").ActiveSelf());
}

TEST_F(PlayerHeadItemTest, APhotoThatArrivesAfterARefillIsDropped) {
  ASSERT_NE(head, nullptr);
  head->SetValue(std::string("/face.png"), 3);
  ImageShellPtr photo = head->PhotoShell();
  ASSERT_NE(photo, nullptr);
  head->SetValue(*HeadConfigMgr::Instance().GetHeadCfg((2ull << 32) | 1), 3);
  EXPECT_EQ(head->PhotoShell(), nullptr);
  ASSERT_TRUE(photo->condition);
  EXPECT_FALSE(photo->condition(*photo));  // the late photo no longer belongs to the widget
  EXPECT_EQ(Sprite("IconMask/m_imgIcon"), "head/head_sword");
}

}  // namespace
}  // namespace LumoGame
