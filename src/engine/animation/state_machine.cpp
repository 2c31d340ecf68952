/*
 * Turns animation clips into states that refer to what they animate by index. Add reads a clip's
 * rules, then makes curves out of numeric values and timed switches out of the others; each target
 * goes through Enter, so states that drive the same channel share one index. Rules name other
 * states as plain text, which is why CheckNames is a step of its own, to be run once the named
 * states have been added. Remap leads the shared channels, the switch values and the calls to
 * copied objects.
 */
#include "engine/animation/state_machine.h"

#include <cstring>

#include "engine/assets/actions.h"
#include "engine/assets/codec.h"

namespace {

constexpr std::string_view kRuleKeys[] = {"when", "from", "then", "by", "speed", "blend"};

// A bool is compared as 1 or 0 and a number for equality. In a text the first character is the
// comparison and the rest is parsed as the number, so "<0.5" gives '<' and 0.5. An empty text
// starts with neither sign and is refused.
AnimatorState::Condition ReadCondition(const std::string& parameter, const Value& test) {
  if (test.IsBool()) return {parameter, '=', test.Bool() ? 1.0f : 0.0f};
  if (test.IsNumber()) return {parameter, '=', test.Float()};
  const std::string& text = test.String();
  if (!text.starts_with('<') && !text.starts_with('>'))
    test.Refuse("true, false, a number, \"<number\" or \">number\"");
  return {parameter, text.front(), Value::Parse(text.substr(1)).Float()};
}

// A key that the record lacks leaves the rule as it was, so the defaults in AnimatorState stand.
template <class T>
void ReadRule(T& rule, const Value& record, std::string_view key, ReadContext& context) {
  if (const Value* value = record.Find(key)) ContentError::At(key, [&] { Codec<T>::Read(rule, *value, context); });
}

void ReadRules(AnimatorState& state, const Value& record, ReadContext& context) {
  // The state's own name is its trigger unless "when" gives triggers instead. If "when" is a
  // record of conditions, the name stays in the list beside them.
  state.triggers = {state.name};
  if (const Value* when = record.Find("when"); when && when->IsRecord()) {
    for (const std::string& parameter : when->Keys())
      state.conditions.push_back(ReadCondition(parameter, when->At(parameter)));
  } else {
    ReadRule(state.triggers, record, "when", context);
  }
  ReadRule(state.from, record, "from", context);
  ReadRule(state.then, record, "then", context);
  ReadRule(state.by, record, "by", context);
  ReadRule(state.speed, record, "speed", context);
  ReadRule(state.blend, record, "blend", context);
  // The default of 1 passes this test, so a refusal means that the record does have a "speed" to
  // point at.
  if (state.speed <= 0) record.At("speed").Refuse("a speed above 0");
}

float NumberWithin(const Argument& field, int index) {
  float number = 0;
  // Treats the value as floats in a row: index 2 reads the third, 2 * sizeof(float) bytes in. The
  // index must be below the channel's NumberCount.
  std::memcpy(&number, static_cast<const char*>(field.value.get()) + index * sizeof(float), sizeof(float));
  return number;
}

}  // namespace

bool AnimatorState::Drives(size_t channel) const {
  return std::ranges::count(tracks, channel, &Track::channel) +
             std::ranges::count(switches, channel, &Switch::channel) >
         0;
}

bool AnimatorState::ConditionsHold(const AnimatorParameters& parameters) const {
  // A state without conditions gives false here, where all_of alone would give true for an empty
  // list.
  return !conditions.empty() && std::ranges::all_of(conditions, [&](const Condition& condition) {
    const auto found = parameters.find(condition.parameter);
    const float number = found == parameters.end() ? 0 : found->second;
    if (condition.comparison == '=') return number == condition.number;
    return condition.comparison == '<' ? number < condition.number : number > condition.number;
  });
}

void StateMachine::Add(const std::string& name, const Value& clip, ReadContext& context) {
  const Value record = AnimationClip::Record(clip);
  const AnimationClip keyed(record, kRuleKeys);
  AnimatorState state;
  state.name = name;
  state.length = keyed.length;
  state.loop = keyed.loop;
  state.absolute = keyed.absolute;
  ReadRules(state, record, context);
  for (const AnimationClip::AspectTrack& track : keyed.aspects) {
    for (const Channel& channel : Channel::OfAspect(track.target, track.aspect, context)) {
      state.tracks.push_back({Enter(channel), track.curve});
    }
  }
  for (const AnimationClip::FieldTrack& track : keyed.fields) BindField(state, track, context);
  // Stable, so that switches at the same time keep the order in which they were bound.
  std::ranges::stable_sort(state.switches, {}, &AnimatorState::Switch::time);
  for (const Keyframes::Key& event : keyed.events) {
    state.calls.emplace_back(AnimatorState::Call{event.time, {}}).actions.ReadFrom(event.value, context);
  }
  // The state joins the list only when all of it has been read; a clip that throws on the way
  // leaves no half-made state behind.
  states.push_back(std::move(state));
}

void StateMachine::BindField(AnimatorState& state, const AnimationClip::FieldTrack& track, ReadContext& context) {
  for (const Channel& channel : Channel::OfField(track.target, track.field, context)) {
    const auto read = [&](const Value& value) {
      return ContentError::At(track.field, [&] { return channel.Read(value, context); });
    };
    for (int i = 0; i < channel.NumberCount(); ++i) {
      const Curve curve = track.frames.Numbers([&](const Value& value) { return NumberWithin(read(value), i); });
      state.tracks.push_back({Enter(channel.Number(i)), curve});
    }
    // A channel made of numbers has its curves by now. Only one without numbers goes on to get a
    // switch for each key.
    if (channel.NumberCount() > 0) continue;
    for (const Keyframes::Key& key : track.frames.keys)
      state.switches.push_back({key.time, Enter(channel), read(key.value)});
  }
}

// States keep indices because the vector may move its elements as it grows. With three channels
// known, a new one gets index 3, and asking for it again gives 3 again.
size_t StateMachine::Enter(const Channel& channel) {
  const auto known = std::ranges::find_if(channels, [&](const Channel& other) { return other.IsSameAs(channel); });
  if (known != channels.end()) return known - channels.begin();
  channels.push_back(channel);
  return channels.size() - 1;
}

std::optional<size_t> StateMachine::Find(std::string_view name) const {
  // If two states share a name, the one added first is found.
  const auto state = std::ranges::find(states, name, &AnimatorState::name);
  return state == states.end() ? std::nullopt : std::optional<size_t>(state - states.begin());
}

size_t StateMachine::IndexOf(std::string_view name) const {
  if (const auto index = Find(name)) return *index;
  std::vector<std::string> known;
  for (const AnimatorState& state : states) known.push_back(state.name);
  throw ContentError::Unknown("there is no state", name, known);
}

void StateMachine::CheckNames() const {
  for (const AnimatorState& state : states) {
    ContentError::At(state.name, [&] {
      if (!state.then.empty()) IndexOf(state.then);
      for (const std::string& name : state.from) IndexOf(name);
    });
  }
}

void StateMachine::Remap(const CopyMap& copies) {
  for (Channel& channel : channels) channel.Remap(copies);
  for (AnimatorState& state : states) {
    // Tracks need no change: they hold a curve and an index, and the channel behind that index was
    // remapped above.
    for (AnimatorState::Switch& change : state.switches) change.value = Remapped(change.value, copies);
    for (AnimatorState::Call& call : state.calls) call.actions.Remap(copies);
  }
}
