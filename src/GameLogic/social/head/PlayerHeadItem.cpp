/*
 * Fills a head widget from whichever data the caller has and keeps picture, frame, effect and
 * level badge in step. The SetValue overloads start with Clear, which drops the level, the
 * signed-in player and a pending photo, then set the picture, and after it the frame or the level
 * where the overload has one. Level and player must follow Clear, or it would wipe them. Photos
 * arrive later through a shell that must still be the current one to count. The frame setters are
 * virtual, so the chat variant's own layout applies when a SetValue of the base class runs.
 */
#include "GameLogic/social/head/PlayerHeadItem.h"

#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameProto/net/Common.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kDefaultFrameId = 2001;
constexpr uint64_t kDefaultHeadId = 1001;

// Puts the head in the upper 32 bits and the sex or body type in the lower: 1001 and 1 give 1001 *
// 4294967296 + 1 = 4299262263297. The second value must fit in 32 bits, or it would spill into the
// head's half.
uint64_t HeadKey(uint64_t head, uint64_t sex) { return (head << 32) | sex; }

// The frame's row, or the default frame's when the id has none.
const ResDef::HeadFrameConfig* FrameRowOrDefault(int32_t frameId) {
  const ResDef::HeadFrameConfig* row = HeadConfigMgr::Instance().GetHeadFrameCfg(frameId);
  // This can still be null when the table has no row 2001, so callers test the result.
  return row != nullptr ? row : HeadConfigMgr::Instance().GetHeadFrameCfg(kDefaultFrameId);
}

// Null for a node without a RectTransform; Anchor and Size then do nothing.
engine::ui::RectTransform* RectOf(engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>(); }

void Anchor(engine::Node& node, float x, float y) {
  if (auto* rect = RectOf(node)) rect->SetAnchoredPosition({x, y});
}

void Size(engine::Node& node, float w, float h) {
  if (auto* rect = RectOf(node)) rect->SetSizeDelta({w, h});
}

void Scale(engine::Node& node, float x, float y, float z) { node.GetTransform().SetLocalScale({x, y, z}); }

float FrameScaleOf(const ResDef::HeadFrameConfig* row) {
  // A scale of 0 in the table counts as unset and reads as 1; used as it stands it would shrink
  // the frame to nothing.
  return row == nullptr || row->FrameScale == 0 ? 1.0f : row->FrameScale;
}

// The tail of a photo address from its last "/", the slash kept; empty without one.
std::string PhotoTail(const std::string& url) {
  // "photos/12/a.png" gives "/a.png", while "a.png" gives an empty string, which LoadPhoto
  // ignores.
  size_t slash = url.rfind('/');
  return slash == std::string::npos ? std::string() : url.substr(slash);
}

}  // namespace

void PlayerHeadItem::ScriptGenerator() {
  Bind(m_imgIcon, "IconMask/m_imgIcon");
  Bind(m_imgbiankuang, "m_imgbiankuang");
  Bind(m_goLv, "m_goLv");
  Bind(m_textLv, "m_goLv/m_textLv");
  Bind(m_textName, "m_textName");
  Bind(m_goRedPoint, "m_goRedPoint");
  // Bind finds a node, but the field keeps its transform, so the node goes through a local. The
  // widget must have an "m_tfEffect" node, as its transform is read at once.
  engine::Node* effect = nullptr;
  Bind(effect, "m_tfEffect");
  m_tfEffect = &effect->GetTransform();
  OnClick("m_btnClickIcon", &PlayerHeadItem::OnClickIcon);
}

// Picture, frame, effect, name, red dot and click action stay as they were, so a fill that finds
// no picture keeps showing the earlier one.
void PlayerHeadItem::Clear() {
  m_goLv->SetActive(false);
  m_baseData = nullptr;
  // Dispose comes before the pointer is dropped, as this is the widget's own handle on the running
  // load.
  if (callbackShell) callbackShell->Dispose();
  callbackShell = nullptr;
}

void PlayerHeadItem::SetSelfValue() {
  const PlayerData* player = CurPlayerData();
  // Without a signed-in player nothing is touched, not even cleared.
  if (player != nullptr) SetValue(*player, true);
}

void PlayerHeadItem::SetValue(const PlayerData& player, bool showLevel) {
  Clear();
  const PlayerHeadInfo& info = player.HeadInfo();
  ShowHead(info.HeadID, info.IsCustom, info.IconUrl, player.BodyType);
  SetFrame(info.HeadFrameiD);
  if (showLevel) SetLV(player.Level());
  // Set last because Clear resets it. No other overload sets it, which is how OnClickIcon tells
  // the player's own head from others. The pointer is not owned and is only tested for null here.
  m_baseData = &player;
}

// Another player's role: its own head record, body type and level, so a head without a row shows that body's
// default head.
void PlayerHeadItem::SetValue(const OtherPlayerData& player, bool showLevel) {
  Clear();
  const PlayerHeadInfo& info = player.HeadInfo;
  ShowHead(info.HeadID, info.IsCustom, info.IconUrl, player.BodyType);
  SetFrame(info.HeadFrameiD);
  if (showLevel) SetLV(player.Level);
}

void PlayerHeadItem::SetValue(const net::CSRoleBaseShowData& role, bool showLevel) {
  Clear();
  // Head 0 stands for an uploaded photo. With head 0 and an empty HeadURL, ShowHead falls back to
  // the default head of the role's BodyType.
  ShowHead(HeadKey(role.Head, role.HeadSex), role.Head == 0, role.HeadURL, role.BodyType);
  SetFrame(role.HeadFrame);
  if (showLevel) SetLV(role.Level);
}

// A friend entry carries its body type, so a head without a row falls back to that body's default head.
void PlayerHeadItem::SetValue(const ContactsData& contact, bool showLevel) {
  Clear();
  ShowHead(HeadKey(contact.head, contact.HeadSex), contact.head == 0, contact.HeadURL, contact.BodyType);
  SetFrame(contact.HeadFrame);
  if (showLevel) SetLV(contact.level);
}

void PlayerHeadItem::SetValue(uint32_t head, uint32_t headSex, int32_t frame, const std::string& url) {
  PlayerHeadInfo info;
  info.HeadID = HeadKey(head, headSex);
  info.HeadFrameiD = frame;
  info.IconUrl = url;
  // The same rule as for role data: head 0 means the picture comes from the url, and any other
  // head is looked up by its key.
  info.IsCustom = head == 0;
  SetValue(info);
}

// Without a body type there is no default head: a missing row leaves the picture as it is.
void PlayerHeadItem::SetValue(const PlayerHeadInfo& info) {
  Clear();
  if (!info.IsCustom) {
    if (const ResDef::HeadConfig* row = HeadConfigMgr::Instance().GetHeadCfg(info.HeadID)) ShowConfiguredHead(*row);
  } else if (!info.IconUrl.empty()) {
    LoadPhoto(PhotoTail(info.IconUrl));
  }
  // The frame is set whether or not a picture was found.
  SetFrame(info.HeadFrameiD);
}

// No frame is set here, so the frame and effect of an earlier fill stay. A level of 0 hides the
// badge.
void PlayerHeadItem::SetValue(const ResDef::HeadConfig& row, uint32_t level) {
  Clear();
  ShowConfiguredHead(row);
  SetLV(level);
}

void PlayerHeadItem::SetValue(const std::string& photoPath, uint32_t level) {
  Clear();
  // The path goes to the loader whole; it is not cut to its last part as the urls of the other
  // overloads are.
  LoadPhoto(photoPath);
  SetLV(level);
}

// Picks the picture in order: the photo of a custom head with a url, then the head's table row,
// then the default head for the body type. A custom head with no url and body type 2 ends at key
// (1001 << 32) | 2. If that row is missing too, the old picture stays.
void PlayerHeadItem::ShowHead(uint64_t headKey, bool isCustom, const std::string& url, int32_t bodyType) {
  if (isCustom && !url.empty()) {
    LoadPhoto(PhotoTail(url));
    // The earlier picture stays on screen until the photo arrives.
    return;
  }
  const ResDef::HeadConfig* row = isCustom ? nullptr : HeadConfigMgr::Instance().GetHeadCfg(headKey);
  if (row == nullptr) row = HeadConfigMgr::Instance().GetHeadCfg(HeadKey(kDefaultHeadId, bodyType));
  if (row != nullptr) ShowConfiguredHead(*row);
}

void PlayerHeadItem::ShowConfiguredHead(const ResDef::HeadConfig& row) {
  UICommonCfg::SetSprite(*m_imgIcon, row.Icon, false);
}

// A later fill replaces the shell, so a photo that arrives late for an earlier fill is dropped.
void PlayerHeadItem::LoadPhoto(const std::string& fileName) {
  // Callers run Clear first, which disposes the shell of the previous load; this method overwrites
  // callbackShell without disposing it.
  if (fileName.empty()) return;
  engine::ui::Image* icon = m_imgIcon;
  ImageShellPtr shell = ImageLoaderMgr::Instance().AddImagePath(
      fileName, [icon](const engine::SpritePtr& sprite) { icon->SetSprite(sprite); }, false);
  if (!shell) return;
  // Compares by address: after Clear the current shell is null, and after a newer load it is
  // another object, so the test fails for the old one. It must be set before the move below, which
  // empties the local pointer.
  shell->condition = [this](const ImageLoaderCallbackShell& s) { return !IsDestroyed() && callbackShell.get() == &s; };
  callbackShell = std::move(shell);
}

// Draws the row's sprite, or the default frame's, and resets size, position, scale and red dot, so
// a widget last laid out as a chat frame returns to the head layout. It also hides the name.
void PlayerHeadItem::SetFrame(int32_t frameId) {
  const ResDef::HeadFrameConfig* row = FrameRowOrDefault(frameId);
  if (row == nullptr) {
    // Not even the default row exists: the old effect goes, but the old frame sprite stays.
    ReleaseFrameEffect();
    return;
  }
  UICommonCfg::SetSprite(*m_imgbiankuang, row->Icon, true);
  SetNameActive(false);
  SetWidgetSize(90, 90);
  Anchor(m_imgbiankuang->GetNode(), 0, 0);
  float scale = FrameScaleOf(row);
  Scale(m_imgbiankuang->GetNode(), scale, scale, scale);
  PlaceRedPoint(33.7f, 60);
  // Takes the id asked for, not the id of the row drawn. If 9999 has no row, the sprite is that of
  // 2001, and the effect lookup for 9999 finds nothing and just removes the old effect.
  ShowFrameEffect(frameId);  // the fall-back frame has no effect
}

void PlayerHeadItem::SetFrame(const PlayerHeadItemParam* entry) {
  // An entry without a frame row leaves the current frame and effect alone.
  if (entry == nullptr || entry->m_headFrameConfig == nullptr) return;
  UICommonCfg::SetSprite(*m_imgbiankuang, entry->m_headFrameConfig->Icon, true);
  SetNameActive(false);
  SetWidgetSize(90, 90);
  PlaceRedPoint(38.2f, 37.5f);
  int32_t frameId = entry->m_headFrameConfig->HeadFrameID;
  Anchor(m_imgbiankuang->GetNode(), 0, 0);
  // The scale comes from the table by id, not from the entry's own row; an id the table lacks
  // gives 1.
  float scale = FrameScaleOf(HeadConfigMgr::Instance().GetHeadFrameCfg(frameId));
  Scale(m_imgbiankuang->GetNode(), scale, scale, scale);
  ShowFrameEffect(frameId);
}

// Shows an entry's photo or table head with the head layout. Clear also hides the level badge, so
// a level has to be set afterwards.
void PlayerHeadItem::SetHeadImg(const PlayerHeadItemParam* entry) {
  if (entry == nullptr) return;
  Clear();
  if (entry->m_isCustom) {
    // Without a photo entry the earlier picture stays.
    if (entry->m_photoEntry) LoadPhoto(PhotoTail(entry->m_photoEntry->URL));
  } else if (entry->m_headConfig != nullptr) {
    ShowConfiguredHead(*entry->m_headConfig);
  }
  SetNameActive(false);
  SetWidgetSize(90, 90);
  // Undoes the fixed 208 by 136 that SetChatFrame may have given the frame image; its sprite,
  // scale and effect are not changed here.
  m_imgbiankuang->SetNativeSize();
  PlaceRedPoint(33, 46);
}

void PlayerHeadItem::SetChatFrame(const PlayerHeadItemParam* entry) {
  if (entry == nullptr || entry->m_chatFrameConfig == nullptr) return;
  const ResDef::ChatFrameConfig& row = *entry->m_chatFrameConfig;
  UICommonCfg::SetSprite(*m_imgbiankuang, row.Icon, false);
  SetNameActive(true);
  // TextColor must come without a leading "#", since the format adds it.
  m_textName->SetText(lumo::Format("<color=#{0}>{1}</color>", row.TextColor, row.Name));
  // The name is the bubble's sample line: it stands inside the bubble, clear of its rim.
  Anchor(m_textName->GetNode(), 0, 0);
  Size(m_textName->GetNode(), 106, 30);
  SetWidgetSize(130, 80);
  // The image is larger than the 130 by 80 widget and is brought down by the scale below.
  Size(m_imgbiankuang->GetNode(), 208, 136);
  if (row.FrameScale != 0) {
    Anchor(m_imgbiankuang->GetNode(), 0, 0);
    Scale(m_imgbiankuang->GetNode(), row.FrameScale, row.FrameScale, row.FrameScale);
  } else {
    // Without a row scale the bubble is squeezed unevenly to about 163 by 82 (208 * 0.784875 and
    // 136 * 0.606375) and moved 12 to the left.
    Anchor(m_imgbiankuang->GetNode(), -12, 0);
    Scale(m_imgbiankuang->GetNode(), 0.784875f, 0.606375f, 1);
  }
  // A reused widget may still carry a head frame's effect, which would otherwise play over the
  // bubble.
  ReleaseFrameEffect();
}

// Swaps the effect for that of the given frame. The old one is released before any early return,
// so a frame without a row or with EffectID 0 ends up with none.
void PlayerHeadItem::ShowFrameEffect(int32_t frameId) {
  ReleaseFrameEffect();
  const ResDef::HeadFrameConfig* row = HeadConfigMgr::Instance().GetHeadFrameCfg(frameId);
  if (row == nullptr || row->EffectID == 0) return;
  // Created on first need and kept, so widgets whose frames have no effect never pay for it.
  if (m_effectWidget == nullptr) m_effectWidget = CreateWidget<UIEffectWidget>(&m_tfEffect->GetNode(), true);
  if (m_effectWidget == nullptr) return;
  m_goEffectFrame = m_effectWidget->CreateUIEffectGo(m_tfEffect, row->EffectID);
  if (m_goEffectFrame == nullptr) return;
  m_goEffectFrame->AddUIParticleMaskBehaviour();
  m_goEffectFrame->SetLocalScale({1, 1, 1});
  m_goEffectFrame->SetLocalPosition({0, 0, 0});
}

// The effect widget stays on its anchor for the next effect; only the effect goes.
void PlayerHeadItem::ReleaseFrameEffect() {
  if (m_effectWidget != nullptr && m_goEffectFrame != nullptr) m_effectWidget->RecoveryUIEffectGo(m_goEffectFrame);
  // Clearing the pointer makes a second call harmless; frame changes and OnDestroy both come here.
  m_goEffectFrame = nullptr;
}

void PlayerHeadItem::SetWidgetSize(float w, float h) { Size(*gameObject(), w, h); }

void PlayerHeadItem::PlaceRedPoint(float x, float y) { Anchor(*m_goRedPoint, x, y); }

// Level 12 reads "Lv.12". Level 0 hides the badge and leaves its old text, which SetLvActive(true)
// would bring back.
void PlayerHeadItem::SetLV(uint32_t level) {
  m_goLv->SetActive(level != 0);
  if (level != 0) m_textLv->SetText(lumo::Format("Lv.{0}", level));
}

void PlayerHeadItem::SetLvActive(bool active) { m_goLv->SetActive(active); }
void PlayerHeadItem::SetNameActive(bool active) { m_textName->GetNode().SetActive(active); }
void PlayerHeadItem::SetIconActive(bool active) { m_imgIcon->GetNode().SetActive(active); }
void PlayerHeadItem::SetRedPoint(bool active) { m_goRedPoint->SetActive(active); }
// Changes the text only. Drawing a head frame hides the name, so a caller who wants it visible
// calls SetNameActive(true) after the fill.
void PlayerHeadItem::SetName(const std::string& name) { m_textName->SetText(name); }
void PlayerHeadItem::SetRedPointScale(float x, float y, float z) { Scale(*m_goRedPoint, x, y, z); }

void PlayerHeadItem::SetScrollRect(engine::ui::ScrollRect* scrollRect) {
  // The rect is not remembered: before the first frame effect has created the widget this call has
  // no result, so it belongs after the fill and may need repeating.
  if (m_effectWidget == nullptr) return;
  m_effectWidget->SetScrollRect(scrollRect);
  m_effectWidget->ResetSortingLayer();
}

void PlayerHeadItem::ResetEffectLayer(int sortOrder) {
  // As with SetScrollRect, an order given before the effect widget exists is lost.
  if (m_effectWidget == nullptr) return;
  m_effectWidget->ChangeSortOrder(sortOrder);
  m_effectWidget->ResetSortingLayer();
}

void PlayerHeadItem::OnClickIcon() {
  if (!m_isCanClick) return;
  // A bound action replaces the default click altogether, even on the player's own head. It
  // survives refills, since Clear does not drop it.
  if (m_clickAction) {
    m_clickAction();
    return;
  }
  // The signed-in player's own head opens the settings.
  if (m_baseData != nullptr) UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
}

// ---- the chat-frame variant ----

void PlayerChatItem::ScriptGenerator() {
  // The base binds its nodes first, so this variant needs the same node names as a plain head,
  // plus the lock.
  PlayerHeadItem::ScriptGenerator();
  Bind(m_goLock, "m_goLock");
}

// Unlike the base, it sets neither position nor scale of the frame image, so FrameScale has no
// influence here and the image keeps the layout it has.
void PlayerChatItem::SetFrame(int32_t frameId) {
  const ResDef::HeadFrameConfig* row = FrameRowOrDefault(frameId);
  if (row == nullptr) {
    ReleaseFrameEffect();
    return;
  }
  UICommonCfg::SetSprite(*m_imgbiankuang, row->Icon, false);
  SetNameActive(false);
  SetWidgetSize(90, 90);
  PlaceRedPoint(33, 46);
  // The requested id again, so a fall-back frame shows no effect.
  ShowFrameEffect(frameId);
}

void PlayerChatItem::SetFrame(const PlayerHeadItemParam* entry) {
  if (entry == nullptr || entry->m_headFrameConfig == nullptr) return;
  UICommonCfg::SetSprite(*m_imgbiankuang, entry->m_headFrameConfig->Icon, true);
  SetNameActive(false);
  SetWidgetSize(90, 90);
  PlaceRedPoint(33, 46);
  ShowFrameEffect(entry->m_headFrameConfig->HeadFrameID);
}

void PlayerChatItem::SetChatFrame(const PlayerHeadItemParam* entry) {
  if (entry == nullptr || entry->m_chatFrameConfig == nullptr) return;
  const ResDef::ChatFrameConfig& row = *entry->m_chatFrameConfig;
  UICommonCfg::SetSprite(*m_imgbiankuang, row.Icon, false);
  SetNameActive(true);
  m_textName->SetText(lumo::Format("<color=#{0}>{1}</color>", row.TextColor, row.Name));
  // Only the widget is resized; the name and the bubble keep their own rects, where the base sets
  // both.
  SetWidgetSize(130, 80);
  ReleaseFrameEffect();
}

void PlayerChatItem::SetActiveLock(bool active) { m_goLock->SetActive(active); }

// ---- the title variant ----

void PlayerTitleItem::ScriptGenerator() {
  Bind(m_imgTitle, "m_imgTitle");
  Bind(m_textTitle, "m_imgTitle/m_textTitle");
  Bind(m_goLock, "m_goLock");
  Bind(m_goRedPoint, "m_goRedPoint");
}

void PlayerTitleItem::SetTitleFrame(const PlayerHeadItemParam* entry) {
  // An entry without a title row leaves the plate as it was.
  if (entry == nullptr || entry->m_titleConfig == nullptr) return;
  PaintTitle(*m_imgTitle, *m_textTitle, *entry->m_titleConfig);
}

// Static and fed only by its arguments, so a plate outside this widget can be painted the same
// way.
void PlayerTitleItem::PaintTitle(engine::ui::Image& image, engine::ui::Text& text, const ResDef::TitleConfig& row) {
  UICommonCfg::SetSprite(image, row.TitleIcon, false);
  text.SetText(row.TitleName);
  // A text without a gradient gets one, and repainting reuses it instead of stacking a second; the
  // outline below works alike.
  auto& gradient = text.GetNode().GetOrAddComponent<engine::ui::Gradient>();
  gradient.SetTop(UICommonCfg::ParseColor(row.FontUpColor));
  gradient.SetBottom(UICommonCfg::ParseColor(row.FontDownColor));
  auto& outline = text.GetNode().GetOrAddComponent<engine::ui::Outline>();
  outline.SetEffectColor(UICommonCfg::ParseColor(row.FontOutlineColor));
}

void PlayerTitleItem::SetRedPoint(bool active) { m_goRedPoint->SetActive(active); }
void PlayerTitleItem::SetActiveLock(bool active) { m_goLock->SetActive(active); }

}  // namespace LumoGame
