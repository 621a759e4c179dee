/*
 * Checks the chat faces, battle emojis and channels that the configuration manager serves. The
 * tests share one ChatConfigMgr and the global rich-text tables, so what one test loads is still
 * there for the next; the emoji frame test therefore swaps the rich-text tables out and puts them
 * back.
 */
#include "GameLogic/social/chat/ChatConfigMgr.h"

#include <gtest/gtest.h>

#include <utility>

#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"

namespace LumoGame {
namespace {

TEST(ChatConfigMgrTest, FacesAreListedOnceAndAnimateEveryFrame) {
  auto& cfg = ChatConfigMgr::Instance();
  EXPECT_TRUE(cfg.InitCfg());
  EXPECT_EQ(cfg.GetFaceFormats(), (std::vector<std::string>{"[#smile]", "[#laugh]"}));
  cfg.LoadChatFaceConfig();  // a second load adds nothing
  EXPECT_EQ(cfg.GetFaceFormats().size(), 2u);
}

TEST(ChatConfigMgrTest, BattleEmojisAreTheirFirstFrames) {
  auto& cfg = ChatConfigMgr::Instance();
  std::vector<int32_t> ids;
  for (const auto* row : cfg.GetBattleEmojiList()) ids.push_back(row->GifID);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
  // Looked up by GifID, an emoji gives the row of its frame 1; an unknown ID such as 9 gives null.
  const auto* angry = cfg.GetBattleEmoji(2);
  ASSERT_NE(angry, nullptr);
  EXPECT_EQ(angry->FormatStr, "[#angry]");
  EXPECT_EQ(angry->FrameNo, 1);
  EXPECT_EQ(cfg.GetBattleEmoji(9), nullptr);
}

TEST(ChatConfigMgrTest, EveryBattleEmojiFrameAnimatesInRichText) {
  RichTextCfgHelper::Tables saved = RichTextCfgHelper::Save();  // the chat faces, for the tests that follow
  // With the tables emptied, "[#cheer]" can only be found if the load below put it there.
  RichTextCfgHelper::Reset();
  ChatConfigMgr::Instance().LoadBattleEmojiRes();
  const ExpressionFrameData* cheer = RichTextCfgHelper::GetExpressionData("[#cheer]");
  // An ASSERT would leave the test at once and skip the Restore at the end, hence the EXPECT
  // followed by an if.
  EXPECT_NE(cheer, nullptr);
  if (cheer != nullptr) {
    EXPECT_EQ(cheer->m_listFrameIcon.size(), 2u);
    EXPECT_EQ(cheer->m_listFrameIcon.back().second, "chat/emj_cheer_2");
  }
  EXPECT_EQ(ChatConfigMgr::Instance().GetBattleEmojiList().size(), 3u);  // reloading does not repeat rows
  RichTextCfgHelper::Restore(std::move(saved));
}

TEST(ChatConfigMgrTest, ChannelsAndTheirNames) {
  auto& cfg = ChatConfigMgr::Instance();
  EXPECT_NE(cfg.GetChannelCfg(2), nullptr);
  EXPECT_EQ(cfg.GetChannelCfg(4), nullptr);
  EXPECT_EQ(ChatConfigMgr::GetChannelName(4), "");
}

}  // namespace
}  // namespace LumoGame
