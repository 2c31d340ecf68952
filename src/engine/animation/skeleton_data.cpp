/*
 * Reads a figure's authored form into SkeletonData, in which parts are known by index instead of
 * by name. Parts come first, because skins and animations look their names up among them. ReadClip
 * spreads each keyed track over the parts that its target matches and refuses whatever a part
 * cannot do, so that SkeletonPose can play the clips without checking again. Unknown names and
 * broken structure end the reading with a ContentError.
 */
#include "engine/animation/skeleton_data.h"

#include <fnmatch.h>

#include "engine/assets/describe.h"

namespace {

/// The file's own form, before names are looked up.
struct Authored {
  static void Describe(ClassInfo<Authored>& info) {
    info.Field("parts", &Authored::parts)
        .Field("skins", &Authored::skins)
        .Field("animations", &Authored::animations)
        .Field("blend", &Authored::blend);
  }

  // Kept unread, because ReadParts takes the names and their order from the keys. Left out, it is
  // an empty record and the figure has only its root.
  Value parts = Value::Record();
  std::map<std::string, std::map<std::string, Picture>> skins;
  std::map<std::string, Value> animations;
  // Optional, so that a file without it keeps the default of SkeletonData.
  std::optional<float> blend;
};

void ReadParts(SkeletonData& data, const Value& parts, ReadContext& context) {
  // The root takes index 0 and keeps an empty name. A part that names no parent therefore finds
  // the root when its empty `parentName` is looked up.
  data.parts.emplace_back();
  for (const std::string& name : parts.Keys()) {
    SkeletonPart& part = data.parts.emplace_back();
    part.name = name;
    ContentError::At(name, [&] { Codec<SkeletonPart>::Read(part, parts.At(name), context); });
  }
  // A second pass, so that a part may hang from one that is written after it. The root is skipped
  // and stays without a parent.
  for (SkeletonPart& part : std::span(data.parts).subspan(1)) {
    part.parent = ContentError::At(part.name, [&] { return data.PartNamed(part.parentName); });
  }
  for (const SkeletonPart& part : data.parts) {
    size_t depth = 0;
    for (auto above = part.parent; above; above = data.parts[*above].parent) {
      // A way up without repeats has fewer steps than there are parts, so more steps mean a ring.
      // With the root and two parts that hang from each other, the fourth step throws.
      // SkeletonPose walks the same links and could otherwise go round for ever.
      if (++depth > data.parts.size()) throw ContentError(part.name + " hangs from a ring of parts");
    }
  }
}

std::vector<size_t> PartsMatching(const SkeletonData& data, const std::string& pattern) {
  std::vector<size_t> found;
  // Patterns are tried on all parts but the root, so "*" leaves it out.
  for (size_t part = 1; part < data.parts.size(); ++part) {
    if (fnmatch(pattern.c_str(), data.parts[part].name.c_str(), 0) == 0) found.push_back(part);
  }
  // With no match the pattern is taken as a plain name: an empty one gives the root, and an
  // unknown one throws.
  return found.empty() ? std::vector{data.PartNamed(pattern)} : found;
}

template <class T>
void AddSwitches(std::vector<SkeletonClip::Switch<T>>& switches, size_t part, const Keyframes& frames,
                 ReadContext& context) {
  // Keys are added part by part, so the list as a whole is not sorted by time; each part's keys
  // keep the order of `frames`.
  for (const Keyframes::Key& key : frames.keys) {
    switches.push_back({key.time, part, {}});
    Codec<T>::Read(switches.back().value, key.value, context);
  }
}

SkeletonClip ReadClip(const SkeletonData& data, const Value& source, ReadContext& context) {
  const AnimationClip keyed(AnimationClip::Record(source));
  if (!keyed.events.empty()) throw ContentError("a skeleton's animation has no events");
  SkeletonClip clip{.length = keyed.length, .absolute = keyed.absolute};
  for (const auto& [target, aspect, curve] : keyed.aspects) {
    // A throwaway bone tells whether the aspect has a number. ApplyClip follows the pointer from
    // NumberOf without a test, so other aspects have to be stopped here.
    if (!IsColor(aspect) && !BonePose().NumberOf(aspect)) throw ContentError("a part moves only in the plane");
    if (IsColor(aspect) && target.empty()) throw ContentError("a colour track names its parts; \"*\" is all of them");
    // One track for each part: "leg*" over two legs gives two tracks, each with its own copy of
    // the curve.
    for (const size_t part : PartsMatching(data, target)) clip.tracks.push_back({part, aspect, curve});
  }
  for (const auto& [target, field, frames] : keyed.fields) {
    for (const size_t part : PartsMatching(data, target)) {
      if (field == "image") {
        AddSwitches(clip.images, part, frames, context);
      } else if (field == "active") {
        AddSwitches(clip.activity, part, frames, context);
      } else {
        throw ContentError::Unknown("a part has no", field,
                                    {"position", "angle", "scale", "color", "alpha", "image", "active"});
      }
    }
  }
  return clip;
}

}  // namespace

// The pointer leads into this very bone. An aspect added here is at once accepted by ReadClip and
// moved by ApplyClip.
float* BonePose::NumberOf(Aspect aspect) {
  // clang-format off
  switch (aspect) {
    case Aspect::X: return &position.x;
    case Aspect::Y: return &position.y;
    case Aspect::Angle: return &angle;
    case Aspect::ScaleX: return &scale.x;
    case Aspect::ScaleY: return &scale.y;
    default: return nullptr;
  }
  // clang-format on
}

void SkeletonPart::Describe(ClassInfo<SkeletonPart>& info) {
  // "parent" fills only the name; ReadParts finds the index later. The part's own name is its key
  // in the record.
  info.Field("image", &SkeletonPart::image)
      .Field("parent", &SkeletonPart::parentName)
      .Field("position", &SkeletonPart::position)
      .Field("pivot", &SkeletonPart::pivot)
      .Field("angle", &SkeletonPart::angle)
      .Field("scale", &SkeletonPart::scale)
      .Field("active", &SkeletonPart::active)
      .Field("imageAngle", &SkeletonPart::imageAngle)
      .Field("color", &SkeletonPart::color);
}

std::shared_ptr<const SkeletonData> SkeletonData::Read(const Value& source, ReadContext& context) {
  Authored authored;
  Codec<Authored>::Read(authored, AnimationClip::Record(source), context);
  auto data = std::make_shared<SkeletonData>();
  data->blend = authored.blend.value_or(data->blend);
  ReadParts(*data, authored.parts, context);
  for (const auto& [name, pictures] : authored.skins) {
    // Makes the entry even for a skin that changes no pictures, so that its name is still known to
    // Skeleton::Validate.
    auto& skin = data->skins[name];
    for (const auto& [part, picture] : pictures) skin[data->PartNamed(part)] = picture;
  }
  for (const auto& animation : authored.animations) {
    data->animations[animation.first] =
        ContentError::At(animation.first, [&] { return ReadClip(*data, animation.second, context); });
  }
  return data;
}

size_t SkeletonData::PartNamed(std::string_view name) const {
  // The result is an index into `parts`, which the bones and slots of a SkeletonPose share. An
  // empty name gives 0, the root.
  const auto part = std::ranges::find(parts, name, &SkeletonPart::name);
  if (part != parts.end()) return part - parts.begin();
  std::vector<std::string> known;
  for (const SkeletonPart& other : parts) known.push_back(other.name);
  throw ContentError::Unknown("there is no part", name, known);
}
