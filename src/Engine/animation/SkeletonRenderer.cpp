/*
 * Builds a skeleton from shared data, draws its slots as batched quads and poses it from tracks of
 * clips. `Advance` runs in the animation phase: it moves the cursors, samples the tracks from the
 * lowest up into one pose, writes that to the skeleton and then sends events. `Collect` draws
 * whatever pose the skeleton holds when it is called. The data must be set before a clip can
 * start, as clips are looked up in it by name.
 */
#include "Engine/animation/SkeletonRenderer.h"

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine {

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  Initialize(true);
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (!data_ || (skeleton_ && !overwrite)) {
    return;
  }
  // The new skeleton starts in the setup pose, so changes made to the old one are lost, and bone
  // indices looked up earlier may not fit the new data.
  skeleton_.emplace(data_);
  if (!initialSkin_.empty() && !skeleton_->SetSkin(initialSkin_)) {
    Log::Warningf("skeleton has no skin '{0}'", initialSkin_);
  }
}

void SkeletonRenderer::SetTextureOverride(const Texture* original, std::shared_ptr<Texture> replacement) {
  overrides_[original] = std::move(replacement);
}

// An override holding a null texture counts as none, so the original is drawn.
const Texture* SkeletonRenderer::Drawn(const Texture* texture) const {
  auto found = overrides_.find(texture);
  return found != overrides_.end() && found->second ? found->second.get() : texture;
}

std::optional<Vec3> SkeletonRenderer::BoneWorldPosition(std::string_view bone) const {
  const Skeleton* skeleton = GetSkeleton();
  int index = skeleton != nullptr ? skeleton->FindBone(bone) : -1;
  if (index < 0) {
    return std::nullopt;
  }
  return SkeletonToWorld(skeleton->BoneWorldPosition(index));
}

Vec3 SkeletonRenderer::SkeletonToWorld(Vec2 point) const { return GetTransform().TransformPoint(Vec3(point, 0)); }

void SkeletonRenderer::Collect(DrawContext& context) {
  const Skeleton* skeleton = GetSkeleton();
  if (skeleton == nullptr) {
    return;
  }
  const Mat4& toWorld = GetTransform().LocalToWorld();
  SortKey key = KeyFor(context);
  // Neighbouring slots that draw from one texture go in as one run. The buffers are kept from call to call.
  static thread_local std::vector<Vertex> vertices;
  static thread_local std::vector<uint32_t> indices;
  vertices.clear();
  indices.clear();
  DrawState batch;
  auto flush = [&] {
    context.list.Add(key, batch, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int slot = 0; slot < skeleton->SlotCount(); ++slot) {
    const Attachment* attachment = skeleton->SlotAttachment(slot);
    const Color& color = skeleton->SlotColor(slot);
    if (attachment == nullptr || color.a <= 0) {
      // A hidden slot is passed over before the state check, so it does not split the run around
      // it.
      continue;
    }
    const Texture* texture = attachment->sprite ? attachment->sprite->texture.get() : nullptr;
    DrawState state = StateFor(Drawn(texture));
    // Slots drawing from textures A, A, B give one run of 8 vertices and one of 4. Slots in the
    // order A, B, A need three runs, because merging the two A slots would break the back-to-front
    // order.
    if (!(state == batch)) {
      flush();
      batch = state;
    }
    Vec2 size = attachment->Size();
    Vec2 pivot = attachment->sprite ? attachment->sprite->pivot : Vec2(0.5f);
    glm::vec4 uv = attachment->sprite ? attachment->sprite->UvRect() : glm::vec4(0, 0, 1, 1);
    // The corners go counter-clockwise from the lower left. The lower two take `uv.w` and the
    // upper two `uv.y`, so v falls as y rises.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    glm::mat3 place = skeleton->BoneWorld(Data()->slots[slot].bone) * attachment->offset.Matrix();
    Color32 tinted = Tinted(color);
    // Indices count from the start of the run: the second quad has base 4 and adds 4, 5, 6 and 4,
    // 6, 7.
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
      // The pivot is a fraction of the size and lands on the attachment's origin. With pivot (0.5,
      // 0.5) and size (2, 1) the corners span -1..1 by -0.5..0.5 before placing.
      glm::vec3 inSkeleton = place * glm::vec3((unit[i] - pivot) * size, 1);
      vertices.push_back({Vec3(toWorld * Vec4(inSkeleton.x, inSkeleton.y, 0, 1)), uvs[i], tinted});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  flush();
}

void SkeletonAnimation::OnEnable() {
  hook_.Attach(GetWorld(), Phase::Animation, lumo::Callback<void()>(this, &SkeletonAnimation::OnFrame));
}

void SkeletonAnimation::OnDisable() { hook_.Detach(); }

void SkeletonAnimation::OnFrame() { Advance(engine::Time::DeltaTime()); }

// `track` must not be negative. Growing the list may move the tracks, so a reference from an
// earlier call must not be kept across this one.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  if (track >= static_cast<int>(tracks_.size())) {
    tracks_.resize(track + 1);
  }
  return tracks_[track];
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::MakeEntry(std::string_view clip, bool loop, float delay) {
  auto found = Data() ? Data()->FindClip(clip) : nullptr;
  if (!found) {
    Log::Warningf("skeleton has no animation '{0}'", std::string(clip));
    return std::nullopt;
  }
  return Entry{found, ClipCursor(found.get(), loop), delay};
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
  // The entry is made before the track is touched, so an unknown clip or a negative track leaves
  // the playing clip and its queue as they were.
  auto entry = track >= 0 ? MakeEntry(clip, loop, 0) : std::nullopt;
  if (!entry) {
    return false;
  }
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = std::move(entry);
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
  auto entry = track >= 0 ? MakeEntry(clip, loop, delay) : std::nullopt;
  if (!entry) {
    return false;
  }
  Track& t = TrackAt(track);
  // On an idle track the clip starts at once and its delay is not waited for, since there is no
  // clip to follow.
  if (!t.current) {
    t.current = std::move(entry);
  } else {
    t.queue.push_back(std::move(*entry));
  }
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track >= 0 && track < static_cast<int>(tracks_.size())) {
    // The track is emptied but not removed, so the tracks above it keep their numbers.
    tracks_[track] = Track{};
  }
  if (track == 0) {
    animationName_.clear();
  }
}

void SkeletonAnimation::ClearTracks() {
  tracks_.clear();
  animationName_.clear();
}

const AnimationClip* SkeletonAnimation::Current(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].current) {
    return nullptr;
  }
  return tracks_[track].current->clip.get();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
  // The same name is ignored only while track 0 holds a clip. If the track is empty, the name
  // starts its clip again.
  if (name == animationName_ && (name.empty() || Current(0) != nullptr)) {
    return;
  }
  if (name.empty()) {
    ClearTrack(0);
    return;
  }
  // The name is stored only on success, so a failed change still reports the earlier name.
  if (SetAnimation(0, name, loop_)) {
    animationName_ = std::string(name);
  }
}

int SkeletonAnimation::AddEventListener(EventListener listener) { return listeners_.Add(std::move(listener)); }

void SkeletonAnimation::RemoveEventListener(int id) { listeners_.Remove(id); }

void SkeletonAnimation::Advance(float seconds) {
  Skeleton* skeleton = GetSkeleton();
  if (skeleton == nullptr) {
    return;
  }
  float dt = seconds * timeScale_;
  std::vector<const AnimationEvent*> fired;
  bool any = false;
  pose_.Reset(skeleton->Data());
  for (Track& track : tracks_) {
    if (!track.current) {
      continue;
    }
    track.current->cursor.Advance(dt, fired);
    // The next queued clip takes over once this one has had its length and the delay.
    if (!track.queue.empty()) {
      Entry& next = track.queue.front();
      // The time past the hand-over point. With a length of 1 s, a delay of 0.5 s and 1.75 s
      // elapsed this is 0.25 s, which the next clip is moved on by so that the sequence does not
      // drift with the frame rate.
      double over = track.current->cursor.Elapsed() - track.current->cursor.Length() - next.delay;
      if (over >= 0) {
        // `next` refers to the front of the queue, so it must be moved out before the pop.
        track.current = std::move(next);
        track.queue.pop_front();
        track.current->cursor.Advance(static_cast<float>(over), fired);
      }
    }
    track.current->cursor.Sample(pose_);
    any = true;
  }
  // With no clip on any track the skeleton is left alone, so it keeps its last pose or one set by
  // hand.
  if (any) {
    pose_.ApplyTo(*skeleton);
  }
  // Events go out after the loop and the posing: listeners see the new pose, and a track they
  // start or clear cannot upset the loop over `tracks_`.
  listeners_.Dispatch(*this, fired);
}

}  // namespace engine
