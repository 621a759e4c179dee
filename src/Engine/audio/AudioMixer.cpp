/*
 * Builds the group tree, computes the volume a group passes on, and finds groups by path. Parse
 * splits text into lines and words, has AddGroup walk or create the path from the master down, and
 * applies the options to the group it returns. Each group owns its children and points back at its
 * parent, which EffectiveVolume follows upwards.
 */
#include "Engine/audio/AudioMixer.h"

#include <charconv>

#include "Engine/core/Log.h"

namespace engine {

// The path uses name_, not `name`, which has been moved from by then; this relies on name_ being
// declared before path_.
AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent)
    : name_(std::move(name)), path_(parent != nullptr ? parent->path_ + "/" + name_ : name_), parent_(parent) {}

AudioMixerGroup* AudioMixerGroup::Child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) {
      return child.get();
    }
  }
  return nullptr;
}

// An existing child of that name is returned, so names stay unique among siblings. Children sit
// behind unique_ptr, so references to them survive the vector growing.
AudioMixerGroup& AudioMixerGroup::AddChild(std::string name) {
  if (AudioMixerGroup* found = Child(name)) {
    return *found;
  }
  return *children_.emplace_back(std::make_unique<AudioMixerGroup>(std::move(name), this));
}

// Volumes multiply up to the root: 0.5 under 0.5 under a master of 0.8 gives 0.2.
float AudioMixerGroup::EffectiveVolume() const {
  float volume = 1;
  for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_) {
    if (g->mute_) {
      return 0;
    }
    volume *= g->volume_;
  }
  return volume;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)), master_("Master", nullptr) {}

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are dropped unless
// keepEmpty is set: "a//b" split at "/" gives "a" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty = false) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    if (keepEmpty || end > start) {
      parts.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return parts;
}

// "Master/Bgm" becomes "Bgm", "Master" becomes empty, and "Bgm" stays as it is.
std::string_view BelowMaster(std::string_view path) {
  if (path == "Master") {
    return {};
  }
  return path.starts_with("Master/") ? path.substr(7) : path;
}

// "Bgm" matches "Bgm" and "Bgm/LevelBgm" but not "BgmExtra". The size test comes first so that the
// index is in range.
bool StartsAtBoundary(std::string_view path, std::string_view prefix) {
  return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/');
}

void Collect(AudioMixerGroup& group, std::string_view subPath, std::vector<AudioMixerGroup*>& out) {
  std::string_view below = BelowMaster(group.Path());
  if (subPath.empty() || StartsAtBoundary(group.Path(), subPath) || StartsAtBoundary(below, subPath)) {
    out.push_back(&group);
  }
  for (const auto& child : group.Children()) {
    Collect(*child, subPath, out);
  }
}

bool ApplyOption(AudioMixerGroup& group, std::string_view option) {
  if (option == "mute") {
    group.SetMute(true);
    return true;
  }
  if (!option.starts_with("volume=")) {
    return false;
  }
  std::string_view number = option.substr(7);
  float volume = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), volume);
  // The number must be the whole rest of the word: "volume=0.5x" is refused.
  if (error != std::errc() || end != number.data() + number.size() || volume < 0) {
    return false;
  }
  group.SetVolume(volume);
  return true;
}

}  // namespace

AudioMixerGroup& AudioMixer::AddGroup(std::string_view path) {
  AudioMixerGroup* group = &master_;
  // An empty path or "Master" yields no parts, so the master itself is returned.
  for (std::string_view part : Split(BelowMaster(path), '/')) {
    group = &group->AddChild(std::string(part));
  }
  return *group;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  while (subPath.starts_with('/')) {
    subPath.remove_prefix(1);
  }
  std::vector<AudioMixerGroup*> out;
  Collect(master_, subPath, out);
  return out;
}

std::unique_ptr<AudioMixer> AudioMixer::Parse(std::string name, std::string_view text) {
  auto mixer = std::make_unique<AudioMixer>(std::move(name));
  int lineNumber = 0;
  // Empty lines are kept here so that lineNumber matches the text.
  for (std::string_view line : Split(text, '\n', true)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    auto words = Split(line, ' ');
    if (words.empty() || words.front().starts_with('#')) {
      continue;
    }
    AudioMixerGroup& group = mixer->AddGroup(words.front());
    for (size_t i = 1; i < words.size(); ++i) {
      if (!ApplyOption(group, words[i])) {
        Log::Warningf("audio mixer {0}, line {1}: \"{2}\" is neither volume=<number> nor mute", mixer->Name(),
                      lineNumber, words[i]);
        return nullptr;
      }
    }
  }
  return mixer;
}

}  // namespace engine
