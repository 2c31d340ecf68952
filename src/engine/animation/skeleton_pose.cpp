/*
 * Poses a figure from its playing tracks and draws the result. Bones, slots and authored parts
 * share one index. Advance only moves the times; Apply then rebuilds the bones from the authored
 * pose, plays the tracks over them from the lowest to the highest, and mixes in the bones saved by
 * SetAnimation while a blend lasts. Slots are not rebuilt as a whole: just what the clips have
 * keys for is reset, so other changes made by code stay. Draw and Bounds read what the last Apply
 * left.
 */
#include "engine/animation/skeleton_pose.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/animation/skeleton_data.h"
#include "engine/render/draw_list.h"

namespace {

// Takes colour aspects only, and relies on the enum listing red, green, blue and alpha in a row.
float& ChannelOf(Color& color, Aspect aspect) {
  float* const channels[] = {&color.r, &color.g, &color.b, &color.a};
  return *channels[static_cast<int>(aspect) - static_cast<int>(Aspect::Red)];
}

Mat4 Turned(const Mat4& space, float degrees) { return glm::rotate(space, glm::radians(degrees), Vec3(0, 0, 1)); }

Mat4 MatrixOf(const BonePose& bone) {
  // A point is scaled first, then turned, then moved to the bone's position.
  return glm::scale(Turned(glm::translate(Mat4(1), Vec3(bone.position, 0)), bone.angle), Vec3(bone.scale, 1));
}

}  // namespace

// `figure` is moved from, so the bones are copied from `data`, which must stay declared before
// them. Each copy keeps just the BonePose of its part.
SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> figure, const std::string& skin)
    : data(std::move(figure)), bones(data->parts.begin(), data->parts.end()) {
  for (const SkeletonPart& part : data->parts)
    setupSlots.push_back({part.name, part.image, part.color, part.imageAngle});
  // The skin goes into the setup slots, so a reset brings back its pictures and not those of the
  // parts.
  if (const auto worn = data->skins.find(skin); worn != data->skins.end()) {
    for (const auto& [part, picture] : worn->second) setupSlots[part].image = picture;
  }
  slots = setupSlots;
}

SkeletonPose::~SkeletonPose() = default;

SkeletonTrack& SkeletonPose::SetAnimation(int track, const std::string& animation, bool loop) {
  const auto clip = data->animations.find(animation);
  if (clip == data->animations.end())
    throw std::invalid_argument("the skeleton has no animation \"" + animation + "\"");
  if (const auto old = tracks.find(track); old != tracks.end()) {
    // Apply resets only for clips still playing, so what the old clip did to the slots has to be
    // undone before it is replaced.
    ResetSlots(*old->second.clip);
    // Saves the bones as last applied, perhaps in the middle of another blend, so the change
    // starts from what is shown. All bones blend, whichever track is replaced.
    blendFrom = bones;
    blendLeft = data->blend;
  }
  // The map keeps its entries in place, so the reference holds while other tracks are added, until
  // ClearTracks.
  return (tracks[track] = {{animation, loop}, &clip->second}).track;
}

SkeletonTrack* SkeletonPose::Track(int track) {
  const auto found = tracks.find(track);
  return found == tracks.end() ? nullptr : &found->second.track;
}

void SkeletonPose::ClearTracks() {
  for (const auto& [index, playing] : tracks) ResetSlots(*playing.clip);
  tracks.clear();
  blendLeft = 0;
}

void SkeletonPose::ResetSlots(const SkeletonClip& clip) {
  for (const auto& [part, aspect, curve] : clip.tracks) {
    if (IsColor(aspect)) ChannelOf(slots[part].color, aspect) = ChannelOf(setupSlots[part].color, aspect);
  }
  for (const auto& key : clip.images) slots[key.part].image = setupSlots[key.part].image;
}

void SkeletonPose::Advance(float seconds) {
  for (auto& [index, playing] : tracks) playing.track.time += seconds * playing.track.timeScale;
  // Time may run backwards, but a blend still has to come to its end.
  blendLeft -= std::abs(seconds);
}

void SkeletonPose::Apply() {
  std::ranges::copy(data->parts, bones.begin());
  // All resets come before the first clip is applied; otherwise a higher track's reset would wipe
  // out what a lower one had just set.
  for (const auto& [index, playing] : tracks) ResetSlots(*playing.clip);
  for (const auto& [index, playing] : tracks) {
    const float time = playing.track.time, length = playing.clip->length;
    // Rounding down wraps negative times too: with a length of 2, time 5 becomes 1 and -0.5
    // becomes 1.5. A clip of no length is not wrapped, which would divide by 0.
    ApplyClip(*playing.clip, playing.track.loop && length > 0 ? time - length * std::floor(time / length) : time);
  }
  // This also keeps a blend time of 0 out of the division below.
  if (blendLeft <= 0) return;
  // With a blend of 0.2 and 0.15 left, a quarter has passed, and SmoothStep eases that. `active`
  // is not mixed below, so it switches at once.
  const float weight = SmoothStep(0, 1, 1 - blendLeft / data->blend);
  for (size_t i = 0; i < bones.size(); ++i) {
    bones[i].position = Lerp(blendFrom[i].position, bones[i].position, weight);
    bones[i].angle = LerpAngle(blendFrom[i].angle, bones[i].angle, weight);
    bones[i].scale = Lerp(blendFrom[i].scale, bones[i].scale, weight);
  }
}

void SkeletonPose::ApplyClip(const SkeletonClip& clip, float time) {
  for (const auto& [part, aspect, curve] : clip.tracks) {
    float& number = IsColor(aspect) ? ChannelOf(slots[part].color, aspect) : *bones[part].NumberOf(aspect);
    if (clip.absolute || IsColor(aspect)) {
      // Until the first key the curve comes from the value already there, be it the authored one
      // or a lower track's.
      number = curve.Evaluate(time, number);
    } else {
      // Relative tracks build on the value there: an angle of 30 with a curve at 10 gives 40, a
      // scale of 2 with 1.5 gives 3. Before the first key they start from 1 or 0, which changes
      // nothing.
      number = IsScale(aspect) ? number * curve.Evaluate(time, 1) : number + curve.Evaluate(time, 0);
    }
  }
  for (const auto& key : clip.images) {
    // All keys that are due are applied in turn, so a part's latest one wins. Before its first key
    // the picture stays as reset.
    if (key.time <= time) slots[key.part].image = key.value;
  }
  for (const auto& key : clip.activity) {
    if (key.time <= time) bones[key.part].active = key.value;
  }
}

SkeletonSlot* SkeletonPose::FindSlot(std::string_view name) {
  const std::span<SkeletonSlot> named = Slots();
  const auto slot = std::ranges::find(named, name, &SkeletonSlot::name);
  return slot == named.end() ? nullptr : &*slot;
}

void SkeletonPose::ForEachShown(const auto& visit) const {
  for (size_t part = 0; part < slots.size(); ++part) {
    const SkeletonSlot& slot = slots[part];
    if (!slot.image) continue;
    Mat4 space = Turned(Mat4(1), slot.imageAngle);
    std::optional<size_t> bone = part;
    // Each step puts the parent's matrix in front, from the part up to the root. A hidden bone
    // stops the walk and leaves `bone` set.
    for (; bone && bones[*bone].active; bone = data->parts[*bone].parent) space = MatrixOf(bones[*bone]) * space;
    if (bone) continue;  // The way to the root ended at a hidden bone.
    // The joint is the origin: a picture of 2 by 4 units with its pivot at (0.5, 0) reaches from
    // (-1, 0) to (1, 4).
    const Vec2 size = slot.image.Size() / kArtPixelsPerUnit, pivot = data->parts[part].pivot;
    visit(slot, space, Rect::Between(-pivot * size, (1.0f - pivot) * size));
  }
}

void SkeletonPose::Draw(DrawList& list, const Mat4& toWorld, Color tint) const {
  ForEachShown([&](const SkeletonSlot& slot, const Mat4& space, Rect place) {
    list.SetTransform(toWorld * space);
    list.Draw(slot.image, place, slot.color * tint);
  });
}

Rect SkeletonPose::Bounds() const {
  Vec2 low(INFINITY), high(-INFINITY);
  ForEachShown([&](const SkeletonSlot& /*slot*/, const Mat4& space, Rect place) {
    // A turned picture can have any of its corners outermost, so all four are measured.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Vec2 point = space * Vec4(place.Min() + corner * place.Size(), 0, 1);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  });
  // If nothing is shown, `low` is still above `high`, and the bounds are an empty Rect instead of
  // infinite ones.
  return low.x <= high.x ? Rect::Between(low, high) : Rect();
}
