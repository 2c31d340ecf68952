// Channel: one thing in the scene that an animator's tracks drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/class_data.h"

/// A number that glides: of an object's placement, or within a component's field. Or a value that is switched: an
/// object's activity, or a field of any other type. Once its target is gone it does nothing.
class Channel {
 public:
  /// One for each object that the track's target names. They throw a `ContentError` when there is none.
  static std::vector<Channel> OfAspect(const std::string& target, Aspect aspect, const ReadContext& context);
  static std::vector<Channel> OfField(const std::string& target, const std::string& field, const ReadContext& context);

  /// How many numbers its field is made of; 0 when it is switched.
  int NumberCount() const;
  Channel Number(int index) const;
  bool IsSameAs(const Channel& other) const;

  /// The same channel of the target's copy, which has yet to take its authored value.
  void Remap(const CopyMap& copies);
  /// Takes the present value as the authored one, the first time only.
  void NoteRest();
  void ReturnToRest();
  float Rest() const { return rest; }

  float Get() const;
  void Set(float number);
  /// Between a clip's numbers, which are relative to the authored placement, and the scene's.
  float FromRelative(float number) const;
  float ToRelative(float number) const;

  Argument Read(const Value& value, ReadContext& context) const;
  void Switch(const Argument& value) const;

 private:
  Channel(const Entity& owner, const TypeOps& type, std::optional<Aspect> ofPlacement = {});
  static std::optional<Channel> Find(Entity& objectOrComponent, std::string_view field);
  void* Address() const;

  EntityId target;
  const TypeOps* ops;
  std::optional<Aspect> placement;
  /// Where the field lies in its component. A switched channel with none is the object's activity.
  std::optional<std::ptrdiff_t> offset;

  bool knowsRest = false;
  float rest = 0;
  Argument restValue;
  /// What was set last. An object keeps its angles within 0..360, but a turn must go on from where it was.
  float latest = 0;
};
