// An animator's states: clips that are bound to the scene, each with the rules for when it plays.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/assets/actions.h"

/// By name. Bools are 0 and 1, and one that was never set is 0.
using AnimatorParameters = std::map<std::string, float, std::less<>>;

struct AnimatorState {
  struct Track {
    size_t channel;
    Curve curve;
  };
  struct Switch {
    float time;
    size_t channel;
    Argument value;
  };
  struct Call {
    float time;
    Actions actions;
  };
  struct Condition {
    std::string parameter;
    /// '=', '<' or '>'
    char comparison;
    float number;
  };

  bool Drives(size_t channel) const;
  bool ConditionsHold(const AnimatorParameters& parameters) const;

  std::string name;
  float length = 0;
  bool loop = false;
  bool absolute = false;
  std::vector<Track> tracks;
  /// Both in the order of time.
  std::vector<Switch> switches;
  std::vector<Call> calls;

  std::vector<std::string> triggers;
  std::vector<Condition> conditions;
  /// The states that it may follow; with none, any.
  std::vector<std::string> from;
  std::string then;
  /// The parameter that says how far along it is, in place of time.
  std::string by;
  float speed = 1;
  std::optional<float> blend;
};

class StateMachine {
 public:
  /// Binds a clip, in place or by its file's path, as a further state.
  void Add(const std::string& name, const Value& clip, ReadContext& context);
  /// Throws a `ContentError` for a name that no state has.
  size_t IndexOf(std::string_view name) const;
  std::optional<size_t> Find(std::string_view name) const;
  /// Throws for a rule that names no state.
  void CheckNames() const;
  /// Leads what it drives and calls to their copies; what lies outside the copied tree stays.
  void Remap(const CopyMap& copies);

  std::vector<AnimatorState> states;
  /// Shared by the states.
  std::vector<Channel> channels;

 private:
  size_t Enter(const Channel& channel);
  void BindField(AnimatorState& state, const AnimationClip::FieldTrack& track, ReadContext& context);
};
