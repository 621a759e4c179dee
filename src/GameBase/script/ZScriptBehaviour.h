#pragma once

// The effect components that the battle presentation drives without naming their classes (lines drawn between
// points, trails anchored to a transform, the controller that ends an effect), found on a node through the
// implementation installed at start; and the inspector annotations that the authors' tools read.

#include <cstdint>
#include <string>
#include <typeindex>

#include "Engine/scene/Transform.h"
#include "ZavProtoBase/BLogger.h"

namespace engine {
class Node;
}

namespace LumoGame {

class ILineRenderController {
 public:
  virtual ~ILineRenderController() = default;
  virtual void SetPosition(const engine::Vec3& head, const engine::Vec3& tail) = 0;
  virtual void BeginSetPoint() = 0;
  virtual void AddPoint(const engine::Vec3& pos) = 0;
  virtual void EndSetPoint() = 0;
};

class ILocalTrailRender {
 public:
  virtual ~ILocalTrailRender() = default;
  virtual void SetAnchorTransform(engine::Transform* trans) = 0;
};

class IEffectDestroy {
 public:
  virtual ~IEffectDestroy() = default;
  virtual void DelayDestroy() = 0;
};

class IScriptBehaviour {
 public:
  virtual ~IScriptBehaviour() = default;
  virtual ILineRenderController* GetLineRenderCmpt(engine::Node* object, bool includeChild) = 0;
  virtual ILineRenderController* GetComplexLineRenderCmpt(engine::Node* object, bool includeChild) = 0;
  virtual ILocalTrailRender* GetLocalTrailRender(engine::Node* object, bool includeChild) = 0;
  virtual IEffectDestroy* GetEffectDestroyCmpt(engine::Node* object) = 0;
};

// Its implementation, `ScriptBehaviourImp` in GameComponents, is installed at start with the other facades'.
class ZScriptBehaviour : public BaseClsTemplate<IScriptBehaviour> {
 public:
  static ILineRenderController* GetLineRenderCmpt(engine::Node* object, bool includeChild) {
    return m_imp ? m_imp->GetLineRenderCmpt(object, includeChild) : nullptr;
  }
  static ILineRenderController* GetComplexLineRenderCmpt(engine::Node* object, bool includeChild) {
    return m_imp ? m_imp->GetComplexLineRenderCmpt(object, includeChild) : nullptr;
  }
  static ILocalTrailRender* GetLocalTrailRender(engine::Node* object, bool includeChild) {
    return m_imp ? m_imp->GetLocalTrailRender(object, includeChild) : nullptr;
  }
  static IEffectDestroy* GetEffectDestroyCmpt(engine::Node* object) {
    return m_imp ? m_imp->GetEffectDestroyCmpt(object) : nullptr;
  }
};

// Inspector annotations: data only, read by the authors' tools, never by the game.
namespace ZEditorUIRuntime {

enum class FileType : int32_t {
  FILE_NONE = 0,
  FILE_TEMPLATE = 1,
  FILE_EFFECT = 2,
  FILE_AUDIO_CLIP = 3,
  FILE_CURVE = 4,
  FILE_IMG = 5,
};

struct ArrayLenLimit {
  ArrayLenLimit(int32_t minLen, int32_t maxLen) : m_minLen(minLen), m_maxLen(maxLen) {}
  int32_t m_minLen;
  int32_t m_maxLen;
};

struct DisplayName {
  explicit DisplayName(std::string name) : m_name(std::move(name)) {}
  DisplayName(std::string name, std::string toolTip) : m_name(std::move(name)), m_toolTip(std::move(toolTip)) {}
  std::string m_name;
  std::string m_toolTip;  // empty with the first form
};

struct NextSeperator {
  NextSeperator() = default;
  explicit NextSeperator(float border) : m_border(border) {}
  float m_border = 1.0f;
};

struct SelectFile {
  explicit SelectFile(FileType type) : m_type(type) {}
  FileType m_type;
};

struct ShowEnumSelect {
  ShowEnumSelect(std::string selectProerty, std::type_index filter)
      : m_selectProperty(std::move(selectProerty)), m_filterType(filter) {}
  std::string m_selectProperty;
  std::type_index m_filterType;
};

struct ShowSelect {
  ShowSelect(std::string selectProerty, int32_t value, bool essentialCond)
      : m_selectProperty(std::move(selectProerty)), m_value(value), m_essentialCond(essentialCond) {}
  std::string m_selectProperty;
  int32_t m_value;
  bool m_essentialCond;
};

}  // namespace ZEditorUIRuntime

struct ZavScriptNotExportAttribute {};

}  // namespace LumoGame
