/*
 * Fills and drives the tips window for an item that unlocks a look: a costume, a form, or a head
 * or chat frame. OpenFor picks the window for an item, OpenTips loads it asynchronously, and Init
 * runs once the window exists. Init stores the goods, resets the shared parts and hands over to
 * ShowCostume, ShowForm or ShowFrame; these fill name, attributes and text, then
 * ShowModleOrActiveItem chooses between a 3D model and an icon. The costume row kept in
 * m_fashionConfig steers every later redraw, including the one from the set button. OnCreate hides
 * the models of the wardrobe and mount pages, and OnDestroy brings them back.
 */
#include "GameLogic/growth/costume/FashionItemTipsUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/bag/UseGoodsParam.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/costume/FashionText.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/Chat.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Names and costumes of this quality are drawn with a colour gradient instead of a plain quality
// colour.
constexpr int32_t kGoldQuality = 7;
// This value and kUsableGoods are compared with different fields: this one with
// GoodsInfo::ItemType() in OpenFor, the other with the ItemType of the goods row in Init. They are
// not two values of one check.
constexpr int32_t kGoodsItemType = 1;
constexpr uint8_t kUsableGoods = 2;
constexpr float kFormModelScale = 75;

// Yields null when either the goods or its config is missing, so callers need one test instead of
// three. The result is a borrowed pointer into config data and must not be freed.
const ResDef::GoodsConfig* GoodsOf(const GoodsInfo* info) {
  return info == nullptr || info->ConfigData() == nullptr ? nullptr : info->ConfigData()->GoodsConfig();
}

// Each page is reached through its event interface, and a page whose interface is not registered
// is simply skipped.
void ShowLookModels(bool isShow) {
  if (auto* fashion = GameEvent::Get<IFashionUI>()) fashion->ShowFashionUIModel(isShow);
  if (auto* horse = GameEvent::Get<IHorseUI>()) horse->ShowHorseUIModel(isShow);
}

// Both gradient ends are stored as text entries and parsed into colours here, so the look of gold
// names is changed in the text config and not in code.
void SetGoldGradient(engine::ui::Text& text) {
  const engine::Color white{1, 1, 1, 1};
  const engine::Color top = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_UP));
  const engine::Color bottom = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_BOTTOM));
  ZUIUitl::SetGradientColor(&text.GetNode(), top, bottom, white, white, true, 0, 0);
}

// The callback runs after this function has returned, so it captures by value; the copied
// shared_ptr keeps the goods alive until Init has taken it. A load that yields no window arrives
// as null and is dropped.
template <class Window>
void OpenTips(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag) {
  UISys::Mgr().ShowWindowAsync<Window>([info, num, isFromBag](Window* window) {
    if (window != nullptr) window->Init(info, num, isFromBag);
  });
}

}  // namespace

// ---- skill rows ----

void FashionSkillDescItem::ScriptGenerator() {
  Bind(m_textSkillTitle, "skillTitle/m_textSkillTitle");
  Bind(m_textUnlockLvl, "skillTitle/m_textUnlockLvl");
  // The description sits on the row's own node, not on a bound child, so the component may be
  // absent and Init tests it before use.
  m_textDesc = gameObject()->GetComponent<engine::ui::Text>();
}

void FashionSkillDescItem::Init(const std::string& skillTitle, const std::string& skillDesc,
                                const std::string& unLockLvl) {
  m_textSkillTitle->SetText(skillTitle);
  // An empty unlock level hides the label, so a skill without a level condition shows no
  // half-filled phrase.
  m_textUnlockLvl->GetNode().SetActive(!unLockLvl.empty());
  if (!unLockLvl.empty()) m_textUnlockLvl->SetText(G::R(TextDefine::ID_LABEL_FABAO_ACTIVE_LEVEL, unLockLvl));
  if (m_textDesc != nullptr) m_textDesc->SetText(skillDesc);
}

// ---- openers ----

void FashionItemTipsUI::Open(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag) {
  OpenTips<FashionItemTipsUI>(std::move(info), num, isFromBag);
}

void HuaShenItemTipsUI::Open(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag) {
  OpenTips<HuaShenItemTipsUI>(std::move(info), num, isFromBag);
}

// True means the item belongs to a look window and its opening was requested; the window itself
// appears later. A costume id is tested first, so an item that carries both a costume id and the
// form function opens the costume window. Frames are not recognised here and give false. Each kind
// has its own bag flag because a caller may want the use buttons for one kind only.
bool LookItemTipsUI::OpenFor(const std::shared_ptr<GoodsInfo>& info, bool costumeFromBag, bool formFromBag) {
  const ResDef::GoodsConfig* goods = GoodsOf(info.get());
  if (goods == nullptr || info->ItemType() != kGoodsItemType) return false;
  if (goods->ActiveFashionID != 0) {
    FashionItemTipsUI::Open(info, 1, costumeFromBag);
    return true;
  }
  if (goods->Func.FuncValue != static_cast<int32_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_BIANSHEN)) return false;
  HuaShenItemTipsUI::Open(info, 1, formFromBag);
  return true;
}

// ---- the window ----

void LookItemTipsUI::ScriptGenerator() {
  OnClick("m_btnClose", &LookItemTipsUI::Close);
  OnClick("bg1/middleNode/m_btnTaoZhuang", &LookItemTipsUI::OnClickTaoZhuang);
  OnClick("bg1/bottomBg/ImgBtmBg/m_btnUseJump", &LookItemTipsUI::OnClickUseJump);
  OnClick("bg1/bottomBg/ImgBtmBg/m_btnUse", &LookItemTipsUI::OnClickUse);
  Bind(m_modelNode, "bg1/middleNode/ModelNode/m_rectMainActorModel");
  Bind(m_tfFashionItemNode, "bg1/middleNode/ModelNode/m_tfFashionItemNode");
  Bind(m_itemActiveItem, "bg1/middleNode/ModelNode/m_tfFashionItemNode/m_itemActiveItem");
  Bind(m_btnTaoZhuang, "bg1/middleNode/m_btnTaoZhuang");
  Bind(m_textTaoZhuang, "bg1/middleNode/m_btnTaoZhuang/m_textTaoZhuang");
  Bind(m_textGoodName, "bg1/goodsNode/MainNameTxtGp/m_textGoodName");
  Bind(m_imgMiddleBg, "bg1/goodsNode/m_imgMiddleBg");
  Bind(m_textGoodType, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodType");
  Bind(m_textGoodQuality, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodQuality");
  Bind(m_textGoodUse, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/textGoodUse/m_textGoodUse");
  Bind(m_textGoodNum, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/textGoodNum/m_textGoodNum");
  Bind(m_textActiveWay, "bg1/goodsNode/ActiveTextGo/m_textActiveWay");
  Bind(m_goTxtPro, "bg1/bottomNode/imgPro/m_goTxtPro");
  Bind(m_goTxtPetPro, "bg1/bottomNode/imgPro/m_goTxtPetPro");
  Bind(m_vlayProperty, "bg1/bottomNode/m_vlayProperty");
  Bind(m_itemPro, "bg1/bottomNode/m_vlayProperty/m_itemPro");
  Bind(m_goYuanFen, "bg1/bottomNode/m_goYuanFen");
  Bind(m_textYuanFen, "bg1/bottomNode/m_goYuanFen/TextGroup/m_textYuanFen");
  Bind(m_goSkillDesc, "bg1/bottomNode/m_goSkillDesc");
  Bind(m_tfDescContent, "bg1/bottomNode/m_goSkillDesc/TextGpScrollView/Viewport/m_tfDescContent");
  Bind(m_itemSkillDescCont,
       "bg1/bottomNode/m_goSkillDesc/TextGpScrollView/Viewport/m_tfDescContent/m_itemSkillDescCont");
  Bind(m_goGetWay, "bg1/bottomNode/m_goGetWay");
  Bind(m_textGetWay, "bg1/bottomNode/m_goGetWay/TextGroup/m_textGetWay");
  Bind(m_btnUseJump, "bg1/bottomBg/ImgBtmBg/m_btnUseJump");
  Bind(m_btnUse, "bg1/bottomBg/ImgBtmBg/m_btnUse");
}

void LookItemTipsUI::OnCreate() {
  // AdjustIconNum takes this node as the pattern for attribute rows, so the node itself stays
  // hidden and only the rows made from it are shown.
  m_itemPro->SetActive(false);
  m_itemSkillDescCont->SetActive(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_modelNode->GetTransform(), true);
  m_equipItem = CreateWidgetByType<EquipItem>(&m_itemActiveItem->GetTransform(), true);
  m_selectEquipItem =
      CreateWidgetByType<EquipItem>(&Require("bg1/goodsNode/m_imgMiddleBg/m_goGoodNode").GetTransform(), true);
  Require("bg1/goodsNode/m_imgMiddleBg/m_goGoodNode/m_imgHasEquip").SetActive(false);
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfFashionItemNode->GetTransform(), false);
  if (m_playerHeadItem != nullptr) {
    // The head serves as a picture of the frame here, so it shows no level and takes no taps.
    m_playerHeadItem->SetLvActive(false);
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  ShowLookModels(false);
}

// Back on the role page, the page's own model shows again unless another look window still covers it.
void LookItemTipsUI::OnDestroy() {
  bool covered = false;
  // A look window missing from this list does not count as covering the role page, so a new one
  // has to be added here or the role page's model would show beneath it.
  for (const char* name : {"FashionUI", "HorseMainUI", "WingMainUI", "FaBaoUI", "BianShenUI"}) {
    covered = covered || UISys::Mgr().GetUIWindowByType(name) != nullptr;
  }
  if (!covered) {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
  }
  // Undoes the hiding done in OnCreate, whether or not another window covers the role page.
  ShowLookModels(true);
}

// Goods without a config row close the window at once, so the methods called from here on may
// dereference m_goodsInfo and its goods row without testing them. The shared parts are set before
// the branches: the skill panel starts hidden and only ShowForm turns it on again, and a costume
// id of 0 hides the bond panel.
void LookItemTipsUI::Init(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag) {
  m_goodsInfo = std::move(info);
  m_goodNum = num;
  m_isFromBagClick = isFromBag;
  const ResDef::GoodsConfig* goods = m_goodsInfo ? GoodsOf(m_goodsInfo.get()) : nullptr;
  if (goods == nullptr) {
    Close();
    return;
  }
  ShowYuanFenText(goods->ActiveFashionID);
  m_goSkillDesc->SetActive(false);
  m_goTxtPro->SetActive(true);
  m_goTxtPetPro->SetActive(false);
  const auto& config = m_goodsInfo->ConfigData();
  m_textGoodUse->SetText(G::R(TextDefine::ID_LABEL_EQUIP_LEVEL, config ? config->WearMinLv() : 1u));
  // Both buttons need the window to be opened from the bag. With isFromBag true, UseJumpPanel 0
  // and ItemType 2, only the use button shows.
  m_btnUseJump->SetActive(isFromBag && goods->UseJumpPanel != 0);
  m_btnUse->SetActive(isFromBag && goods->ItemType == kUsableGoods);
  if (goods->ActiveFashionID != 0) {
    ShowCostume(goods->ActiveFashionID);
    return;
  }
  // Hidden until ShowModleOrActiveItem decides; ShowForm can return before reaching it when the
  // form has no base row.
  m_tfFashionItemNode->SetActive(false);
  m_curGoodsFuncType = goods->Func.FuncValue;
  if (m_curGoodsFuncType == static_cast<int32_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_BIANSHEN)) {
    ShowForm();
    return;
  }
  // Every remaining function value lands here, so ShowFrame must also cope with an item that
  // matches neither frame table.
  ShowFrame();
}

// The bonds that need the costume, each with the other costumes it names.
void LookItemTipsUI::ShowYuanFenText(uint32_t fashionId) {
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const std::vector<uint32_t> bonds =
      fashionId == 0 ? std::vector<uint32_t>{} : items.GetContainFashionYuanFenList(fashionId);
  m_goYuanFen->SetActive(!bonds.empty());
  if (bonds.empty()) return;
  std::string text;
  bool gold = false;
  for (uint32_t id : bonds) {
    const ResDef::FashionYuanfenConfig* row = items.GetFashionYuanfenConfig(id, 1);
    if (row == nullptr) continue;
    std::string names;
    // Collects the other members' names. For costume 102 in a bond that demands 101, 102 and 103,
    // 102 itself is skipped and the line lists 101 and 103 with one joiner between them. An id
    // without a costume row is skipped before the joiner is added, so it leaves no stray
    // separator.
    for (const auto& demand : row->UpNeedDemand) {
      const ResDef::FashionConfig* other =
          demand.FashionID == fashionId ? nullptr : items.GetFashionConfig(demand.FashionID);
      if (other == nullptr) continue;
      if (!names.empty()) names += G::R(TextDefine::ID_LABEL_COMM_LIST_JOINER);
      // A gold name is tagged white rather than with a quality colour, and sets a flag for the
      // gradient. The gradient belongs to the whole text component, so it is applied once at the
      // end, however many gold names the bonds contain.
      if (other->Quality == kGoldQuality) {
        names += G::R("<color=#FFFFFF>{0}</color>", other->Name);
        gold = true;
      } else {
        names += UICommonCfg::GetColorDesc(other->Name, other->Quality);
      }
    }
    if (!text.empty()) text += "\n";
    // A bond of this costume alone has no other costume to name: its line is its name.
    text += names.empty() ? row->Name : G::R(TextDefine::ID_LABEL_FASHION_ITEM_TIP_UI_YUANFEN_TEXT, row->Name, names);
  }
  m_textYuanFen->SetText(text);
  if (gold) SetGoldGradient(*m_textYuanFen);
}

// Fills what depends on the goods alone and styles the name, but leaves the name's words to
// ShowNameAndWay. It relies on Init having checked the goods row.
void LookItemTipsUI::ShowItemInfo() {
  const auto& config = m_goodsInfo->ConfigData();
  const ResDef::GoodsConfig* goods = GoodsOf(m_goodsInfo.get());
  const auto quality = static_cast<int32_t>(goods->Quality);
  m_textGoodType->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_TYPE, UICommonCfg::GetGoodTypeName(goods->ItemType)));
  m_textGoodQuality->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_QUALITY, UICommonCfg::GetEquipQualityName(quality)));
  if (quality == kGoldQuality) {
    m_textGoodName->SetColor(UICommonCfg::GetQualityOutLineColor(quality));
    SetGoldGradient(*m_textGoodName);
  } else {
    m_textGoodName->SetColor(UICommonCfg::GetHasOutlineQualityColor(quality, true));
  }
  // The outline is optional on the name node; where present, it follows the item's quality.
  if (auto* outline = m_textGoodName->GetNode().GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(UICommonCfg::GetQualityOutLineColor(quality));
  }
  m_textGoodNum->SetText(std::to_string(CurrentPlayerHeldNum(m_goodsInfo->ItemID(), m_goodNum)));
  UICommonCfg::SetSprite(*m_imgMiddleBg, UICommonCfg::GetEquipTipQualityImgName(quality));
  if (m_selectEquipItem != nullptr) m_selectEquipItem->RefreshData(m_goodsInfo, true);
  m_textActiveWay->SetText(config ? config->Desc() : std::string());
}

// An empty way hides the whole row instead of leaving a heading with nothing after it. A second
// call replaces the first, which ShowFrame uses.
void LookItemTipsUI::ShowNameAndWay(const std::string& name, const std::string& way) {
  m_textGoodName->SetText(name);
  m_goGetWay->SetActive(!way.empty());
  if (!way.empty()) m_textGetWay->SetText(way);
}

// Makes one row per entry and hides the rows whose type or value is 0. Entries (3, 50), (0, 0) and
// (5, 0) give three rows with only the first visible. Hidden rows keep their place, so row i
// matches entry i; the loop depends on AdjustIconNum leaving exactly attrs.size() rows.
void LookItemTipsUI::ShowAttrs(std::span<const ResDef::ResAttrImpactData> attrs) {
  AdjustIconNum(m_proList, attrs.size(), &m_vlayProperty->GetTransform(), m_itemPro);
  for (size_t i = 0; i < m_proList.size(); ++i) {
    const bool shown = attrs[i].DataType != 0 && attrs[i].Value != 0;
    m_proList[i]->gameObject()->SetActive(shown);
    if (shown) m_proList[i]->Init(&attrs[i]);
  }
}

// Both rows are looked up before anything is drawn, and a missing one ends the method.
// m_fashionConfig has to be set before ShowModleOrActiveItem, since ShowModel and ShowRangeItem
// read the costume from it.
void LookItemTipsUI::ShowCostume(uint32_t fashionId) {
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  m_fashionConfig = items.GetFashionConfig(fashionId);
  m_fashionUpQualityConfig = items.GetFashionUpQualityConfig(fashionId, 1);
  if (m_fashionConfig == nullptr || m_fashionUpQualityConfig == nullptr) return;
  ShowItemInfo();
  ShowNameAndWay(m_fashionConfig->Name, m_fashionConfig->Description);
  ShowAttrs(m_fashionUpQualityConfig->ImpactData);
  // Costumes for an equipment piece are shown as an icon, the others on a model. The model id is 0
  // because ShowModel takes a costume's id from m_fashionConfig.
  ShowModleOrActiveItem(!GoodsInfo::IsFashionRangeItem(m_goodsInfo.get()), 0);
  m_btnTaoZhuang->SetActive(items.GetFashionShowConfig(fashionId) != nullptr);
}

// A form item shows the form at its first level with the skills it opens with, whatever the player's own form.
void LookItemTipsUI::ShowForm() {
  BianShenConfigMgr& forms = BianShenConfigMgr::Instance();
  const ResDef::BianShenBaseConfig* base = forms.GetBSBaseCfgByActItemID(m_goodsInfo->ItemID());
  if (base == nullptr) return;
  // Must be stored before ShowModleOrActiveItem, which reaches ShowModel and places the model at
  // this height.
  m_modelPosY = base->TipsUIPosY;
  if (const auto* level = forms.GetBianShenLevelConfig(ACTIVE_LEVEL, base->BianShenType)) ShowAttrs(level->AttrList);
  ShowItemInfo();
  ShowNameAndWay(GoodsOf(m_goodsInfo.get())->Name, base->GetTipDesc);
  ShowModleOrActiveItem(true, base->ModelID);
  m_btnTaoZhuang->SetActive(false);
  m_goSkillDesc->SetActive(true);
  std::vector<std::pair<std::string, std::string>> skills;
  // Each skill slot of this form type is matched with its text row at ACTIVE_LEVEL; a slot without
  // such a row gets no line.
  for (const auto* open : forms.GetFaBaSkillActiveCfgByType(base->BianShenType)) {
    if (const auto* skill = forms.GetBianShenSkillLvUpConfig(ACTIVE_LEVEL, open->BianShenType, open->SkillPos)) {
      skills.emplace_back(skill->SKillName, skill->SKillDesc);
    }
  }
  FillSkillRows(skills);
}

// Head and chat frames: the player's head in the frame, and the frame's own text and attributes.
void LookItemTipsUI::ShowFrame() {
  // The equipment icon and the head widget share one parent node, so the icon is switched off to
  // leave the head alone there.
  m_itemActiveItem->SetActive(false);
  const auto itemId = static_cast<int32_t>(m_goodsInfo->ItemID());
  const ResDef::HeadFrameConfig* head = HeadConfigMgr::Instance().GetHeadFrameConfigByActiveID(itemId);
  // The chat table is searched only when no head frame matches, so at most one of the two pointers
  // is set and a head frame wins.
  const ResDef::ChatFrameConfig* chat = head ? nullptr : HeadConfigMgr::Instance().GetChatFrameConfigByActiveID(itemId);
  if (m_playerHeadItem != nullptr && HeadDataMgr::HasInstance()) {
    HeadDataMgr& heads = HeadDataMgr::Instance();
    if (head != nullptr) {
      m_playerHeadItem->SetHeadImg(heads.GetCurUseHeadParamByType(HeadUIType::Head_IconPage));
      m_playerHeadItem->SetFrame(heads.GetHeadFrameParamById(head->HeadFrameID));
      m_playerHeadItem->SetIconActive(true);
    } else if (const PlayerHeadItemParam* entry = chat ? heads.GetChatFrameParamById(chat->ChatFrameID) : nullptr) {
      m_playerHeadItem->SetChatFrame(entry);
      // A chat frame is shown without the portrait; the head branch above turns the portrait on.
      m_playerHeadItem->SetIconActive(false);
    }
  }
  const auto& config = m_goodsInfo->ConfigData();
  ShowItemInfo();
  ShowNameAndWay(GoodsOf(m_goodsInfo.get())->Name, config ? config->Desc() : std::string());
  // False turns on the node that holds the head widget. ShowRangeItem then has nothing to draw,
  // because this path loads no costume row.
  ShowModleOrActiveItem(false, 0);
  m_btnTaoZhuang->SetActive(false);
  // The goods' own name and description were set above as a fallback; a matching frame replaces
  // the description and adds its attributes.
  if (chat != nullptr) {
    ShowNameAndWay(GoodsOf(m_goodsInfo.get())->Name, chat->ActiveDesc);
    ShowAttrs(chat->ImpactData);
  } else if (head != nullptr) {
    ShowNameAndWay(GoodsOf(m_goodsInfo.get())->Name, head->ActiveDesc);
    ShowAttrs(head->ImpactData);
  }
}

// Exactly one of the two preview nodes is active afterwards. The model id goes into a member
// because ShowModel takes no argument and is also called from the set button.
void LookItemTipsUI::ShowModleOrActiveItem(bool isModel, uint32_t modelId) {
  m_tfFashionItemNode->SetActive(!isModel);
  m_modelNode->SetActive(isModel);
  if (!isModel) {
    ShowRangeItem();
    return;
  }
  m_modelId = modelId;
  ShowModel();
}

// An equipment look shows on the piece worn at its slot, or on the item itself when nothing is worn there.
void LookItemTipsUI::ShowRangeItem() {
  if (m_fashionConfig == nullptr || m_equipItem == nullptr) return;
  const PlayerData* player = CurPlayerData();
  const uint32_t pos = ItemConfigMgr::GetEquipRangeFashionType(m_fashionConfig->FashionType);
  // Points at the slot's own shared pointer in the player data, so nothing is copied. No player
  // data and an empty slot both end in the branch that draws the item itself.
  const GoodsInfoPtr* piece =
      player == nullptr ? nullptr : &player->EquipData().GetEquippedEquipDataByPos(static_cast<int32_t>(pos));
  if (piece != nullptr && !GoodsInfo::IsNull(piece->get())) {
    m_equipItem->RefreshData(*piece, true);
    // Comes after RefreshData, so that the look is applied to the piece just drawn.
    m_equipItem->SetEquipFashionRange(m_fashionConfig->FashionID);
  } else {
    m_equipItem->RefreshData(m_goodsInfo, true);
  }
}

// Without a costume row this draws the form's model, or the player's own model when the id is 0.
// With one, the set is tried first if switched on, then wings, mounts and finally worn costumes.
void LookItemTipsUI::ShowModel() {
  if (m_mainActorModel == nullptr) return;
  if (m_fashionConfig == nullptr) {
    if (m_modelId == 0) {
      m_mainActorModel->UpdateMainPlayerModel(true, 0);
      return;
    }
    m_mainActorModel->UpdateMonsterModel(m_modelId, false, true);
    m_mainActorModel->ChangeLocalPos(engine::Vec3(0, m_modelPosY, 1));
    m_mainActorModel->ChangeScale(kFormModelScale);
    return;
  }
  // When ShowSetModel finds no set to show, it returns false and the single costume is drawn, even
  // with the set switched on.
  if (m_isShowTaoZhuang && ShowSetModel()) return;
  const uint32_t type = m_fashionConfig->FashionType;
  const uint32_t id = m_fashionConfig->FashionID;
  if (type == static_cast<uint32_t>(FashionType::WingFashionType)) {
    m_mainActorModel->UpdateMainPlayerModel(true, 0, 0, 0, 0, id);
  } else if (type == static_cast<uint32_t>(FashionType::HorseFashionType)) {
    ShowMountSkin(id);
  } else {
    // The hero wears the costume itself, as the wardrobe dresses her; the other slot keeps what she wears.
    const bool clothes = type == static_cast<uint32_t>(FashionType::ClothFashionType);
    // The id goes into one of two neighbouring arguments and the other is 0. Clothes with id 501
    // pass (true, 0, 501); any other type left here passes (true, 501, 0).
    m_mainActorModel->UpdateMainPlayerModel(true, clothes ? 0 : id, clothes ? id : 0);
    PlaceModel(m_mainActorModel);
  }
}

// The matching set, for a clothes or weapon costume only when it also has an equipment row.
bool LookItemTipsUI::ShowSetModel() {
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const uint32_t id = m_fashionConfig->FashionID;
  const ResDef::FashionShowConfig* set = items.GetFashionShowConfig(id);
  if (set == nullptr || !items.HasConnectionFashion(id)) return false;
  const uint32_t type = m_fashionConfig->FashionType;
  const bool dressed = type == static_cast<uint32_t>(FashionType::ClothFashionType) || type <= 4;
  // The equipment row is demanded for clothes and for types up to 4; other types go straight to
  // the set.
  if (dressed && items.GetEquipCfg(id) == nullptr) return false;
  const auto& list = set->ConnectionFashionList;
  // The set row must supply at least four entries, and their order matters: the first three fill
  // the leading arguments, and the fourth comes after a 0.
  m_mainActorModel->UpdateMainPlayerModel(list[0], list[1], list[2], 0, list[3], 0, 0, true);
  return true;
}

// A skin without a row falls back to model id 0. Scale and position come from the skeleton row and
// are applied after the model is switched; without that row both are left as they were.
void LookItemTipsUI::ShowMountSkin(uint32_t fashionId) {
  const ResDef::HorseFashionExConfig* row = ActorConfigs::GetHorseFashionExCfg(fashionId);
  const uint32_t modelId = row == nullptr ? 0 : row->ModelID;
  m_mainActorModel->UpdateMonsterModel(modelId, false, true);
  if (const auto* skeleton = ModelConfigMgr::Instance().GetSkeletonModelCfg(modelId)) {
    // The config holds a factor while ChangeScale gets a hundredfold value: a UIScale of 0.75
    // becomes 75, the same size as kFormModelScale.
    m_mainActorModel->ChangeScale(skeleton->UIScale * 100);
    // The scale applies in either case; the offsets are used only by a window whose
    // PlacesMountSkin() says so.
    if (PlacesMountSkin()) {
      m_mainActorModel->ChangeLocalPos(engine::Vec3(skeleton->UIOffsetX, skeleton->UIOffsetY, 0));
    }
  }
}

void LookItemTipsUI::OnClickTaoZhuang() {
  // Flipped first, because both the label and ShowModel read the new state.
  m_isShowTaoZhuang = !m_isShowTaoZhuang;
  m_textTaoZhuang->SetText(G::R(m_isShowTaoZhuang ? TextDefine::LabelId21180104 : TextDefine::LabelId21180105));
  ShowModel();
}

void LookItemTipsUI::OnClickUseJump() {
  const ResDef::GoodsConfig* goods = m_goodsInfo ? GoodsOf(m_goodsInfo.get()) : nullptr;
  const ResDef::GetGoodsWayConfig* way =
      goods == nullptr ? nullptr : ItemConfigMgr::Instance().GetGetGoodsWayConfig(goods->UseJumpPanel);
  // Init hides the button when UseJumpPanel is 0, so a null row here means an id that the way
  // table lacks. The jump also needs its function to be open for the player.
  if (way == nullptr || !FuncOpenMgr::Instance().CheckFuncOpenUint(way->FuncID, true)) return;
  UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>(way->ParameterList.begin(), way->ParameterList.end()));
}

// One held is used at once; more open the batch-use window.
void LookItemTipsUI::OnClickUse() {
  if (GoodsOf(m_goodsInfo.get()) == nullptr) return;
  const PlayerData* player = CurPlayerData();
  const uint32_t held = player == nullptr ? 0 : player->GetItemNum(m_goodsInfo->ItemID());
  // A count of 0, or no player data, also takes the direct path and asks to use one. Holding 1
  // sends the request at once; holding 5 opens the batch window.
  if (held < 2) {
    ShopNetMsgMgr::Instance().ItemUseReq(m_goodsInfo->ItemGID(), 1, m_goodsInfo->ItemID());
  } else if (auto* equip = GameEvent::Get<IEquipUI>()) {
    UseGoodsParam param;
    param.m_UseGoodsType = UseGoodsType::BatchUse;
    param.m_GoodsInfo = m_goodsInfo;
    param.m_textBtnName = G::R(TextDefine::ID_LABEL_EQUIP_USE);
    param.m_textTitle = G::R(TextDefine::ID_LABEL_EQUIP_BATCH_USE);
    equip->ShowUseGoodsUI(param);
  }
  // Closing comes last, since both paths above still read m_goodsInfo from this window.
  Close();
}

}  // namespace LumoGame
