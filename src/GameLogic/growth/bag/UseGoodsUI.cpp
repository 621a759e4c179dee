/*
 * Lets the player choose a count from one stack and sends it as a use, compound or decompose
 * request. Init stores the parameters, sets the layout for the action and fills in the texts.
 * Typing, the step buttons and the maximum button then all go through UpdateUseNum, which keeps
 * m_useNum within 1 and m_maxNum, the field's text in step and the decomposition yield current.
 * The use button sends m_useNum and closes the window, while a decomposition may first ask for
 * confirmation.
 */
#include "GameLogic/growth/bag/UseGoodsUI.h"

#include <algorithm>
#include <charconv>

#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonExtension.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Press time after which a step button starts repeating.
constexpr float kHoldSeconds = 1.0f;

// One set of positions and scales per window form. The icon has no scale of its own because
// InitUiShow places it at 1 in both.
struct UseLayout {
  engine::Vec2 use, name, icon;
  float useScale, nameScale;
};

// Where the count controls, the name and the icon sit: the decomposition shows its yield below them.
constexpr UseLayout kUseLayout{{-30, -63.5f}, {-48, 111}, {-114, 79}, 1.2f, 0.8f};
constexpr UseLayout kDecomposeLayout{{38, 16.5f}, {-89, 87}, {-193, 44}, 1, 1};

// Accepts the text only if all of it is one number that fits. "12" gives 12, while an empty text,
// "12a", "+5" and "3000000000" give nothing, the last because it exceeds an int32_t.
std::optional<int32_t> ReadInt(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The place goes through the node's rectangle: a position written to the transform alone is lost at the
// rectangle's first layout.
void Place(engine::Node& node, engine::Vec2 at, float scale) {
  engine::ui::RectTransform::Of(node).SetAnchoredPosition(at);
  node.GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

// ---- the yield

void UseGoodsDecomposeItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textNum, "m_textNum");
}

void UseGoodsDecomposeItem::Show(int32_t currencyType, uint64_t amount) {
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(currencyType));
  m_textNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(amount));
}

// ---- the window

void UseGoodsUI::ScriptGenerator() {
  Bind(m_imgbkg, "m_imgbkg");
  Bind(m_textTitle, "m_imgbkg/m_textTitle");
  Bind(m_itemReward, "m_imgbkg/m_itemReward");
  Bind(m_textName, "m_imgbkg/m_textName");
  Bind(m_goLeftNum, "m_imgbkg/m_goLeftNum");
  Bind(m_textLeftNum, "m_imgbkg/m_goLeftNum/m_textLeftNum");
  Bind(m_goHaveNum, "m_imgbkg/m_goHaveNum");
  Bind(m_textHaveNum, "m_imgbkg/m_goHaveNum/m_textHaveNum");
  Bind(m_tfUse, "m_imgbkg/m_tfUse");
  Bind(m_inputBuyNum, "m_imgbkg/m_tfUse/m_inputBuyNum");
  Bind(m_tfBg, "m_imgbkg/m_tfBg");
  Bind(m_hlayContent, "m_imgbkg/m_tfBg/m_hlayContent");
  Bind(m_itemDecompose, "m_imgbkg/m_tfBg/m_hlayContent/m_itemDecompose");
  Bind(m_textBtnName, "m_imgbkg/m_btnUse/m_textBtnName");
  OnClick("m_imgbkg/m_tfUse/m_btnMax", &UseGoodsUI::OnClickMaxBtn);
  OnClick("m_imgbkg/m_btnUse", &UseGoodsUI::OnClickUseBtn);
  OnClick("m_imgbkg/m_btnClose", &UseGoodsUI::OnClickCloseBtn);
  // Runs for changes made in the field. UpdateUseNum writes its corrected number back without
  // notifying, so the two do not call each other in a loop.
  m_inputBuyNum->OnValueChanged().AddListener(
      lumo::Callback<void(const std::string&)>(this, &UseGoodsUI::OnValueChangedNum));
  m_itemDecompose->SetActive(false);
  // The name starts at its position and runs to the right of the icon.
  engine::ui::RectTransform::Of(m_textName->GetNode()).SetPivot({0, 0.5f});
}

// Creates the icon widget and both hold buttons. It has to run before Init, because ShowInfo uses
// m_equipItem without a test.
void UseGoodsUI::OnCreate() {
  m_equipItem = CreateWidgetByType<RewardItemEquip>(&m_itemReward->GetTransform(), true);
  m_equipItem->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
  // The window shows the name beside the icon.
  if (engine::Node* iconName = m_itemReward->FindByName("m_textName")) iconName->SetActive(false);
  m_addHold = HoldButton("m_imgbkg/m_tfUse/m_goAdd", &UseGoodsUI::AddGoodsNum, &UseGoodsUI::m_addHoldEnded);
  m_subtractHold =
      HoldButton("m_imgbkg/m_tfUse/m_goSubtract", &UseGoodsUI::SubtractGoodsNum, &UseGoodsUI::m_subtractHoldEnded);
}

// A click steps once; held past a second, the control steps every frame until let go or stopped at the end.
ButtonExtension* UseGoodsUI::HoldButton(const std::string& path, void (UseGoodsUI::*step)(), bool UseGoodsUI::* ended) {
  // The two buttons share this code: step is the method to call and ended is the button's own stop
  // flag, both passed as member pointers and captured by value.
  auto* hold = CreateWidget<ButtonExtension>(path);
  hold->m_pressDurationTime = kHoldSeconds;
  hold->m_onClick = [this, step] { (this->*step)(); };
  hold->m_onPress = [this, step, ended] {
    // Once a step has hit the end of the range the flag stops the repeats. Without it the limit
    // tip would appear again on every frame of the hold.
    if (!(this->*ended)) (this->*step)();
  };
  return hold;
}

// Letting go clears the stop flag, so the next hold can step again. The pointers are tested
// because the buttons exist only after OnCreate.
void UseGoodsUI::OnUpdate() {
  if (m_addHold && !m_addHold->IsDown()) m_addHoldEnded = false;
  if (m_subtractHold && !m_subtractHold->IsDown()) m_subtractHoldEnded = false;
}

void UseGoodsUI::Init(const UseGoodsParam& param) {
  // Everything after this reads the goods, so the window closes when none are given.
  if (!param.m_GoodsInfo) {
    Close();
    return;
  }
  m_param = param;
  m_goodsInfo = param.m_GoodsInfo;
  InitUiShow();
  ShowInfo();
}

void UseGoodsUI::InitUiShow() {
  // Decomposition alone has its own layout; batch use and batch compound share the other.
  const bool decompose = m_param.m_UseGoodsType == UseGoodsType::DecomposeGoods;
  const UseLayout& at = decompose ? kDecomposeLayout : kUseLayout;
  m_tfBg->SetActive(decompose);
  Place(*m_tfUse, at.use, at.useScale);
  Place(m_textName->GetNode(), at.name, at.nameScale);
  Place(*m_itemReward, at.icon, 1);
  // The two count labels exclude each other. ShowInfo can therefore write the same text to both
  // without asking which one is visible.
  m_goLeftNum->SetActive(decompose);
  m_goHaveNum->SetActive(!decompose);
}

// May return null, so callers test the result.
const ResDef::GoodsConfig* UseGoodsUI::GoodsRow() const {
  return m_goodsInfo ? ItemConfigMgr::Instance().GetGoodsConfig(m_goodsInfo->ItemID()) : nullptr;
}

uint32_t UseGoodsUI::StackCount() const { return m_goodsInfo ? m_goodsInfo->ItemNum() : 0; }

void UseGoodsUI::ShowInfo() {
  const uint32_t itemId = m_goodsInfo->ItemID();
  m_equipItem->RefreshDataByItemId(static_cast<int32_t>(itemId), static_cast<int32_t>(StackCount()));
  const auto& config = m_goodsInfo->ConfigData();
  m_textName->SetText(config ? config->ItemName() : "");
  if (config) m_textName->SetColor(UICommonCfg::GetQualityColor(static_cast<int32_t>(config->Quality())));
  const PlayerData* player = CurPlayerData();
  // This is the player's count for the item id, whereas StackCount is the count of the one stack
  // the window was opened for.
  const uint32_t held = player != nullptr ? player->GetItemNum(itemId) : 0;
  const std::string heldText = lumo::Format("<color=#{0}>{1}</color>", held > 0 ? "258952" : "E53937", held);
  m_textLeftNum->SetText(heldText);
  m_textHaveNum->SetText(heldText);
  // Compounding is limited by how many results the stack can make, not by its size. This has to be
  // set before UpdateUseNum below, which clamps to it.
  m_maxNum = m_param.m_UseGoodsType == UseGoodsType::BatchCompound ? GoodsInfo::MaxFashionDebrisNum(*m_goodsInfo)
                                                                   : StackCount();
  m_equipItem->SetTextNumString(lumo::Format("x{0}", StackCount()));
  m_equipItem->SetTextNumState(true);
  m_textTitle->SetText(m_param.m_textTitle);
  m_textBtnName->SetText(m_param.m_textBtnName);
  // The window opens at the largest count allowed. For a stack of 10 that can make 3 compounds,
  // the 10 passed here becomes 3.
  UpdateUseNum(StackCount());
}

// The one place that sets the count. With a maximum of 5, a request for 9 becomes 5 and a request
// for 0 becomes 1.
void UseGoodsUI::UpdateUseNum(uint32_t num) {
  const uint32_t n = std::max<uint32_t>(std::min(num, m_maxNum), 1);
  m_inputBuyNum->SetTextWithoutNotify(std::to_string(n));
  m_useNum = n;
  // The yield depends on the count, so it is redrawn with every change.
  if (m_param.m_UseGoodsType == UseGoodsType::DecomposeGoods) ShowDecompose();
}

void UseGoodsUI::ShowDecompose() {
  const ResDef::GoodsConfig* goods = GoodsRow();
  // Goods without a decomposition currency show no yield entry.
  if (goods == nullptr || goods->DecomposeMoneyType == 0) return;
  // The entry is cloned once and reused for later counts. The copy is switched on by hand because
  // its pattern was hidden in ScriptGenerator.
  if (m_decomposeItem == nullptr) {
    engine::Node& copy = engine::World::Current().Clone(*m_itemDecompose, &m_hlayContent->GetTransform());
    copy.SetActive(true);
    m_decomposeItem = CreateWidget<UseGoodsDecomposeItem>(&copy);
  }
  // Widened to 64 bits before multiplying: 3,000,000 for each of 2,000 pieces is 6,000,000,000,
  // which a 32-bit product could not hold.
  m_decomposeItem->Show(static_cast<int32_t>(goods->DecomposeMoneyType), uint64_t{goods->DecomposeMoneyCnt} * m_useNum);
}

// Text that is no number, such as a field just emptied for retyping, is left alone and m_useNum
// keeps its last value. OnClickUseBtn deals with such text.
void UseGoodsUI::OnValueChangedNum(const std::string& value) {
  // A negative count reads as a very large one, as the unsigned count it is sent as.
  if (std::optional<int32_t> typed = ReadInt(value)) UpdateUseNum(static_cast<uint32_t>(*typed));
}

void UseGoodsUI::AddGoodsNum() {
  // At 5 of 5 the test 6 <= 5 fails, so the count stays, the stop flag is set and the tip appears.
  if (m_useNum + 1 <= m_maxNum) {
    UpdateUseNum(m_useNum + 1);
    return;
  }
  m_addHoldEnded = true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM);
}

void UseGoodsUI::SubtractGoodsNum() {
  // UpdateUseNum never stores less than 1, so testing for exactly 1 is enough to keep the unsigned
  // subtraction from wrapping.
  if (m_useNum != 1) {
    UpdateUseNum(m_useNum - 1);
    return;
  }
  m_subtractHoldEnded = true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MIN_USE_NUM);
}

// Asks for the whole stack and relies on UpdateUseNum to cut it down to m_maxNum, which matters
// when compounding.
void UseGoodsUI::OnClickMaxBtn() { UpdateUseNum(StackCount()); }

void UseGoodsUI::OnClickUseBtn() {
  // The field can show unreadable text while m_useNum still holds an older count. Rather than send
  // a number the player does not see, this resets the field, shows a tip and keeps the window
  // open.
  if (!ReadInt(m_inputBuyNum->GetText())) {
    UpdateUseNum(StackCount());
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_COMMON_INPUT_TIPS);
    return;
  }
  const uint32_t gid = m_goodsInfo->ItemGID();
  const uint32_t itemId = m_goodsInfo->ItemID();
  switch (m_param.m_UseGoodsType) {
    case UseGoodsType::BatchUse:
      ShopNetMsgMgr::Instance().ItemUseReq(gid, m_useNum, itemId);
      break;
    case UseGoodsType::BatchCompound: {
      const ResDef::GoodsConfig* goods = GoodsRow();
      // The first function parameter is the number of pieces one compound takes. At 10 pieces, a
      // chosen count of 3 sends 30. A negative parameter is raised to 0 first, since the unsigned
      // cast would turn it into a huge number.
      const auto perCompound = static_cast<uint32_t>(std::max(goods ? goods->Func.ArrFuncParam[0] : 0, 0));
      ShopNetMsgMgr::Instance().ItemUseReq(gid, perCompound * m_useNum, itemId);
      break;
    }
    case UseGoodsType::DecomposeGoods:
      GoodsDecompose();
      break;
  }
  // Closes after a decomposition too, even when its confirmation is still waiting for an answer.
  Close();
}

void UseGoodsUI::GoodsDecompose() {
  const uint32_t count = m_useNum;
  const uint32_t gid = m_goodsInfo->ItemGID();
  // Captures the count and the stack's id by value and not the window, because the confirmation
  // may run this after the window has closed.
  auto decompose = [count, gid] {
    if (auto* equip = GameEvent::Get<IEquipUI>()) equip->SetDecomposeEffectFlag(true);
    EquipNetMgr::Instance().ItemDecomposeReq(static_cast<int32_t>(count), gid);
  };
  const auto& config = m_goodsInfo->ConfigData();
  const auto tipQuality =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::DecomposeTipQuality));
  // Goods below the configured quality are decomposed at once. With a threshold of 4, quality 3
  // goes straight through and quality 4 asks first, as do goods without configuration data.
  if (config && static_cast<int32_t>(config->Quality()) < tipQuality) {
    decompose();
    return;
  }
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_DECOMPOSE_ITEM_TITLE);
  param.m_content = texts.GetText(TextDefine::ID_LABEL_DECOMPOSE_ITEM_CONTENT);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  std::string outline;
  // The cancel button gets an empty callback, so choosing it sends nothing.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  // Only this button carries the request prepared above.
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), decompose);
  param.m_showOnceTag = "GoodsDecompose";
  param.m_showOnceText = texts.GetText(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  param.m_defaultIsOn = false;
  // The request waits for the player's answer; nothing has been sent when this method returns on
  // this path.
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

}  // namespace LumoGame
