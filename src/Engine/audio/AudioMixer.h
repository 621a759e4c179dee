#pragma once

// A mixer: a tree of named groups under "Master", each with a linear volume and a mute. A source routed to a
// group plays at its own volume times the volumes of the group and of every group above it, and is silent when
// any of them is muted.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Ref.h"

namespace engine {

class AudioMixerGroup : public lumo::Tracked {
 public:
  AudioMixerGroup(std::string name, AudioMixerGroup* parent);

  const std::string& Name() const { return name_; }
  // From the root: "Master/Bgm/LevelBgm".
  const std::string& Path() const { return path_; }
  AudioMixerGroup* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<AudioMixerGroup>>& Children() const { return children_; }
  AudioMixerGroup* Child(std::string_view name) const;
  AudioMixerGroup& AddChild(std::string name);

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume < 0 ? 0 : volume; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // This group's volume times those above it; 0 when it or one above it is muted.
  float EffectiveVolume() const;

 private:
  std::string name_;
  std::string path_;
  AudioMixerGroup* parent_;
  std::vector<std::unique_ptr<AudioMixerGroup>> children_;
  float volume_ = 1;
  bool mute_ = false;
};

class AudioMixer : public lumo::Tracked {
 public:
  explicit AudioMixer(std::string name);

  // A mixer from text, one group a line by its path, with an optional volume and mute:
  //   Master volume=0.8
  //   Master/Bgm/LevelBgm
  //   Master/UI/Button volume=0.5 mute
  // Blank lines and lines starting with "#" are skipped. Null, with a warning naming the line, on a bad line.
  static std::unique_ptr<AudioMixer> Parse(std::string name, std::string_view text);

  const std::string& Name() const { return name_; }
  AudioMixerGroup& Master() { return master_; }
  // Makes the groups along `path` that do not exist yet; the path may start with "Master/" or below it.
  AudioMixerGroup& AddGroup(std::string_view path);
  // Every group whose path, from the root or from below it, starts with `subPath` at a "/" boundary, depth
  // first: "Bgm/LevelBgm" finds one group, "Bgm" finds it, its siblings and their parent.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);

 private:
  std::string name_;
  AudioMixerGroup master_;
};

}  // namespace engine
