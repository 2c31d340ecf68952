// Animator: plays clips on its object and those round it, one state at a time. See docs/animation.md.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/animation/animated.h"
#include "engine/core/component.h"

class ClipPlayer;
class CopyMap;
class ReadContext;
class StateMachine;
class Value;

/// What is asked of it shows in the step's animation phase. While hidden or disabled it stands still, and keeps
/// its state, its parameters and what it was asked.
class Animator : public Component, private Animated {
 public:
  static void Describe(ClassInfo<Animator>& info);
  Animator();
  ~Animator() override;

  void Validate() override;
  /// Takes the original's bound states, led to the copies, in place of binding its clips again.
  void ValidateCopy(const Component& original, const CopyMap& copies) override;
  void OnEnable() override;

  /// Plays the state of that name, or the one that names it in "when". A trigger that nothing answers is dropped.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  int GetInt(const std::string& name) const { return RoundToInt(GetFloat(name)); }
  float GetFloat(const std::string& name) const;

  /// Plays a state whatever its rules say, from a fraction of its length.
  void Play(const std::string& state, float fromFraction = 0);
  /// Puts things back as authored, looks its targets up by name again, and begins afresh.
  void Rebind();

  bool HasStates() const;
  /// The state that plays, has played or is about to; empty before the first.
  std::string State() const;
  /// False once a state has run to its end with nothing to follow.
  bool IsPlaying() const;

  /// Multiplies the speed of every state; 0 holds the pose.
  float speed = 1;
  /// With the state's name, as each state begins.
  Event<const std::string&> stateEntered;

 private:
  /// The clips as content wrote them, and where it did.
  struct Clips {
    void ReadFrom(const Value& value, ReadContext& context);
    void Remap(const CopyMap& copies);

    std::shared_ptr<const Value> source;
    Ref<SceneObject> top;
  };
  struct Wish {
    size_t state;
    float fromFraction;
  };

  void Advance(float seconds) override;
  bool IsMoving() const override;
  void Bind();
  /// Plays the states bound from its present clips, from the start.
  void Begin(StateMachine machine);
  /// The clips of both fields.
  std::pair<std::shared_ptr<const Value>, std::shared_ptr<const Value>> Sources() const {
    return {states.source, play.source};
  }
  void Ask(size_t state, float fromFraction = 0);
  bool MayEnter(size_t state) const;
  void CheckConditions();
  void EnterAsked();

  Clips states;
  /// A clip that plays whenever the animator is enabled.
  Clips play;
  /// The state to begin with.
  std::string start;
  /// Seconds in which one state's pose gives way to the next.
  float blend = 0;

  std::shared_ptr<ClipPlayer> player;
  /// Those it was last bound from.
  std::pair<std::shared_ptr<const Value>, std::shared_ptr<const Value>> boundFrom;
  std::map<std::string, float, std::less<>> parameters;
  std::vector<Wish> wishes;
  /// For each state: its conditions have been answered, and must stop holding before they count again.
  std::vector<bool> answered;
};
