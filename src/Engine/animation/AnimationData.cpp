/*
 * Turns JSON text into skeleton data, animator controllers and frame clips, checking everything on
 * the way in. Each Load function runs its reader inside Guard, and the reader parses the text,
 * then fills a fresh object section by section. Later sections look up names from earlier ones and
 * store indices or hashes, so the order of the Read calls matters. A fault throws with the path of
 * the offending value, such as "bones[2].parent", and the half-built object is dropped, so callers
 * get a complete result or an exception.
 */
#include "Engine/animation/AnimationData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/animation/AnimationClip.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Being [[noreturn]], it can stand as the last statement of functions that return a value, as in
// ReadType, ReadMode and ReadDefault.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw AnimationDataError(where + ": " + what);
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Caught here and not left to Guard, so that a syntax error gets its own prefix and can be
    // told from a fault in the content.
    throw AnimationDataError(std::string("not valid JSON: ") + e.what());
  }
}

// Returns its argument so that a check can wrap an expression. The result is a reference to what
// was passed in, so it must not outlive a temporary.
const Json& AsObject(const Json& j, const std::string& where) {
  if (!j.is_object()) {
    Fail(where, "expected an object");
  }
  return j;
}

const Json& AsArray(const Json& j, const std::string& where) {
  if (!j.is_array()) {
    Fail(where, "expected an array");
  }
  return j;
}

// Only a missing key gives the fallback. A key that is present with another type, null included,
// is an error and is not quietly replaced.
float Number(const Json& j, const char* key, float fallback, const std::string& where) {
  auto found = j.find(key);
  if (found == j.end()) {
    return fallback;
  }
  if (!found->is_number()) {
    Fail(where + "." + key, "expected a number");
  }
  return found->get<float>();
}

bool Flag(const Json& j, const char* key, bool fallback, const std::string& where) {
  auto found = j.find(key);
  if (found == j.end()) {
    return fallback;
  }
  if (!found->is_boolean()) {
    Fail(where + "." + key, "expected true or false");
  }
  return found->get<bool>();
}

// An optional key that is missing gives an empty string, so callers cannot tell it from one
// written as empty and treat both as not given. A required key must be present but may still be
// empty.
std::string Text(const Json& j, const char* key, const std::string& where, bool required = true) {
  auto found = j.find(key);
  if (found == j.end()) {
    if (required) {
      Fail(where, std::string("missing \"") + key + "\"");
    }
    return {};
  }
  if (!found->is_string()) {
    Fail(where + "." + key, "expected a string");
  }
  return found->get<std::string>();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
Color ParseColor(const Json& j, const std::string& where) {
  std::string s = j.is_string() ? j.get<std::string>() : "";
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
    Fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // Alpha starts at 1 and stays there for the short form, which fills only three channels.
  float channels[4] = {1, 1, 1, 1};
  // Takes two digits at a time after the '#'. The length check above allows three or four pairs,
  // so `c` stays inside the array. "#ff8000" gives 255, 128 and 0, which become 1, about 0.502 and
  // 0.
  for (size_t i = 1, c = 0; i + 1 < s.size(); i += 2, ++c) {
    int hi = HexDigit(s[i]);
    int lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) {
      Fail(where, "bad hexadecimal digit in \"" + s + "\"");
    }
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

Color ColorOr(const Json& j, const char* key, const Color& fallback, const std::string& where) {
  auto found = j.find(key);
  return found == j.end() ? fallback : ParseColor(*found, where + "." + key);
}

// Missing fields leave a pose that changes nothing: no offset, no rotation and a scale of 1. Bone
// setup poses and attachment offsets share this format.
BonePose ReadPose(const Json& j, const std::string& where) {
  BonePose pose;
  pose.position = Vec2(Number(j, "x", 0, where), Number(j, "y", 0, where));
  pose.rotation = Number(j, "rotation", 0, where);
  pose.scale = Vec2(Number(j, "scaleX", 1, where), Number(j, "scaleY", 1, where));
  return pose;
}

void ReadBones(const Json& root, SkeletonData& data) {
  // `value` returns a temporary and AsArray a reference to it, so the array is copied into a
  // local. Binding a reference here would leave it dangling. The other sections with a default are
  // read the same way.
  const Json bones = AsArray(root.value("bones", Json::array()), "bones");
  if (bones.empty()) {
    Fail("bones", "a skeleton needs at least one bone");
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    std::string where = "bones[" + std::to_string(i) + "]";
    const Json& b = AsObject(bones[i], where);
    BoneData bone;
    bone.name = Text(b, "name", where);
    if (data.FindBone(bone.name) >= 0) {
      Fail(where, "a second bone named '" + bone.name + "'");
    }
    std::string parent = Text(b, "parent", where, false);
    if (!parent.empty()) {
      // The bone itself is not in `data` yet, so the search sees only earlier bones. Parents
      // therefore always have a lower index than their children, and neither a cycle nor a bone
      // that is its own parent can be loaded.
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) {
        Fail(where + ".parent", "no earlier bone named '" + parent + "'");
      }
    } else if (i > 0) {
      // Bone 0 cannot name a parent, as none comes before it, and every later bone must, so the
      // skeleton has exactly one root and it is at index 0.
      Fail(where, "only the first bone may have no parent");
    }
    bone.setup = ReadPose(b, where);
    data.bones.push_back(std::move(bone));
  }
}

// Needs the bones to be read already, since each slot stores the index of its bone. The order in
// the text becomes the slot index that skins and timelines refer to.
void ReadSlots(const Json& root, SkeletonData& data) {
  const Json slots = AsArray(root.value("slots", Json::array()), "slots");
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string where = "slots[" + std::to_string(i) + "]";
    const Json& s = AsObject(slots[i], where);
    SlotData slot;
    slot.name = Text(s, "name", where);
    if (data.FindSlot(slot.name) >= 0) {
      Fail(where, "a second slot named '" + slot.name + "'");
    }
    std::string bone = Text(s, "bone", where);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) {
      Fail(where + ".bone", "no bone named '" + bone + "'");
    }
    slot.attachment = Text(s, "attachment", where, false);
    slot.color = ColorOr(s, "color", colors::White, where);
    data.slots.push_back(std::move(slot));
  }
}

Attachment ReadAttachment(const std::string& name, const Json& a, const SpriteResolver& sprites,
                          const std::string& where) {
  AsObject(a, where);
  Attachment attachment;
  attachment.name = name;
  std::string sprite = Text(a, "sprite", where, false);
  // The sprite may be left out when it has the same name as the attachment.
  if (sprite.empty()) {
    sprite = name;
  }
  // An empty resolver is allowed as an argument but resolves nothing, so the first attachment then
  // fails as an unknown sprite.
  attachment.sprite = sprites ? sprites(sprite) : nullptr;
  if (!attachment.sprite) {
    Fail(where + ".sprite", "no sprite named '" + sprite + "'");
  }
  attachment.offset = ReadPose(a, where);
  attachment.size = Vec2(Number(a, "width", 0, where), Number(a, "height", 0, where));
  return attachment;
}

void ReadSkins(const Json& root, SkeletonData& data, const SpriteResolver& sprites) {
  const Json skins = AsObject(root.value("skins", Json::object()), "skins");
  // The library's default object type keeps its keys sorted, so skins are stored in name order and
  // not in the order of the text.
  for (const auto& [skinName, slots] : skins.items()) {
    std::string where = "skins." + skinName;
    Skin skin;
    skin.name = skinName;
    // Makes one entry for each slot, including those the skin does not mention, so the slots must
    // be complete by now.
    skin.slots.resize(data.slots.size());
    for (const auto& [slotName, attachments] : AsObject(slots, where).items()) {
      int slot = data.FindSlot(slotName);
      if (slot < 0) {
        Fail(where, "no slot named '" + slotName + "'");
      }
      for (const auto& [name, a] : AsObject(attachments, where + "." + slotName).items()) {
        skin.Add(slot, ReadAttachment(name, a, sprites, where + "." + slotName + "." + name));
      }
    }
    data.skins.push_back(std::move(skin));
  }
}

// Reads one channel's keys, with `read` turning each key object into its value. `duration` is
// raised to the latest key time and never lowered, so one variable passed through all of a clip's
// channels ends as the time of the last key.
template <class V, class Read>
std::vector<ClipKey<V>> ReadKeys(const Json& j, const std::string& where, float& duration, Read read) {
  std::vector<ClipKey<V>> keys;
  const Json& list = AsArray(j, where);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const Json& k = AsObject(list[i], at);
    float time = Number(k, "time", 0, at);
    if (time < 0) {
      Fail(at + ".time", "a key time may not be negative");
    }
    // Sampling finds keys by binary search, which needs them sorted. Equal times pass and make a
    // jump: with two keys at 1, the value runs up to the first and is the second from 1 on.
    if (!keys.empty() && time < keys.back().time) {
      Fail(at + ".time", "keys must be in time order");
    }
    keys.push_back({time, read(k, at)});
    duration = std::max(duration, time);
  }
  return keys;
}

void ReadBoneTimelines(const Json& bones, const SkeletonData& data, AnimationClip& clip, const std::string& where) {
  for (const auto& [boneName, t] : AsObject(bones, where).items()) {
    std::string at = where + "." + boneName;
    BoneTimeline timeline;
    timeline.bone = data.FindBone(boneName);
    if (timeline.bone < 0) {
      Fail(at, "no bone named '" + boneName + "'");
    }
    AsObject(t, at);
    // Builds a reader for a pair of fields. A missing axis takes the fallback, 0 for translation
    // and 1 for scale, so a key that gives only "x" does not flatten the bone in y. It captures by
    // value because the returned lambda outlives this call.
    auto vec = [](const char* x, const char* y, float fallback) {
      return [=](const Json& k, const std::string& w) {
        return Vec2(Number(k, x, fallback, w), Number(k, y, fallback, w));
      };
    };
    // The check must come first, because `t` is const and operator[] on a const object must not be
    // given a missing key.
    if (t.contains("translate")) {
      timeline.translate = ReadKeys<Vec2>(t["translate"], at + ".translate", clip.duration, vec("x", "y", 0));
    }
    if (t.contains("rotate")) {
      // The field is "angle" here, unlike the "rotation" of a setup pose.
      timeline.rotate = ReadKeys<float>(t["rotate"], at + ".rotate", clip.duration,
                                        [](const Json& k, const std::string& w) { return Number(k, "angle", 0, w); });
    }
    if (t.contains("scale")) {
      timeline.scale = ReadKeys<Vec2>(t["scale"], at + ".scale", clip.duration, vec("x", "y", 1));
    }
    clip.bones.push_back(std::move(timeline));
  }
}

void ReadSlotTimelines(const Json& slots, const SkeletonData& data, AnimationClip& clip, const std::string& where) {
  for (const auto& [slotName, t] : AsObject(slots, where).items()) {
    std::string at = where + "." + slotName;
    SlotTimeline timeline;
    timeline.slot = data.FindSlot(slotName);
    if (timeline.slot < 0) {
      Fail(at, "no slot named '" + slotName + "'");
    }
    AsObject(t, at);
    if (t.contains("attachment")) {
      timeline.attachment = ReadKeys<std::string>(
          t["attachment"], at + ".attachment", clip.duration, [](const Json& k, const std::string& w) {
            // A null name is a valid key and is stored as an empty name, while a key with no name
            // at all fails in Text.
            return k.contains("name") && k["name"].is_null() ? std::string() : Text(k, "name", w);
          });
    }
    if (t.contains("color")) {
      // A missing colour turns into null, which ParseColor refuses, so each key must give one. In
      // the slot list a missing colour means white.
      timeline.color = ReadKeys<Color>(
          t["color"], at + ".color", clip.duration,
          [](const Json& k, const std::string& w) { return ParseColor(k.value("color", Json()), w + ".color"); });
    }
    clip.slots.push_back(std::move(timeline));
  }
}

void ReadEvents(const Json& events, AnimationClip& clip, const std::string& where) {
  const Json& list = AsArray(events, where);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const Json& e = AsObject(list[i], at);
    AnimationEvent event;
    event.name = Text(e, "name", at);
    event.time = Number(e, "time", 0, at);
    if (event.time < 0) {
      Fail(at + ".time", "an event time may not be negative");
    }
    float intValue = Number(e, "int", 0, at);
    // Converting a float that does not fit in an int is undefined, so the range is checked before
    // the cast. Written as a negated "less than", the test also refuses NaN. The cast drops any
    // fraction, so 2.7 becomes 2.
    if (!(std::fabs(intValue) < 2e9f)) {
      Fail(at + ".int", "out of range");
    }
    event.intValue = static_cast<int>(intValue);
    event.floatValue = Number(e, "float", 0, at);
    event.stringValue = Text(e, "string", at, false);
    clip.duration = std::max(clip.duration, event.time);
    clip.events.push_back(std::move(event));
  }
  // Events may be listed in any order, unlike keys. The stable sort keeps events at the same time
  // in the order of the text, which is also the order in which they fire.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ReadClips(const Json& root, SkeletonData& data) {
  const Json clips = AsObject(root.value("animations", Json::object()), "animations");
  for (const auto& [name, c] : clips.items()) {
    std::string where = "animations." + name;
    AsObject(c, where);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (c.contains("bones")) {
      ReadBoneTimelines(c["bones"], data, *clip, where + ".bones");
    }
    if (c.contains("slots")) {
      ReadSlotTimelines(c["slots"], data, *clip, where + ".slots");
    }
    if (c.contains("events")) {
      ReadEvents(c["events"], *clip, where + ".events");
    }
    // Must come after the timelines and events, which have raised the clip's duration to its last
    // key. A given duration may only lengthen that: with the last key at 0.8, a duration of 1
    // holds the final pose for 0.2 seconds, and 0.5 is an error.
    float duration = Number(c, "duration", clip->duration, where);
    if (duration < clip->duration) {
      Fail(where + ".duration", "shorter than the clip's last key");
    }
    clip->duration = duration;
    data.clips[name] = std::move(clip);
  }
}

AnimatorParameterType ReadType(const std::string& type, const std::string& where) {
  if (type == "float") return AnimatorParameterType::Float;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "bool") return AnimatorParameterType::Bool;
  if (type == "trigger") return AnimatorParameterType::Trigger;
  Fail(where, "unknown parameter type '" + type + "' (float, int, bool or trigger)");
}

AnimatorConditionMode ReadMode(const std::string& mode, const std::string& where) {
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  for (const auto& [name, value] : kModes) {
    if (mode == name) {
      return value;
    }
  }
  Fail(where, "unknown condition mode '" + mode + "'");
}

// Every default is stored as a float: true becomes 1, and an int is rounded, so 2.5 becomes 3. The
// JSON type must match, so 1 is refused for a bool and true for an int.
float ReadDefault(const Json& p, AnimatorParameterType type, const std::string& where) {
  auto found = p.find("default");
  if (found == p.end()) {
    return 0;
  }
  if (found->is_boolean() && (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger)) {
    return found->get<bool>() ? 1.0f : 0.0f;
  }
  if (found->is_number() && (type == AnimatorParameterType::Float || type == AnimatorParameterType::Int)) {
    return type == AnimatorParameterType::Int ? std::round(found->get<float>()) : found->get<float>();
  }
  Fail(where + ".default", "does not fit the parameter's type");
}

void ReadParameters(const Json& root, AnimatorController& controller) {
  const Json params = AsArray(root.value("parameters", Json::array()), "parameters");
  for (size_t i = 0; i < params.size(); ++i) {
    std::string where = "parameters[" + std::to_string(i) + "]";
    const Json& p = AsObject(params[i], where);
    AnimatorParameter param;
    param.name = Text(p, "name", where);
    param.hash = AnimatorHash(param.name);
    // Duplicates are found by hash, the value conditions and states refer to. Two different names
    // with the same hash are refused too, as they could not be told apart later.
    if (controller.FindParameter(param.hash) >= 0) {
      Fail(where, "a second parameter named '" + param.name + "'");
    }
    param.type = ReadType(Text(p, "type", where), where + ".type");
    param.defaultValue = ReadDefault(p, param.type, where);
    controller.parameters.push_back(std::move(param));
  }
}

// The parameters must be read first, because each condition is checked against the type of the one
// it names.
std::vector<AnimatorCondition> ReadConditions(const Json& t, const AnimatorController& controller,
                                              const std::string& where) {
  std::vector<AnimatorCondition> out;
  const Json list = AsArray(t.value("conditions", Json::array()), where);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const Json& c = AsObject(list[i], at);
    std::string name = Text(c, "param", at);
    int index = controller.FindParameter(AnimatorHash(name));
    if (index < 0) {
      Fail(at + ".param", "no parameter named '" + name + "'");
    }
    AnimatorParameterType type = controller.parameters[index].type;
    bool logical = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    AnimatorCondition condition;
    condition.parameter = AnimatorHash(name);
    // A missing or empty mode means "if". That suits only bool and trigger parameters, so a
    // condition on a number must state its mode or the next check fails.
    condition.mode = ReadMode(Text(c, "mode", at, false).empty() ? "if" : Text(c, "mode", at), at + ".mode");
    bool wantsLogical = condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
    // "if" and "ifNot" go with bools and triggers, and the comparing modes with numbers. Any other
    // pairing is refused at load.
    if (logical != wantsLogical) {
      Fail(at, "mode does not fit the type of '" + name + "'");
    }
    if ((condition.mode == AnimatorConditionMode::Equals || condition.mode == AnimatorConditionMode::NotEqual) &&
        type != AnimatorParameterType::Int) {
      Fail(at, "equals and notEqual test int parameters only");
    }
    condition.threshold = Number(c, "value", 0, at);
    out.push_back(condition);
  }
  return out;
}

int StateIndex(const AnimatorLayer& layer, const std::string& name, const std::string& where) {
  int index = layer.FindState(AnimatorHash(name));
  if (index < 0) {
    Fail(where, "no state named '" + name + "' in layer '" + layer.name + "'");
  }
  return index;
}

// Needs the layer's states to be complete, since both ends are stored as indices into them. A
// transition may therefore name a state listed anywhere in the layer.
void ReadTransitions(const Json& l, AnimatorLayer& layer, const AnimatorController& controller,
                     const std::string& where) {
  const Json list = AsArray(l.value("transitions", Json::array()), where + ".transitions");
  for (size_t i = 0; i < list.size(); ++i) {
    std::string at = where + ".transitions[" + std::to_string(i) + "]";
    const Json& t = AsObject(list[i], at);
    AnimatorTransition transition;
    std::string from = Text(t, "from", at);
    // "any" is taken before state names are looked up, so a state of that name can be a target but
    // not a source.
    transition.from = from == "any" ? AnimatorTransition::kAnyState : StateIndex(layer, from, at + ".from");
    transition.to = StateIndex(layer, Text(t, "to", at), at + ".to");
    transition.conditions = ReadConditions(t, controller, at + ".conditions");
    auto exit = t.find("exitTime");
    // A null exit time counts as none. Number would refuse null, so it is called only when there
    // is a value.
    transition.hasExitTime = exit != t.end() && !exit->is_null();
    transition.exitTime = transition.hasExitTime ? Number(t, "exitTime", 1, at) : 1;
    // With neither of the two, nothing would say when the transition is to be taken.
    if (!transition.hasExitTime && transition.conditions.empty()) {
      Fail(at, "a transition needs a condition or an exit time");
    }
    // A negative duration becomes 0 and is not reported as an error.
    transition.duration = std::max(0.0f, Number(t, "duration", 0, at));
    transition.offset = Number(t, "offset", 0, at);
    transition.canTransitionToSelf = Flag(t, "canTransitionToSelf", false, at);
    layer.transitions.push_back(std::move(transition));
  }
}

void ReadStates(const Json& l, AnimatorLayer& layer, const AnimatorController& controller, const std::string& where) {
  const Json states = AsArray(l.value("states", Json::array()), where + ".states");
  if (states.empty()) {
    Fail(where, "a layer needs at least one state");
  }
  for (size_t i = 0; i < states.size(); ++i) {
    std::string at = where + ".states[" + std::to_string(i) + "]";
    const Json& s = AsObject(states[i], at);
    AnimatorState state;
    state.name = Text(s, "name", at);
    state.hash = AnimatorHash(state.name);
    if (layer.FindState(state.hash) >= 0) {
      Fail(at, "a second state named '" + state.name + "'");
    }
    // Only the clip's name is kept. A controller is read without a skeleton, so there are no clips
    // to check it against here.
    state.clip = Text(s, "clip", at, false);
    state.speed = Number(s, "speed", 1, at);
    state.loop = Flag(s, "loop", true, at);
    std::string speedParam = Text(s, "speedParameter", at, false);
    if (!speedParam.empty()) {
      int index = controller.FindParameter(AnimatorHash(speedParam));
      // The playback speed may come only from a float parameter. Its hash is stored, not the index
      // found here.
      if (index < 0 || controller.parameters[index].type != AnimatorParameterType::Float) {
        Fail(at + ".speedParameter", "no float parameter named '" + speedParam + "'");
      }
      state.speedParameter = AnimatorHash(speedParam);
    }
    layer.states.push_back(std::move(state));
  }
}

// Any fault of the JSON library's own, as our error.
template <class Fn>
auto Guard(Fn&& fn) -> decltype(fn()) {
  try {
    return fn();
  } catch (const Json::exception& e) {
    // Covers what Parse lets through, such as a number too large to represent, which the library
    // reports as out of range and not as a parse error.
    throw AnimationDataError(e.what());
  }
}

std::shared_ptr<SkeletonData> ReadSkeletonData(std::string_view text, const SpriteResolver& sprites) {
  Json root = Parse(text);
  AsObject(root, "skeleton");
  auto data = std::make_shared<SkeletonData>();
  // The order is fixed: slots look up bones, skins look up slots, and clips look up both.
  ReadBones(root, *data);
  ReadSlots(root, *data);
  ReadSkins(root, *data, sprites);
  ReadClips(root, *data);
  return data;
}

std::shared_ptr<AnimatorController> ReadAnimatorController(std::string_view text) {
  Json root = Parse(text);
  AsObject(root, "controller");
  auto controller = std::make_shared<AnimatorController>();
  controller->name = Text(root, "name", "controller", false);
  ReadParameters(root, *controller);
  const Json layers = AsArray(root.value("layers", Json::array()), "layers");
  if (layers.empty()) {
    Fail("layers", "a controller needs at least one layer");
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    std::string where = "layers[" + std::to_string(i) + "]";
    const Json& l = AsObject(layers[i], where);
    AnimatorLayer layer;
    layer.name = Text(l, "name", where);
    // Without a weight the first layer counts fully and the others start at 0, so an extra layer
    // has to be given one. Values outside 0 to 1 are clamped, so 1.5 becomes 1.
    layer.defaultWeight = std::clamp(Number(l, "weight", i == 0 ? 1 : 0, where), 0.0f, 1.0f);
    ReadStates(l, layer, *controller, where);
    std::string initial = Text(l, "default", where, false);
    // Without a default the layer starts in its first state, which exists because ReadStates
    // refuses an empty list.
    layer.defaultState = initial.empty() ? 0 : StateIndex(layer, initial, where + ".default");
    ReadTransitions(l, layer, *controller, where);
    controller->layers.push_back(std::move(layer));
  }
  return controller;
}

FrameClipSet ReadFrameClips(std::string_view text, const SpriteResolver& sprites) {
  Json root = Parse(text);
  AsObject(root, "frame clips");
  FrameClipSet out;
  const Json clips = AsObject(root.value("clips", Json::object()), "clips");
  for (const auto& [name, c] : clips.items()) {
    std::string where = "clips." + name;
    AsObject(c, where);
    auto clip = std::make_shared<FrameClip>();
    clip->name = name;
    clip->frameRate = Number(c, "fps", 10, where);
    // Refuses 0 as well as negative rates, so code that divides by the rate to get a frame's
    // length can rely on it.
    if (clip->frameRate <= 0) {
      Fail(where + ".fps", "must be above 0");
    }
    clip->loop = Flag(c, "loop", true, where);
    // A clip with no frames is accepted, so users of a FrameClip must allow for an empty list.
    const Json frames = AsArray(c.value("frames", Json::array()), where + ".frames");
    for (size_t i = 0; i < frames.size(); ++i) {
      std::string at = where + ".frames[" + std::to_string(i) + "]";
      if (!frames[i].is_string()) {
        Fail(at, "expected a sprite name");
      }
      // Frames are resolved in order, and a repeated name gives a repeated frame. One unknown
      // sprite fails the whole set.
      SpritePtr sprite = sprites ? sprites(frames[i].get<std::string>()) : nullptr;
      if (!sprite) {
        Fail(at, "no sprite named '" + frames[i].get<std::string>() + "'");
      }
      clip->frames.push_back(std::move(sprite));
    }
    out[name] = std::move(clip);
  }
  return out;
}

}  // namespace

std::shared_ptr<SkeletonData> LoadSkeletonData(std::string_view text, const SpriteResolver& sprites) {
  // The lambda captures by reference, which is fine because Guard runs it before returning.
  return Guard([&] { return ReadSkeletonData(text, sprites); });
}

std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view text) {
  return Guard([&] { return ReadAnimatorController(text); });
}

FrameClipSet LoadFrameClips(std::string_view text, const SpriteResolver& sprites) {
  return Guard([&] { return ReadFrameClips(text, sprites); });
}

}  // namespace engine
