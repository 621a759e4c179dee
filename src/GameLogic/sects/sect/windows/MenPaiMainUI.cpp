/*
 * Fills the sect member's view and runs its NPC speech bubbles. ScriptGenerator builds lists that
 * share one slot index, RefreshNpcInfo then gives each slot the NPC that SortID puts there, and
 * the events registered rerun just the refreshes they touch. Every frame OnUpdate counts down to
 * the next random line; TryTalk draws an NPC and a line and hands both to that NPC's item, which
 * times its own bubble. The slot index, counted from 0, ties together an item, its button group,
 * its red point and its NPC id, so these lists must keep the same order.
 */
#include "GameLogic/sects/sect/windows/MenPaiMainUI.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// The template numbers its NPC nodes 1 to 5 to match this. The list of talk red points in
// ScriptGenerator is written out by hand and needs one path for each slot.
constexpr size_t kSlots = 5;
// Characters in one line of a random talk bubble; ShowMsg stores it over the item's initial 20.
constexpr int32_t kRandomLineLength = 8;

// May give null, so each caller tests the result before raising an event.
IMenPaiUI* Ui() { return GameEvent::Get<IMenPaiUI>(); }

engine::ui::RectTransform& Rect(engine::Node& node) { return engine::ui::RectTransform::Of(node); }

// A child found by its path under `parent`; a missing one is a template mistake.
engine::Node& Child(engine::Node& parent, std::string_view path) {
  engine::Transform* found = parent.GetTransform().Find(path);
  if (found == nullptr) throw std::runtime_error("MenPaiMainUI: no node at '" + std::string(path) + "'");
  return found->GetNode();
}

}  // namespace

// ---- the NPC item ----

void MenPaiMainUINpcItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_tfTopInfo, "m_tfTopInfo");
  Bind(m_textName, "m_textName");
  Bind(m_textJob, "m_textJob");
  Bind(m_tfMsgBg, "m_tfMsgBg");
  Bind(m_textMsg, "m_textMsg");
  m_tfMsgBg->SetActive(false);
}

// The bubble is visible exactly while time is left. This is the one place that turns it on, so a
// message set by ShowMsg appears with the item's next update. The time keeps falling below zero,
// which still reads as hidden.
void MenPaiMainUINpcItem::OnUpdate() {
  m_showLeftTime -= GameTime::deltaTime;
  m_tfMsgBg->SetActive(m_showLeftTime > 0);
}

// Counting in UTF-16 units makes a common Chinese character count as one, where its UTF-8 form
// takes three bytes. With n = 8, a text of 20 units gives pieces of 8, 8 and 4.
std::vector<std::string> MenPaiMainUINpcItem::SplitByLen(const std::string& text, int32_t n) {
  const std::u16string units = lumo::utf8::ToUtf16(text);
  // An n of zero or less returns the text whole; in the loop below, a step of zero would never
  // advance.
  if (n <= 0 || units.size() <= static_cast<size_t>(n)) return {text};
  const std::u16string_view all(units);
  std::vector<std::string> pieces;
  for (size_t at = 0; at < all.size(); at += static_cast<size_t>(n)) {
    pieces.push_back(lumo::utf8::FromUtf16(all.substr(at, static_cast<size_t>(n))));
  }
  return pieces;
}

// A line of n characters is a line of Chinese text, which has no spaces to break at. Text written with spaces goes
// into the bubble whole, which wraps it between words at its own width: cut every n characters, a short sentence
// would take four lines and leave a word's last letter or its mark of punctuation alone on one.
void MenPaiMainUINpcItem::RefreshMsg(const std::string& text) {
  if (text.find(' ') != std::string::npos) {
    m_textMsg->SetText(text);
    return;
  }
  std::string joined;
  for (const std::string& piece : SplitByLen(text, m_lineByteCount)) {
    // The break goes before every piece but the first, so the bubble gets no blank line at either
    // end.
    if (!joined.empty()) joined += "\n";
    joined += piece;
  }
  m_textMsg->SetText(joined);
}

const std::string& MenPaiMainUINpcItem::MsgText() const { return m_textMsg->GetText(); }

void MenPaiMainUINpcItem::ShowMsg(int32_t lineLength, float seconds, const std::string& text) {
  // Must be stored before RefreshMsg, which cuts the text at this length.
  m_lineByteCount = lineLength;
  RefreshMsg(text);
  // Replaces whatever time an earlier message had left; it does not add to it.
  m_showLeftTime = seconds;
}

void MenPaiMainUINpcItem::SetIcon(const std::string& name) { UICommonCfg::SetSprite(*m_imgIcon, name); }

// The name plate stays above the scaled picture.
void MenPaiMainUINpcItem::SetScale(float s) {
  engine::ui::RectTransform& picture = Rect(m_imgIcon->GetNode());
  m_imgIcon->GetNode().GetTransform().SetLocalScale({s, s, 0});
  engine::ui::RectTransform& plate = Rect(*m_tfTopInfo);
  // SizeDelta does not include the scale, so the height is multiplied by s here. With the picture
  // at y = 0, a height of 400 and s = 0.5, the plate lands at 0 + 200 - 40 = 160. The height is
  // worked out from the picture and not from the plate's last place, so repeated calls do not
  // drift.
  plate.SetAnchoredPosition(
      {plate.AnchoredPosition().x, picture.AnchoredPosition().y + picture.SizeDelta().y * s - 40});
}

void MenPaiMainUINpcItem::SetNpc(uint32_t npcId, const std::string& name, const std::string& job) {
  // TryTalk finds the speaker's item by this id. An item that was never given an NPC keeps 0, an
  // id TryTalk refuses.
  m_npcId = npcId;
  m_textName->SetText(name);
  m_textJob->SetText(job);
}

// ---- the view ----

void MenPaiMainUI::ScriptGenerator() {
  Bind(m_textMenpaiName, "m_textMenpaiName");
  Bind(m_goMenPaiInfo, "m_goMenPaiInfo");
  Bind(m_textMenPaiInfoTitle, "m_textMenPaiInfoTitle");
  Bind(m_textMenPaiInfo, "m_textMenPaiInfo");
  Bind(m_textGongxian, "m_textGongxian");
  m_goMenPaiInfo->SetActive(false);
  OnClick("m_btnInfo", [this] { m_goMenPaiInfo->SetActive(true); });
  OnClick("m_btnCloseInfo", [this] { HandleCloseMenPaiInfo(); });
  // Node names count from 1 and the lists from 0, so "m_itemNpc1" becomes slot 0.
  for (size_t i = 1; i <= kSlots; ++i) {
    const std::string n = std::to_string(i);
    m_npcItems.push_back(CreateWidget<MenPaiMainUINpcItem>("m_itemNpc" + n));
    engine::Node* group = nullptr;
    Bind(group, "m_tfNpcFuncList" + n);
    m_funcItems.push_back(group);
    // The slot is captured and not an NPC id, because no NPC is known yet; OpenNpc looks the id up
    // when the button is tapped.
    OnClick("m_btnNpcTalk" + n, [this, i] { OpenNpc(i - 1); });
  }
  // This order is a contract with kLabels in RefreshNpcInfo, which pairs entries by position.
  // Moving or adding a path here means changing that table too.
  for (const char* path : {"m_btnWuxue", "m_btnNpcTalk1", "m_btnOffice", "m_btnNpcTalk2", "m_btnShop", "m_btnNpcTalk3",
                           "m_btnNpcTalk4", "m_btnNpcTalk5"}) {
    engine::Node* button = nullptr;
    Bind(button, path);
    engine::Node& label = Child(*button, "Name");
    m_funcLabels.push_back(label.GetComponent<engine::ui::Text>());
  }
  // Index 0 belongs to RefreshGongfaRed; indices 1 to 4 are set in RefreshNpcInfo.
  for (const char* path : {"m_itemGongfaRed", "m_itemTalk2Red", "m_itemTalk3Red", "m_itemTalk4Red", "m_itemTalk5Red"}) {
    engine::Node* red = nullptr;
    Bind(red, path);
    m_npcTalkRedItems.push_back(red);
  }
  Bind(m_itemDonateRed, "m_itemDonateRed");
  Bind(m_itemTaskRed, "m_itemTaskRed");
  Bind(m_itemFengluRed, "m_itemFengluRed");
  Bind(m_itemXiulianRed, "m_itemXiulianRed");
  Bind(m_goQiYu, "m_goQiYu");
  Bind(m_itemEncouterRed, "m_itemEncouterRed");
  Bind(m_goYourenlu, "m_goYourenlu");
  Bind(m_itemYourenluRed, "m_itemYourenluRed");
  OnClick("m_btnWuxue", [] {
    // The sect id is read at the tap, so the button follows a change of sect without being bound
    // again.
    if (auto* ui = Ui()) ui->ShowMenPaiGongFaUI(MenPaiDataMgr::Instance().GetCurMenPaiId());
  });
  OnClick("m_btnOffice", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiUpOfficeUI();
  });
  OnClick("m_btnShop", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_MENPAI);
  });
  OnClick("m_btnDonate", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiDonateUI();
  });
  OnClick("m_btnTask", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiTaskUI();
  });
  OnClick("m_btnFenglu", [] {
    // When there is nothing to collect, the tap answers with a tip and the window stays closed.
    if (!MenPaiDataMgr::Instance().CanGetFenglu()) {
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_FENGLU_ALREADY_GET);
    } else if (auto* ui = Ui()) {
      ui->ShowMenPaiFengluUI();
    }
  });
  OnClick("m_btnXiulian", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiXiulianUI();
  });
  OnClick("m_btnQiYu", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiEncouterUI();
  });
  OnClick("m_btnYourenlu", [] {
    if (auto* ui = Ui()) ui->ShowMenPaiYourenluUI();
  });
  OnClick("m_btnLeave", [] { MenPaiSys::Instance().ReqLeaveMenPai(); });
}

// Narrow events get narrow refreshes: a change of contribution rewrites one label, while a change
// of the base data redraws the sect, its NPCs and the five typed red points.
void MenPaiMainUI::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiMainUI::RefreshAll);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiNpcDataChange, &MenPaiMainUI::RefreshGongfaRed);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiMainUI::RefreshGongXian);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiRedChange, &MenPaiMainUI::OnRedChange);
  AddUIEvent(IMenPaiUI_Event::OnMenPaiEncouterChanged, &MenPaiMainUI::RefreshEncouter);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &MenPaiMainUI::OnGoldChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &MenPaiMainUI::RefreshYourenlu);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MenPaiMainUI::RefreshYourenlu);
}

void MenPaiMainUI::OnCreate() {
  // RefreshAll leaves out the two entries refreshed below, so they need their own calls here;
  // later their own events keep them current.
  RefreshAll();
  RefreshEncouter();
  RefreshYourenlu();
}

void MenPaiMainUI::HandleCloseMenPaiInfo() { m_goMenPaiInfo->SetActive(false); }

void MenPaiMainUI::RefreshAll() {
  // With no config for the current sect id, as may happen for a player in no sect, the old texts
  // stay.
  if (const ResDef::MenPaiBaseConfig* sect =
          MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(MenPaiDataMgr::Instance().GetCurMenPaiId())) {
    m_textMenpaiName->SetText(sect->Name);
    m_textMenPaiInfoTitle->SetText(sect->Name);
    m_textMenPaiInfo->SetText(sect->Desc);
  }
  m_menpaiTalkShowInterval =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::MenpaiTalkShowInterval));
  RefreshGongXian();
  RefreshNpcInfo();
  // Makes the next update try a line at once instead of waiting out the interval. As OnCreate
  // comes through here, the member's initial 2 seconds are overwritten.
  m_showLeftTime = 0;
  for (MenPaiRedType type : {MenPaiRedType::TYPE_XIU_LIAN, MenPaiRedType::TYPE_TASK, MenPaiRedType::TYPE_FENG_LU,
                             MenPaiRedType::TYPE_DONATE, MenPaiRedType::TYPE_GONG_FA}) {
    RefreshRed(type);
  }
}

void MenPaiMainUI::RefreshGongXian() {
  m_textGongxian->SetText(std::to_string(MenPaiDataMgr::Instance().GetCurMenPaiGongXian()));
}

void MenPaiMainUI::RefreshNpcInfo() {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  std::vector<const ResDef::MenPaiNpcConfig*> npcs = cfg.GetMenPaiNpcCfgs(MenPaiDataMgr::Instance().GetCurMenPaiId());
  // Without NPCs the slots keep what they showed before.
  if (npcs.empty()) return;
  // The sorted position is the slot. The sort is stable, so NPCs with equal SortID keep their
  // config order and do not swap places between refreshes.
  std::stable_sort(npcs.begin(), npcs.end(), [](const auto* a, const auto* b) { return a->SortID < b->SortID; });
  // Which slot's button shows which entry of its NPC's function list.
  constexpr std::pair<size_t, size_t> kLabels[] = {{0, 2}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 0}, {4, 0}};
  // Here i follows m_funcLabels: i = 2, the office button, reads {1, 1}, the second function of
  // the second NPC. A label whose slot has no NPC, or whose function has no config, keeps its
  // text. The table must have a pair for every label.
  for (size_t i = 0; i < m_funcLabels.size(); ++i) {
    const auto [slot, entry] = kLabels[i];
    if (slot >= npcs.size()) continue;
    if (const ResDef::MenPaiNpcFuncConfig* func = cfg.GetNpcFuncCfg(npcs[slot]->FuncBtn[entry])) {
      m_funcLabels[i]->SetText(func->Name);
    }
  }
  // Zero marks a slot without an NPC. Clearing all five first drops ids left from a longer list,
  // so OpenNpc cannot open an NPC that is gone.
  m_slotNpcIds.assign(kSlots, 0);
  for (size_t i = 0; i < npcs.size() && i < kSlots; ++i) {
    const ResDef::MenPaiNpcConfig& npc = *npcs[i];
    MenPaiMainUINpcItem& item = *m_npcItems[i];
    m_slotNpcIds[i] = npc.NpcID;
    item.BindClickEvent([this, i](MenPaiMainUINpcItem&) { OpenNpc(i); });
    item.SetNpc(npc.NpcID, npc.Name, npc.Title);
    item.SetIcon(npc.WholeBodyIcon);
    Rect(*item.gameObject()).SetAnchoredPosition({npc.PosX, npc.PosY});
    Rect(*m_funcItems[i]).SetAnchoredPosition({npc.FuncPosX, npc.FuncPosY});
    item.SetScale(npc.Scale);
    // Slot 0 is skipped because its red point follows other conditions, in RefreshGongfaRed;
    // writing it here would overwrite that result.
    if (i > 0) m_npcTalkRedItems[i]->SetActive(MenPaiDataMgr::Instance().CheckTalkRedPoint(npc.NpcID));
  }
}

void MenPaiMainUI::OpenNpc(size_t slot) {
  // The list is empty until the first RefreshNpcInfo that finds NPCs, hence the range test before
  // the lookup.
  if (slot >= m_slotNpcIds.size() || m_slotNpcIds[slot] == 0) return;
  if (auto* ui = Ui()) ui->ShowMenPaiNpcUI(m_slotNpcIds[slot]);
}

// The first NPC's red point stands for two things at once and goes out only when neither holds.
void MenPaiMainUI::RefreshGongfaRed() {
  m_npcTalkRedItems[0]->SetActive(MenPaiSys::Instance().CheckGongfaRedPoint() ||
                                  MenPaiDataMgr::Instance().IsCanQingAn());
}

void MenPaiMainUI::RefreshRed(MenPaiRedType type) {
  MenPaiSys& sys = MenPaiSys::Instance();
  switch (type) {
    case MenPaiRedType::TYPE_XIU_LIAN:
      m_itemXiulianRed->SetActive(sys.CheckXiuLianRedPoint());
      break;
    case MenPaiRedType::TYPE_TASK:
      m_itemTaskRed->SetActive(sys.CheckTaskRedPoint());
      break;
    case MenPaiRedType::TYPE_FENG_LU:
      m_itemFengluRed->SetActive(sys.CheckFengluRedPoint());
      break;
    case MenPaiRedType::TYPE_GONG_FA:
      RefreshGongfaRed();
      break;
    case MenPaiRedType::TYPE_DONATE:
      m_itemDonateRed->SetActive(sys.CheckDonateRedPoint());
      break;
  }
}

void MenPaiMainUI::OnRedChange(MenPaiRedType type) {
  RefreshRed(type);
  // The talk red points of slots 1 to 4 have no type in RefreshRed; they are set while the NPCs
  // are filled, so any red change reruns that as well.
  RefreshNpcInfo();
  RefreshYourenlu();
}

// The amounts are not needed, since the donation check is asked afresh.
void MenPaiMainUI::OnGoldChange(uint32_t /*oldVal*/, uint32_t /*newVal*/) { RefreshRed(MenPaiRedType::TYPE_DONATE); }

void MenPaiMainUI::RefreshEncouter() {
  // Both conditions must hold: the function is open to the player and the sect data offers an
  // entrance. The red point has no condition of its own and shows whenever the entry does.
  const bool shown = FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MEN_PAI_QI_YU) &&
                     MenPaiDataMgr::Instance().CheckMenPaiEncouterEntrence();
  m_goQiYu->SetActive(shown);
  m_itemEncouterRed->SetActive(shown);
}

void MenPaiMainUI::RefreshYourenlu() {
  m_goYourenlu->SetActive(FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MEN_PAI_YOURENLU));
  m_itemYourenluRed->SetActive(MenPaiDataMgr::Instance().CheckMenPaiYourenluRed());
}

void MenPaiMainUI::OnUpdate() {
  m_showLeftTime -= GameTime::deltaTime;
  if (m_showLeftTime > 0) return;
  // Must come before ShowRandomTalk, which sets the time back to 0 when no line was said; the
  // other way round, the retry on the next frame would be lost.
  m_showLeftTime = static_cast<float>(m_menpaiTalkShowInterval);
  ShowRandomTalk();
}

void MenPaiMainUI::ShowRandomTalk() {
  if (!TryTalk()) m_showLeftTime = 0;  // the next frame tries the next NPC
}

// One NPC of the cycle says one line of its talk group, drawn by weight.
bool MenPaiMainUI::TryTalk() {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  // NPCs are drawn without being put back, so each gets one turn in a cycle, in random order,
  // before the pool is filled again.
  if (m_talkNpcPool.empty()) {
    for (const ResDef::MenPaiNpcConfig* npc : cfg.GetMenPaiNpcCfgs(MenPaiDataMgr::Instance().GetCurMenPaiId())) {
      m_talkNpcPool.push_back(npc->NpcID);
    }
  }
  if (m_talkNpcPool.empty()) return false;
  // This relies on the upper bound being left out: with 3 ids the index has to be 0, 1 or 2.
  const auto at = static_cast<size_t>(ZavUtil::RandomRangeInt(0, static_cast<int32_t>(m_talkNpcPool.size())));
  const uint32_t npcId = m_talkNpcPool[at];
  // Removed before the checks below, so an NPC with no config or no lines uses up its turn and the
  // retry moves on to another.
  m_talkNpcPool.erase(m_talkNpcPool.begin() + static_cast<std::ptrdiff_t>(at));
  const ResDef::MenPaiNpcConfig* npc = npcId == 0 ? nullptr : cfg.GetNpcCfg(npcId);
  if (npc == nullptr) return false;
  const std::vector<const ResDef::MenPaiTalkGroupConfig*> rows =
      cfg.GetMenPaiGroupConfigs(static_cast<uint32_t>(npc->TalkGroupID));
  if (rows.empty()) return false;
  int64_t total = 0;
  for (const auto* row : rows) total += row->Weight;
  // A total of zero leaves no range to draw from.
  if (total == 0) {
    ZLogger::Warning("The total weight of Menpai dialogue cannot be equal to zero");
    return false;
  }
  // With weights 10, 30 and 60, v runs from 0 to 99. For v = 10 the running sum is 10, which is
  // not above v, then 40, which is, so the second row is chosen. The strict comparison gives the
  // first row exactly the ten values 0 to 9 and keeps a row of weight 0 from being chosen.
  const int64_t v = ZavUtil::RandomRangeInt(0, static_cast<int32_t>(total));
  const ResDef::MenPaiTalkGroupConfig* chosen = rows.front();
  int64_t sum = 0;
  for (const auto* row : rows) {
    sum += row->Weight;
    if (sum > v) {
      chosen = row;
      break;
    }
  }
  for (MenPaiMainUINpcItem* item : m_npcItems) {
    if (item->NpcId() == npcId) {
      item->ShowMsg(kRandomLineLength, chosen->StayTime, chosen->Text);
      DrawAboveTheOtherNpcs(*item);
      break;
    }
  }
  return true;
}

// The speaker stands above the other NPCs, so that their pictures do not hide its bubble, and stays under the buttons
// and panels that the view lays over all of them (its own "Talk" among them).
void MenPaiMainUI::DrawAboveTheOtherNpcs(MenPaiMainUINpcItem& speaker) {
  // Sibling indices compare only under one parent, which the items are taken to share. With the
  // NPCs at 3 to 7, the speaker moves to 7 and a panel at 8 stays over it.
  size_t last = 0;
  for (const MenPaiMainUINpcItem* item : m_npcItems) {
    last = std::max(last, item->gameObject()->GetTransform().SiblingIndex());
  }
  speaker.gameObject()->GetTransform().SetSiblingIndex(last);
}

}  // namespace LumoGame
