#include "GameLogic/social/chat/ChatLinkUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/chat/ChatData.h"
#include "GameLogic/social/chat/ChatLinkParam.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

void InsertGoods(const GoodsInfo& info) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const int32_t quality = GoodsInfo::IsEquip(&info) ? info.EquipQuality() : static_cast<int32_t>(info.InitQuality());
  const std::string name = info.ItemName();
  const std::string link = ChatLinkParam::BuildLinkChatInfo(LinkType::Goods, name, info.ItemGID(), quality,
                                                            static_cast<int64_t>(player->roleid >> 32),
                                                            static_cast<int64_t>(player->roleid & 0xFFFFFFFFu));
  GameEvent::Get<IChatUI>()->AddInput(link, name);
}

}  // namespace

void ChatLinkUI::ScriptGenerator() {
  Bind(m_itemTab, "Bg/Left/m_tftabRoot/m_itemTab");
  Bind(m_itemEmojiPage, "Bg/Right/m_itemEmoji");
  Bind(m_itemGoodsPage, "Bg/Right/m_itemGoods");
  Bind(m_itemEmoji, "Bg/Right/m_itemEmoji/m_goContent/m_tfEmojiRoot/m_itemEmoji");
  Bind(m_itemGoods, "Bg/Right/m_itemGoods/m_goContent/m_tfGoodsRoot/m_itemGoods");
  OnClick("Bg/m_btnClose", &ChatLinkUI::Close);
}

void ChatLinkUI::Init(int32_t channel) {
  m_tabs = {EChatLinkTabType::Emoji};
  if (channel != ChatChannel::Global && channel != ChatChannel::GlobalPrivate)
    m_tabs.push_back(EChatLinkTabType::Goods);
  FillList(m_tabItems, m_tabs.size(), m_itemTab->GetTransform().Parent(), m_itemTab, [&](Cell& cell, size_t i) {
    const EChatLinkTabType tab = m_tabs[i];
    cell.FindChildComponent<engine::ui::Text>("m_textTab")
        ->SetText(G::R(tab == EChatLinkTabType::Goods ? TextDefine::ID_LABEL_CHAT_TAB_EQUIP
                                                      : TextDefine::ID_LABEL_CHAT_TAB_BIAOQING));
    cell.BindClickEvent([this, tab](Cell&) { ShowTab(tab); });
  });
  ShowTab(EChatLinkTabType::Emoji);
}

void ChatLinkUI::ShowTab(EChatLinkTabType tab) {
  m_curTab = tab;
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    m_tabItems[i]->FindChild("m_goSelect")->SetActive(m_tabs[i] == tab);
  }
  m_itemEmojiPage->SetActive(tab == EChatLinkTabType::Emoji);
  m_itemGoodsPage->SetActive(tab == EChatLinkTabType::Goods);
  if (tab == EChatLinkTabType::Emoji) {
    FillEmoji();
  } else {
    FillGoods();
  }
}

void ChatLinkUI::FillEmoji() {
  const std::vector<std::string>& faces = ChatConfigMgr::Instance().GetFaceFormats();
  FillList(m_emojiItems, faces.size(), m_itemEmoji->GetTransform().Parent(), m_itemEmoji, [&](Cell& cell, size_t i) {
    const std::string format = faces[i];
    cell.FindChild("m_richTextEmoji")->GetOrAddComponent<RichTextItem>().UpdateLabel(format);
    cell.BindClickEvent([format](Cell&) { GameEvent::Get<IChatUI>()->AddInput(format, format); });
  });
}

void ChatLinkUI::FillGoods() {
  std::vector<GoodsInfoPtr> goods;
  if (const PlayerData* player = CurPlayerData()) goods = player->EquipData().GetAllEquipDatas();
  PlayerEquipData::UltimateSort(goods);
  FillList(m_goodsItems, goods.size(), m_itemGoods->GetTransform().Parent(), m_itemGoods, [&](Cell& cell, size_t i) {
    GoodsInfoPtr info = goods[i];
    cell.FindChildComponent<engine::ui::Text>("m_textName")->SetText(info->ItemName());
    cell.BindClickEvent([info](Cell&) { InsertGoods(*info); });
  });
}

}  // namespace LumoGame
