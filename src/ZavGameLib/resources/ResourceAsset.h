#pragma once

// The kinds of loaded asset that the resource layer hands out, and how each kind is read from a bundle entry or a
// loose file of the resources folder. A kind is asked for by its C++ type; `AnyAsset` asks for whatever the
// path holds.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/tween/Curve.h"
#include "Support/Ref.h"

namespace engine {
struct AnimatorController;
class Node;
class Transform;
}  // namespace engine

namespace engine::tpl {
class TemplateLibrary;
}  // namespace engine::tpl

namespace ZavGame {

class AssetBundle;

class ResourceAsset {
 public:
  virtual ~ResourceAsset() = default;
  const std::string& AssetName() const { return m_assetName; }
  void SetAssetName(std::string name) { m_assetName = std::move(name); }

 private:
  std::string m_assetName;
};
using AssetPtr = std::shared_ptr<ResourceAsset>;

// Asks a load for any kind: the first kind that the path's entry or file can be read as.
struct AnyAsset {};

// Text and raw bytes.
class TextAsset : public ResourceAsset {
 public:
  explicit TextAsset(std::string text) : m_text(std::move(text)) {}
  const std::string& Text() const { return m_text; }
  std::vector<uint8_t> Bytes() const { return {m_text.begin(), m_text.end()}; }

 private:
  std::string m_text;
};

// A stored curve; its text form is the keys as "time value" pairs, one a line.
class AnimCurveAsset : public ResourceAsset {
 public:
  engine::AnimationCurve m_curve;
};

// An animator controller read from its text form.
class AnimatorControllerAsset : public ResourceAsset {
 public:
  explicit AnimatorControllerAsset(std::shared_ptr<const engine::AnimatorController> controller)
      : m_controller(std::move(controller)) {}
  const std::shared_ptr<const engine::AnimatorController>& Controller() const { return m_controller; }

 private:
  std::shared_ptr<const engine::AnimatorController> m_controller;
};

// A shader by name; the draw list needs nothing more than its identity.
class ShaderAsset : public ResourceAsset {
 public:
  explicit ShaderAsset(std::string name) { SetAssetName(std::move(name)); }
};

// The object template of engine objects: each instantiation makes a fresh copy.
class ObjectTemplate : public ResourceAsset {
 public:
  virtual engine::Node& Instantiate(engine::Transform* parent) = 0;
};
using ObjectTemplatePtr = std::shared_ptr<ObjectTemplate>;

// A template of the template format, instantiated from the library that read it.
class TemplateObject : public ObjectTemplate {
 public:
  TemplateObject(std::shared_ptr<engine::tpl::TemplateLibrary> library, std::string name);
  engine::Node& Instantiate(engine::Transform* parent) override;

 private:
  std::shared_ptr<engine::tpl::TemplateLibrary> m_library;
};

// A hidden node that is cloned; built by code (tests, tools and scenes made on the fly).
class NodeTemplate : public ObjectTemplate {
 public:
  explicit NodeTemplate(engine::Node& prototype);
  engine::Node& Instantiate(engine::Transform* parent) override;
  engine::Node* Prototype() const { return m_prototype.Get(); }

 private:
  lumo::Ref<engine::Node> m_prototype;
};

// What a reader gets: the entry's name and bytes, and the bundle with the bundles it depends on (none for a loose
// file).
struct AssetSource {
  std::string name;
  const std::vector<uint8_t>& bytes;
  AssetBundle* bundle = nullptr;
  std::vector<std::shared_ptr<AssetBundle>> depends;
  // The resource path of a loose file (empty for a bundle entry).
  std::string resPath;
  // The pool's key of `bundle`.
  std::string bundleKey;
};

// One kind: the entry type under which bundles store it, the extensions of its loose files, and the reader.
struct AssetKind {
  std::type_index type = typeid(void);
  std::string entryType;
  std::vector<std::string> extensions;
  std::function<AssetPtr(const AssetSource&)> read;
};

class AssetKinds {
 public:
  static AssetKinds& Default();

  // Later registrations of a type replace earlier ones.
  void Register(AssetKind kind);
  const AssetKind* Find(std::type_index type) const;
  const AssetKind* FindByEntryType(std::string_view entryType) const;
  // Every kind, in registration order: what an `AnyAsset` load tries.
  const std::vector<AssetKind>& All() const { return m_kinds; }

 private:
  AssetKinds();
  std::vector<AssetKind> m_kinds;
};

// The entry types of the base kinds, as the content build writes them.
namespace AssetEntryType {
inline constexpr const char* kText = "TextAsset";
inline constexpr const char* kTemplate = "GameObject";
inline constexpr const char* kTemplateFile = "TemplateFile";
inline constexpr const char* kShader = "Shader";
inline constexpr const char* kCurve = "AnimationCurve";
inline constexpr const char* kController = "AnimatorController";
}  // namespace AssetEntryType

}  // namespace ZavGame
