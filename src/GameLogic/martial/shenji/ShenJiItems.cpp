/*
 * Draws the cells of the ShenJi row and the attribute lines that show a value, alone or beside its
 * next one. A cell keeps a shared pointer to the data it was last given and asks ShenJiDataMgr for
 * its red point by id, so the red point can be refreshed without new data. The attribute lines
 * store no data: each refresh formats its input through AttrHelper or takes finished strings.
 */
#include "GameLogic/martial/shenji/ShenJiItems.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- ShenJiItem ----

void ShenJiItem::ScriptGenerator() {
  Bind(m_goLock, "m_goLock");
  Bind(m_textUnLockDesc, "m_textUnLockDesc");
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgQuality/Mask/m_imgIcon");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_tfRed, "m_tfRed");
}

// Created here because the red point hangs on m_tfRed, which ScriptGenerator must have bound
// first.
void ShenJiItem::OnCreate() { m_effectGo = ShenJiRedPoint(*this, *m_tfRed); }

// A cell without data reports id 0 and, in IsLock, counts as locked, so callers need not test
// Data() first.
uint32_t ShenJiItem::ShenJiId() const { return m_data == nullptr ? 0 : m_data->ID(); }

bool ShenJiItem::IsLock() const { return m_data == nullptr || m_data->IsLock(); }

// Null data leaves the pictures and texts as they were; only the stored pointer and the red point
// change.
void ShenJiItem::RefreshUI(ShenJiDataPtr data) {
  m_data = std::move(data);
  if (m_data != nullptr) {
    m_goLock->SetActive(m_data->IsLock());
    // The icon is a child of the quality frame, so hiding the frame of a locked ShenJi hides its
    // icon too.
    m_imgQuality->GetNode().SetActive(!m_data->IsLock());
    m_textUnLockDesc->SetText(m_data->UnLockDesc());
    UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(m_data->Quality()));
    UICommonCfg::SetSprite(*m_imgIcon, m_data->UiIcon());
  }
  RefreshRedPoint();
}

// One dot stands for two actions: it lights when either a stage-up or a level-up is possible
// according to the manager's present state.
void ShenJiItem::RefreshRedPoint() {
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  const uint32_t id = ShenJiId();
  ShowShenJiRedPoint(m_effectGo, mgr.CheckCurShenJiCanStageUp(id) || mgr.CheckCurShenJiCanStrongUp(id));
}

void ShenJiItem::SetSelectState(bool selected) { m_goSelect->SetActive(selected); }

// ---- ShenJiAttrItem ----

void ShenJiAttrItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textVal, "Image/m_textVal");
}

// A null impact, or one AttrHelper cannot describe, leaves the line's previous texts in place.
void ShenJiAttrItem::RefreshUI(const ActorAttrImpactData* impact) {
  if (impact == nullptr) return;
  const auto info =
      AttrHelper::GetAttrDisplayInfo(impact->m_dataType, static_cast<uint32_t>(impact->m_addType), impact->m_value);
  if (!info) return;
  m_textName->SetText(G::R(TextDefine::LabelId21180319, info->attrName));
  m_textVal->SetText(info->strVal);
}

// ---- ShenJiAttrItemEx ----

void ShenJiAttrItemEx::ScriptGenerator() {
  // The base call binds the name and value texts that both RefreshUI overloads below write to.
  ShenJiAttrItem::ScriptGenerator();
  Bind(m_goNext, "m_goNext");
  Bind(m_textNextVal, "m_goNext/m_textNextVal");
}

// The factors scale the raw values before formatting: a Value of 100 with factors 1.5 and 2 is
// formatted as 150 now and 200 next. A null next leaves just the current value on the line.
void ShenJiAttrItemEx::RefreshUI(const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next,
                                 float curFactor, float nextFactor) {
  // Switched off first, so no path can leave an old next value showing.
  m_goNext->SetActive(false);
  if (cur == nullptr) return;
  const auto now = AttrHelper::GetAttrDisplayInfo(cur->DataType, cur->AddType, cur->Value * curFactor);
  bool shown = now.has_value();
  if (now) {
    m_textName->SetText(G::R(TextDefine::LabelId21180319, now->attrName));
    m_textVal->SetText(now->strVal);
    if (next != nullptr) {
      const auto then = AttrHelper::GetAttrDisplayInfo(next->DataType, next->AddType, next->Value * nextFactor);
      // A next value that cannot be formatted hides the whole line, even though its current value
      // was already written.
      shown = then.has_value();
      if (then) {
        m_textNextVal->SetText(then->strVal);
        m_goNext->SetActive(true);
      }
    }
  }
  gameObject()->SetActive(shown);
}

// Takes texts that are already formatted; an empty nextValue hides the next part. Unlike the other
// overload, it does not change whether the line itself is active.
void ShenJiAttrItemEx::RefreshUI(const std::string& name, const std::string& value, const std::string& nextValue) {
  m_textName->SetText(name);
  m_textVal->SetText(value);
  m_textNextVal->SetText(nextValue);
  m_goNext->SetActive(!nextValue.empty());
}

}  // namespace LumoGame
