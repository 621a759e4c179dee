#pragma once

// The ShenJi row's cell and the attribute lines of the level and stage pages.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class UIEffectGo;

// One ShenJi of the row: locked with its unlock level, or its icon in its quality frame.
class ShenJiItem : public UIEventItem<ShenJiItem> {
 public:
  static constexpr const char* kName = "ShenJiItem";

  void RefreshUI(ShenJiDataPtr data);
  void RefreshRedPoint();
  void SetSelectState(bool selected);
  const ShenJiDataPtr& Data() const { return m_data; }
  uint32_t ShenJiId() const;
  bool IsLock() const;
  int32_t Index() const { return m_index; }
  void SetIndex(int32_t index) { m_index = index; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  ShenJiDataPtr m_data;
  int32_t m_index = 0;
  engine::Node* m_goLock = nullptr;
  engine::ui::Text* m_textUnLockDesc = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_tfRed = nullptr;
  UIEffectGo* m_effectGo = nullptr;
};

// An attribute the ShenJi inherits: its name and value.
class ShenJiAttrItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShenJiAttrItem";

  void RefreshUI(const ActorAttrImpactData* impact);

 protected:
  void ScriptGenerator() override;

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textVal = nullptr;
};

// An attribute with its value at the next level or stage.
class ShenJiAttrItemEx : public ShenJiAttrItem {
 public:
  static constexpr const char* kName = "ShenJiAttrItemEx";

  void RefreshUI(const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next, float curFactor,
                 float nextFactor);
  void RefreshUI(const std::string& name, const std::string& value, const std::string& nextValue);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goNext = nullptr;
  engine::ui::Text* m_textNextVal = nullptr;
};

}  // namespace LumoGame
