/*
 * Runs the conversation window of one NPC. ScriptGenerator binds the nodes, which InitUI needs
 * when it looks up the NPC's row and draws the bar, the messages and the buttons. A button click
 * goes to RunFunc, which for talking and greeting appends a line to m_msgList and has
 * RefreshMsgList rebuild the rows. If the rows outgrow the viewport, a start time and position are
 * stored, and ScrollStep moves the content on from there under a frame timer. m_startTime is the
 * switch they share: zero means that no glide is running.
 */
#include "GameLogic/sects/sect/npc/MenPaiNpcTalkUI.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;
using F = ResDef::MenPaiNpcFuncType;

constexpr size_t kFuncButtons = 5;
// Caps the redraws in TalkLine, where a drawn line may be rejected, so the search ends even if no
// draw is accepted.
constexpr int32_t kTalkAttempts = 50;

}  // namespace

// The label is bound as optional, which is why SetText checks it for null before writing.
void MenPaiMainUIMsgItem::ScriptGenerator() { BindOptional(m_text, "m_text"); }

void MenPaiMainUIMsgItem::SetText(const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
}

void MenPaiNpcTalkUI::ScriptGenerator() {
  FitNotch("m_rectContainer");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_imgNpcOfficer, "m_imgNpcOfficer");
  Bind(m_textName, "m_textName");
  Bind(m_textOffice, "m_textOffice");
  Bind(m_textNpcDescribe, "m_textNpcDescribe");
  Bind(m_imgHaoGanState, "m_imgHaoGanState");
  Bind(m_textHaoGanState, "m_textHaoGanState");
  Bind(m_imgProgressBar, "m_imgProgressBar");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_scrollMsg, "m_scrollMsg");
  m_rectMsgRoot = m_scrollMsg->Content();  // the scroll view's own content column
  if (m_rectMsgRoot == nullptr) throw std::runtime_error("MenPaiNpcTalkUI: the message list has no content");
  Bind(m_itemMsg, "m_itemMsg");
  // This node is the template that FillList takes for the message rows, so it is hidden itself.
  m_itemMsg->SetActive(false);
  // The full width has to be read here, before the first draw, because drawing the bar resizes
  // this same rectangle. Read later, it would give the width of a partly filled bar.
  m_proBarMaxWidth = m_imgProgressBar->SizeDelta().x;
  engine::Node* root = nullptr;
  Bind(root, "m_rectFuncBtnRoot");
  // Nodes are numbered from 1 and the vectors from 0, so btnFunc1 and m_itemRed1 land at index 0.
  // The four vectors are filled together and must stay the same length, since RefreshFuncBtns uses
  // one index for all of them. A missing button, Image or Text node throws here instead of failing
  // at a later draw.
  for (size_t i = 1; i <= kFuncButtons; ++i) {
    const std::string n = std::to_string(i);
    engine::Node* button = FindChild(&root->GetTransform(), "btnFunc" + n);
    engine::Node* imageNode = button == nullptr ? nullptr : FindChild(&button->GetTransform(), "Image");
    engine::Node* textNode = button == nullptr ? nullptr : FindChild(&button->GetTransform(), "Text");
    if (imageNode == nullptr || textNode == nullptr) throw std::runtime_error("MenPaiNpcTalkUI: function button " + n);
    auto* image = imageNode->GetComponent<engine::ui::Image>();
    auto* text = textNode->GetComponent<engine::ui::Text>();
    engine::Node* red = nullptr;
    Bind(red, "m_itemRed" + n);
    m_funcBtns.push_back(button);
    m_funcImg.push_back(image);
    m_funcText.push_back(text);
    m_funcRedGo.push_back(red);
  }
  auto& trigger = m_scrollMsg->GetNode().GetOrAddComponent<engine::ui::EventTrigger>();
  // A press on the list clears the start time, so the next ScrollStep returns at once and does not
  // pull against the player's drag.
  trigger.Add(engine::ui::EventType::PointerDown, {this, [this](engine::ui::PointerEventData&) { m_startTime = 0; }});
  OnClick("m_btnClose", &MenPaiNpcTalkUI::Close);
}

void MenPaiNpcTalkUI::RegisterEvent() {
  // RefreshHaoGan also redraws the function buttons, so a change of NPC data updates the talk and
  // greeting red dots along with the bar.
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiNpcDataChange, &MenPaiNpcTalkUI::RefreshHaoGan);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiRedChange, &MenPaiNpcTalkUI::OnRedChange);
  AddUIEvent(IMenPaiLogic_Event::OnSendNpcGiftSucc, &MenPaiNpcTalkUI::OnGiftSucc);
}

// The step runs for as long as the window has its timer and returns early while no glide is
// active, so RefreshMsgList can start one just by setting m_startTime.
void MenPaiNpcTalkUI::OnCreate() { m_frameTimer = AddFrameTimerCb({this, &MenPaiNpcTalkUI::ScrollStep}); }

void MenPaiNpcTalkUI::InitUI(uint32_t npcId) {
  m_npcId = npcId;
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  m_npcCfg = cfg.GetNpcCfg(npcId);
  // With an unknown id the window stays unfilled, and the null m_npcCfg makes later calls of
  // RefreshFuncBtns return at once.
  if (m_npcCfg == nullptr) return;
  MenPaiUIHelper::FillNpcHeader(*m_npcCfg, *m_imgIcon, *m_imgNpcOfficer, *m_textName, *m_textOffice,
                                *m_textNpcDescribe);
  if (const ResDef::MenPaiBaseConfig* sect = cfg.GetMenPaiBaseCfg(m_npcCfg->MenPaiID)) m_textTitle->SetText(sect->Name);
  RefreshHaoGan();
  RefreshMsgList();
  // RefreshHaoGan redraws the buttons only when it finds a favour row, so this call makes sure
  // they are filled for an NPC without one.
  RefreshFuncBtns();
}

// As the gift window's bar, but a value of 0 draws an empty bar.
void MenPaiNpcTalkUI::RefreshHaoGan() {
  const net::CSMenPaiNpcEntry* entry = MenPaiDataMgr::Instance().GetNcpData(m_npcId);
  // An NPC with no entry yet is drawn as favour level 0 with value 0.
  const HaoGanBar bar = MenPaiUIHelper::GetHaoGanBar(m_npcId, entry == nullptr ? 0 : entry->HaoGanDuLv,
                                                     entry == nullptr ? 0 : entry->HaoGanDu);
  if (bar.row == nullptr) return;
  MenPaiUIHelper::DrawHaoGanBar(bar, *m_imgHaoGanState, *m_textHaoGanState, *m_textProgress, *m_imgProgressBar,
                                m_proBarMaxWidth, 0);
  RefreshFuncBtns();
}

// Type 0 marks an empty slot and is hidden, and types other than XIALV are always shown. For
// XIALV, XiaLvType 1 or 2 asks for the same BodyType, 3 accepts either, and other values hide the
// button. A player with BodyType 2 thus sees it for XiaLvType 2 and 3 but not for 1. While there
// is no player data, the button is shown.
bool MenPaiNpcTalkUI::FuncVisible(const ResDef::MenPaiNpcConfig& npc, uint32_t funcType) {
  if (funcType == 0) return false;
  if (funcType != static_cast<uint32_t>(F::MENPAI_NPC_FUNC_TYPE_XIALV)) return true;
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return true;
  switch (npc.XiaLvType) {
    case 1:
      return player->BodyType == 1;
    case 2:
      return player->BodyType == 2;
    case 3:
      return true;
    default:
      return false;
  }
}

void MenPaiNpcTalkUI::RefreshFuncBtns() {
  if (m_npcCfg == nullptr) return;
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // The loop stops at the shorter of the configured list and the bound buttons, so extra
  // configured types are ignored.
  for (size_t i = 0; i < m_npcCfg->FuncBtn.size() && i < m_funcBtns.size(); ++i) {
    const uint32_t type = m_npcCfg->FuncBtn[i];
    const bool shown = FuncVisible(*m_npcCfg, type);
    m_funcBtns[i]->SetActive(shown);
    if (!shown) continue;
    // This method runs again on every refresh, so listeners are added in the first pass only;
    // otherwise one click would call RunFunc several times. The flag is set after the loop, so
    // that the first pass can reach each slot.
    if (!isBindClickEvent) {
      if (auto* button = m_funcBtns[i]->GetComponent<engine::ui::Button>()) {
        button->OnClick().AddListener({this, [this, type] { RunFunc(type); }});
      }
    }
    const ResDef::MenPaiNpcFuncConfig* func = MenPaiCfgMgr::Instance().GetNpcFuncCfg(type);
    // Starting from false also clears an old dot when the type has no configuration row or no
    // red-dot rule of its own.
    bool red = false;
    if (func != nullptr) {
      UICommonCfg::SetSprite(*m_funcImg[i], func->Icon);
      m_funcText[i]->SetText(func->Name);
      switch (static_cast<F>(func->FuncType)) {
        case F::MENPAI_NPC_FUNC_TYPE_GONGFA:
          red = MenPaiSys::Instance().CheckGongfaRedPoint();
          break;
        case F::MENPAI_NPC_FUNC_TYPE_QINGAN:
          red = data.IsCanQingAn();
          break;
        case F::MENPAI_NPC_FUNC_TYPE_TALK:
          red = data.CheckTalkRedPoint(m_npcId);
          break;
        default:
          break;
      }
    }
    m_funcRedGo[i]->SetActive(red);
  }
  isBindClickEvent = true;
}

void MenPaiNpcTalkUI::OnRedChange(MenPaiRedType type) {
  // Other kinds of red-dot change are ignored here; the talk and greeting dots are redrawn through
  // the NPC data event instead.
  if (type == MenPaiRedType::TYPE_GONG_FA) RefreshFuncBtns();
}

// Talking and greeting are checked against their limits first, and a refused click shows a tip,
// adds no line and sends nothing. Talking sends its own request, counts the talk and returns.
// Greeting falls through to the shared call at the end, which other function types reach directly.
void MenPaiNpcTalkUI::RunFunc(uint32_t funcType) {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  if (funcType == static_cast<uint32_t>(F::MENPAI_NPC_FUNC_TYPE_TALK)) {
    if (!data.IsCanTalk(m_npcId)) {
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_TALK_CNT_LIMIT);
      return;
    }
    m_msgList.push_back(TalkLine(funcType));
    RefreshMsgList();
    MenPaiSys::Instance().RunNpcFunc(m_npcId, funcType);
    data.CountNpcTalk(m_npcId);
    return;
  }
  if (funcType == static_cast<uint32_t>(F::MENPAI_NPC_FUNC_TYPE_QINGAN)) {
    if (!data.IsCanQingAn()) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_MENPAI_CAN_NOT_QINGAN);
      return;
    }
    m_msgList.push_back(TalkLine(funcType));
    RefreshMsgList();
  }
  MenPaiSys::Instance().RunNpcFunc(m_npcId, funcType);
}

// A line not yet said in this window, drawn by weight; the used list restarts once every line was said.
std::string MenPaiNpcTalkUI::TalkLine(uint32_t funcType) {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  const auto rows = cfg.GetNpcTalkCfgs(m_npcId, funcType);
  if (!rows || rows->empty()) return {};
  // Counts only the used ids that belong to these rows, because the used list is shared by the
  // function types. With rows 1, 2, 3 and used ids 1, 2, 3, 9 the count is 3, so the list is
  // cleared, 9 included. This relies on each row having its own TalkID.
  const size_t used =
      static_cast<size_t>(std::count_if(m_hasUseTalkIdList.begin(), m_hasUseTalkIdList.end(), [&](uint32_t id) {
        return std::any_of(rows->begin(), rows->end(), [id](const auto* r) { return r->TalkID == id; });
      }));
  if (used == rows->size()) m_hasUseTalkIdList.clear();
  for (int32_t attempt = 0; attempt < kTalkAttempts; ++attempt) {
    const auto drawn = ZavUtil::RandomItem<const ResDef::MenPaiTalkConfig*>(
        *rows, 1, [](const ResDef::MenPaiTalkConfig* const& r) { return r->Weight; }, false);
    if (drawn.empty()) continue;
    const ResDef::MenPaiTalkConfig* row = drawn.front();
    // Used lines are not taken out of the draw but rejected afterwards, so the remaining lines
    // keep their weights relative to each other.
    if (std::find(m_hasUseTalkIdList.begin(), m_hasUseTalkIdList.end(), row->TalkID) != m_hasUseTalkIdList.end()) {
      continue;
    }
    const ResDef::MenPaiNpcConfig* speaker = cfg.GetNpcCfg(row->MenPaiNpcID);
    // A line whose speaker has no configuration is skipped without being marked as used, and the
    // attempt still counts towards the cap.
    if (speaker == nullptr) continue;
    m_hasUseTalkIdList.push_back(row->TalkID);
    return G::R("{0}:{1}", speaker->Name, row->Text);
  }
  return {};
}

// Wraps the gift reply in an event entry, so that GetEventString produces the text, and one gift
// can add several lines. If it returns nothing, the list is simply redrawn as it was.
void MenPaiNpcTalkUI::OnGiftSucc(uint32_t itemId, uint32_t npcId, const net::CSMenPaiSendNpcGiftRes& msg) {
  net::CSMenPaiEventEntry entry;
  entry.MenPaiEventType = static_cast<uint32_t>(net::MenPaiEventType::MENPAI_EVENT_NPC_GIFT);
  entry.Param1 = npcId;
  entry.Param2 = itemId;
  entry.BootyList = msg.BootyList;
  if (auto lines = MenPaiSys::Instance().GetEventString(entry, false)) {
    for (const MenPaiEvent& line : *lines) m_msgList.push_back(line.Str);
  }
  RefreshMsgList();
}

void MenPaiNpcTalkUI::RefreshMsgList() {
  FillList(m_msgItems, m_msgList.size(), &m_rectMsgRoot->GetNode().GetTransform(), m_itemMsg,
           [this](MenPaiMainUIMsgItem& item, size_t i) { item.SetText(m_msgList[i]); });
  // The rebuild must come before the size is read below; otherwise the height could still be that
  // of the list without the new rows.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_rectMsgRoot);
  const float viewport = m_scrollMsg->Viewport().Size().y;
  if (m_rectMsgRoot->Size().y > viewport) {
    // The glide starts from wherever the content is now, so a new message during a glide restarts
    // it without a jump. Leftover scroll movement is stopped because it would shift the content as
    // well. A list that fits the viewport starts no glide.
    m_startTime = GameTime::time;
    m_startY = m_rectMsgRoot->AnchoredPosition().y;
    m_scrollMsg->StopMovement();
  }
}

// The messages glide to the bottom in m_sumTime; a touch ends the glide where it is.
void MenPaiNpcTalkUI::ScrollStep() {
  if (m_startTime == 0) return;
  // The share of time passed is capped at 1, so a long frame lands exactly on the target. With 500
  // of content, a viewport of 300 and a start at 0, the target is 200; after 0.1 of the 0.2
  // seconds p is 0.5 and the content stands at 100.
  const float p = std::min(1.0f, (GameTime::time - m_startTime) / m_sumTime);
  const float target = m_rectMsgRoot->Size().y - m_scrollMsg->Viewport().Size().y;
  m_rectMsgRoot->SetAnchoredPosition({m_rectMsgRoot->AnchoredPosition().x, m_startY + p * (target - m_startY)});
  if (p >= 1) m_startTime = 0;
}

}  // namespace LumoGame
