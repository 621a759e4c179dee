/*
 * Helpers for the scene tree, random values, animators, frame pacing, text and raw number bits.
 * The tree helpers test for null at the entry, then recurse through the children or fetch the
 * components of a whole subtree. The random helpers and the GUID draw from one generator that is
 * seeded on first use. An animator controller is loaded either within the call or through a
 * callback, and both ways end in the overload that sets it on a node.
 */
#include "GameBase/util/ZEngineUtil.h"

#include "ZavGameLib/resources/XResource.h"

#include <bit>
#include <cmath>
#include <random>
#include <regex>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/core/Time.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/input/Input.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "Engine/ui/EventSystem.h"
#include "Support/Utf8.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
namespace {

// Seeded once, at the first call, and then shared by all draws in this file. Each draw advances
// the state without a lock, so callers must keep to one thread.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

void SetLayerTree(engine::Transform& transform, int layer, int ignorLayer) {
  engine::Node& node = transform.GetNode();
  // An `ignorLayer` of 0 exempts nothing, so layer 0 itself cannot be exempted. An exempt node
  // keeps its layer, but its children are still visited and changed.
  if (ignorLayer == 0 || node.Layer() != ignorLayer) node.SetLayer(layer);
  for (engine::Transform* child : transform.Children()) SetLayerTree(*child, layer, ignorLayer);
}

}  // namespace

engine::Transform* ZEngineUtil::FindChild(engine::Transform* transform, std::string_view path) {
  return transform ? transform->Find(path) : nullptr;
}

engine::Node* ZEngineUtil::FindChildObject(engine::Transform* transform, std::string_view path) {
  engine::Transform* found = FindChild(transform, path);
  return found ? &found->GetNode() : nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match
// under the first child wins over a direct second child. The starting transform itself is not
// compared.
engine::Transform* ZEngineUtil::FindChildByName(engine::Transform* transform, std::string_view name) {
  if (transform == nullptr) return nullptr;
  for (engine::Transform* child : transform->Children()) {
    if (child->GetNode().Name() == name) return child;
    if (engine::Transform* deeper = FindChildByName(child, name)) return deeper;
  }
  return nullptr;
}

engine::Node* ZEngineUtil::Instantiate(engine::Node* node) { return node ? &node->GetWorld().Clone(*node) : nullptr; }

void ZEngineUtil::SetLayer(engine::Node* node, int layer, int ignorLayer) {
  if (node) SetLayerTree(node->GetTransform(), layer, ignorLayer);
}

void ZEngineUtil::SetLayer(engine::Transform* transform, int layer, int ignorLayer) {
  if (transform) SetLayerTree(*transform, layer, ignorLayer);
}

void ZEngineUtil::SetRendererOrder(engine::Node* node, std::string_view sortingLayerName, int sortingOrder,
                                   int rendererQueue) {
  if (node == nullptr) return;
  for (engine::Renderer* renderer : node->GetComponentsInChildren<engine::Renderer>(true)) {
    // 0 means "leave the queue alone"; the sorting layer and order are set regardless.
    if (rendererQueue != 0) renderer->SetRenderQueue(rendererQueue);
    renderer->SetSortingLayerName(sortingLayerName);
    renderer->SetSortingOrder(sortingOrder);
  }
}

void ZEngineUtil::SetSpriteRendererColor(engine::Node* node, uint32_t color) {
  if (node == nullptr) return;
  // The mask drops the top byte, so 0xFF102030 and 0x00102030 give the same colour.
  engine::Color rgb = engine::ColorFromRgb(color & 0xFFFFFFu);
  for (engine::SpriteRenderer* sprite : node->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetColor(rgb);
  }
}

int ZEngineUtil::RandomRangeInt(int min, int max) {
  if (max <= min) return min;
  // The upper bound is exclusive: (1, 4) yields 1, 2 or 3. The check above keeps the
  // distribution's range valid, and an empty or reversed range gives `min`.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float ZEngineUtil::RandomRangeFloat(float min, float max) {
  if (max <= min) return min;
  // The distribution leaves out its upper end, so the end is moved to the next float to let `max`
  // itself come up.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1))(Generator());
}

engine::Vec2 ZEngineUtil::RandomInsideCircle(float radius) {
  float angle = RandomRangeFloat(0, 6.2831853f);
  // The square root spreads points evenly over the area. The inner half of the radius holds a
  // quarter of the disc, and a draw of 0.25 gives exactly 0.5; without the root, points would
  // crowd at the centre.
  float r = std::sqrt(RandomRangeFloat(0, 1));
  return engine::Vec2(std::cos(angle), std::sin(angle)) * r * radius;
}

engine::Vec2 ZEngineUtil::RandomOnCircle(float radius) {
  float angle = RandomRangeFloat(0, 6.2831853f);
  return engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
}

void ZEngineUtil::SetAnimatorController(engine::Node* node,
                                        std::shared_ptr<const engine::AnimatorController> controller) {
  if (node == nullptr) return;
  engine::Animator* animator = node->GetComponentInChildren<engine::Animator>(false);
  // The second lookup runs only if the first finds nothing, and a single animator receives the
  // controller.
  if (animator == nullptr) animator = node->GetComponentInChildren<engine::Animator>(true);
  if (animator != nullptr) animator->SetController(std::move(controller));
}

std::shared_ptr<const engine::AnimatorController> ZEngineUtil::SetAnimatorController(
    engine::Node* node, const std::string& resPath, const BAsyncOper* oper, bool asynLoadAnim,
    std::function<void(std::shared_ptr<const engine::AnimatorController>)> loadSuccess) {
  using ZavGame::AnimatorControllerAsset;
  // The direct path returns the controller and uses neither `oper` nor `loadSuccess`. The
  // asynchronous path always returns null, so its result comes through `loadSuccess` alone.
  if (!asynLoadAnim) {
    auto asset = ZavGame::XResource::LoadAsset<AnimatorControllerAsset>(resPath, nullptr, true);
    if (!asset) {
      BLogger::EditorWarning("GetAnimator failed path:{0}", resPath);
      return nullptr;
    }
    SetAnimatorController(node, asset->Controller());
    return asset->Controller();
  }
  lumo::Ref<engine::Node> target(node);
  auto completion = [target, resPath, loadSuccess = std::move(loadSuccess)](ZavGame::AssetPtr loaded) {
    // A failed load and an asset of another type both end as null here; the caller then gets a
    // warning in the log but no callback.
    auto asset = std::dynamic_pointer_cast<AnimatorControllerAsset>(loaded);
    if (!asset) {
      BLogger::EditorWarning("GetAnimator failed path:{0}", resPath);
      return;
    }
    // The node is tested when loading ends, not when it starts. Without one the controller is not
    // applied, yet `loadSuccess` still receives it.
    if (target) SetAnimatorController(target.Get(), asset->Controller());
    if (loadSuccess) loadSuccess(asset->Controller());
  };
  ZavGame::XResource::LoadAsync(resPath, typeid(AnimatorControllerAsset), std::move(completion), oper);
  return nullptr;
}

void ZEngineUtil::UnscaleUpdate(engine::Node* node, float deltaTime) {
  UnscaleUpdateAnimator(node, deltaTime);
  UnscaleUpdateParticle(node, deltaTime);
}

void ZEngineUtil::UnscaleUpdateAnimator(engine::Node* node, float deltaTime) {
  if (node == nullptr) return;
  for (engine::Animator* animator : node->GetComponentsInChildren<engine::Animator>()) {
    UnscaleUpdateAnimator(animator, deltaTime);
  }
}

void ZEngineUtil::UnscaleUpdateAnimator(engine::Animator* animator, float deltaTime) {
  // Advances by the caller's own time step, and leaves disabled or inactive animators where they
  // are.
  if (animator != nullptr && animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
}

void ZEngineUtil::UnscaleUpdateParticle(engine::Node* node, float deltaTime) {
  if (node == nullptr) return;
  for (engine::ParticleSystem* particles : node->GetComponentsInChildren<engine::ParticleSystem>()) {
    UnscaleUpdateParticle(particles, deltaTime);
  }
}

void ZEngineUtil::UnscaleUpdateParticle(engine::ParticleSystem* particleSystem, float deltaTime) {
  if (particleSystem != nullptr && particleSystem->GetNode().ActiveInHierarchy()) {
    particleSystem->Simulate(deltaTime, true, false);
  }
}

void ZEngineUtil::SetPressAction(engine::Node* node, std::function<void()> upAction, std::function<void()> downAction,
                                 std::function<void()> clickAction) {
  if (node == nullptr) return;
  auto& trigger = node->GetOrAddComponent<engine::ui::EventTrigger>();
  auto entry = [](std::function<void()> action) {
    return engine::ui::EventTrigger::Listener([action = std::move(action)](engine::ui::PointerEventData&) {
      if (action) action();
    });
  };
  trigger.Add(engine::ui::EventType::PointerDown, entry(std::move(upAction)));
  trigger.Add(engine::ui::EventType::PointerUp, entry(std::move(downAction)));
  trigger.Add(engine::ui::EventType::PointerClick, entry(std::move(clickAction)));
}

std::optional<engine::Touch> ZEngineUtil::GetTouchByFingerId(int fingerId) {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == fingerId) return touch;
  }
  return std::nullopt;
}

engine::AudioMixerGroup* ZEngineUtil::AudioMixerFindMatchingGroups(engine::AudioMixer* mixer, std::string_view path) {
  std::vector<engine::AudioMixerGroup*> groups;
  if (mixer) groups = mixer->FindMatchingGroups(path);
  // Only a unique match is accepted; an ambiguous path gives null instead of the first group. A
  // null mixer is reported as no group found.
  if (groups.size() == 1) return groups.front();
  if (groups.empty()) {
    BLogger::Warning("get audio mix failed, found no group: {0}", std::string(path));
  } else {
    BLogger::Warning("get audio mix failed, found many group: {0}", std::string(path));
  }
  return nullptr;
}

void ZEngineUtil::SetBLogLevel(uint32_t level) { BLogger::SetLevel(level); }

// The desktop engine paces by its target rate alone, so the web build's vertical-sync switch has no counterpart.
void ZEngineUtil::SetFrameRate(int rate) { engine::Time::SetTargetFrameRate(rate); }

int ZEngineUtil::GetFrameRate() { return engine::Time::TargetFrameRate(); }

// Hashes UTF-16 units rather than bytes, even positions into `h1` and odd ones into `h2`, and
// stops at the first zero unit. Unsigned arithmetic makes overflow wrap in a defined way, so equal
// text gives an equal value on every run. For "a", h1 = (5381 * 33) ^ 97 = 177604 and h2 stays
// 5381, which gives 372029373.
int32_t ZEngineUtil::GetHashCodeByString(std::string_view text) {
  std::u16string units = lumo::utf8::ToUtf16(text);
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    h1 = (h1 * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    h2 = (h2 * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::vector<std::string> ZEngineUtil::GetRegexMatchGroups(const std::string& pattern, const std::string& input) {
  std::smatch match;
  // Without a match the result is one empty string, never an empty list, so index 0 can be read
  // but higher ones need a size check. On a match index 0 is the whole match, and an optional
  // group that took no part is empty. A malformed pattern makes `std::regex` throw.
  if (!std::regex_search(input, match, std::regex(pattern))) return {std::string()};
  std::vector<std::string> groups;
  for (const auto& group : match) groups.push_back(group.str());
  return groups;
}

std::string ZEngineUtil::GetGuidString() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uniform_int_distribution<int> digit(0, 15);
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    // Dashes go in before these digits, giving groups of 8-4-4-4-12 and 36 characters in all.
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    int value = digit(Generator());
    if (i == 12) value = 4;                // version 4: random
    // Keeps two random bits under a fixed 10: a draw of 13 becomes 8 | 1 = 9, so this digit is 8,
    // 9, a or b.
    if (i == 16) value = 8 | (value & 3);  // the variant bits
    guid += kHex[value];
  }
  return guid;
}

bool ZStringUtil::RemoveSurrogate(std::string& text) {
  std::u32string points = lumo::utf8::ToUtf32(text);
  std::u32string kept;
  for (char32_t c : points) {
    // Code points from 0x10000 up are those that UTF-16 writes as surrogate pairs. "a" followed by
    // U+1F600 becomes "a" and returns true; text with nothing to drop is left as it was and
    // returns false.
    if (c < 0x10000) kept.push_back(c);
  }
  if (kept.size() == points.size()) return false;
  text = lumo::utf8::FromUtf32(kept);
  return true;
}

// Cuts at the first zero byte, as for a fixed buffer with padding; without a zero all bytes are
// taken. The bytes are not checked to be valid UTF-8.
std::string ZStringUtil::UTF8BytesToString(const std::vector<uint8_t>& bytes) {
  size_t end = 0;
  while (end < bytes.size() && bytes[end] != 0) ++end;
  return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

std::string ZStringUtil::RemoveBom(std::string_view text) {
  // Only a mark at the very start is cut, while the loop below drops zero bytes anywhere in the
  // text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string out;
  for (char c : text) {
    if (c != '\0') out += c;
  }
  return out;
}

// Reinterprets the bits without converting the number: 0x3F800000 (1065353216) becomes 1.0f, and
// `FloatToIntBits` turns it back.
float ZBitConverter::IntBitsToFloat(int32_t i) { return std::bit_cast<float>(i); }

int32_t ZBitConverter::FloatToIntBits(float x) { return std::bit_cast<int32_t>(x); }

}  // namespace LumoGame
