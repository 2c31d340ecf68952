/*
 * Binds the clips to a `StateMachine` and feeds a `ClipPlayer` with the states asked for.
 * Triggers, parameters and `Play` only queue wishes; `Advance` enters them later, in the order
 * asked. Wishes and `answered` hold indexes into the player's machine, so `Begin` replaces or
 * clears them all together.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(Animator, Component);

namespace {

/// The name of the state that "play" makes.
constexpr const char* kPlayState = "play";

}  // namespace

void Animator::Describe(ClassInfo<Animator>& info) {
  info.Field("play", &Animator::play)
      .Field("states", &Animator::states)
      .Field("start", &Animator::start)
      .Field("blend", &Animator::blend)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("SetInt", &Animator::SetInt)
      .Operation("SetFloat", &Animator::SetFloat);
}

void Animator::Clips::ReadFrom(const Value& value, ReadContext& context) {
  // Each read makes a new shared value. `Sources` are compared by pointer, so clips that were read
  // again count as different even when their content is equal.
  source = value.IsNull() ? nullptr : std::make_shared<const Value>(value);
  top = context.top;
}

void Animator::Clips::Remap(const CopyMap& copies) { Codec<Ref<SceneObject>>::Remap(top, copies); }

Animator::Animator() : player(std::make_shared<ClipPlayer>(StateMachine())) {}
Animator::~Animator() = default;

void Animator::Validate() { Bind(); }

void Animator::Bind() {
  // Both clip fields are bound in one context, which starts from the top of `states`, else that of
  // `play`, else the animator's own object.
  const Ref<SceneObject> top = states.top ? states.top : play.top;
  ReadContext context{.object = object, .top = top ? top.Pointer() : object};
  StateMachine machine;
  const auto add = [&](const std::string& name, const Value& clip) {
    ContentError::At(name, [&] { machine.Add(name, clip, context); });
  };
  if (play.source) add(kPlayState, *play.source);
  if (states.source) {
    const Value record = AnimationClip::Record(*states.source);
    for (const std::string& name : record.Keys()) {
      // A state written as null is left out of the machine.
      if (!record.At(name).IsNull()) add(name, record.At(name));
    }
  }
  machine.CheckNames();
  Begin(std::move(machine));
}

void Animator::ValidateCopy(const Component& original, const CopyMap& copies) {
  const auto& source = static_cast<const Animator&>(original);
  // Code may have given it other clips since.
  if (source.boundFrom != Sources()) return Bind();
  StateMachine machine = source.player->Machine();
  // The copied channels still point at the original's targets until this leads them to the copies.
  machine.Remap(copies);
  Begin(std::move(machine));
}

void Animator::Begin(StateMachine machine) {
  boundFrom = Sources();
  player = std::make_shared<ClipPlayer>(std::move(machine));
  parameters.clear();
  wishes.clear();
  answered.clear();
  // Conditions that already hold with no parameter set count as answered, so they start nothing
  // until they have failed once.
  for (const AnimatorState& state : player->Machine().states) answered.push_back(state.ConditionsHold(parameters));
  if (!start.empty()) wishes.push_back({player->Machine().IndexOf(start), 0});
}

void Animator::Rebind() {
  // Has to come before `Bind`, which replaces the player and with it the noted rest values. New
  // channels would otherwise take the animated pose for the authored one.
  player->ReturnToRest();
  Bind();
  if (IsLive()) OnEnable();
}

void Animator::OnEnable() {
  // Before anything that was asked for while it was hidden.
  if (play.source) wishes.insert(wishes.begin(), {player->Machine().IndexOf(kPlayState), 0});
  Wake(*this);
}

void Animator::SetTrigger(const std::string& name) {
  const std::vector<AnimatorState>& all = player->Machine().states;
  // The first state in the machine's order that answers and may be entered wins; later ones are
  // not asked.
  for (size_t state = 0; state < all.size(); ++state) {
    if (std::ranges::count(all[state].triggers, name) > 0 && MayEnter(state)) return Ask(state);
  }
  Log::Debug("{}: nothing answers the trigger {}", Whereabouts(), name);
}

void Animator::SetFloat(const std::string& name, float value) {
  parameters[name] = value;
  CheckConditions();
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state, float fromFraction) {
  if (const auto found = player->Machine().Find(state)) return Ask(*found, fromFraction);
  Log::Warning("{}: there is no state {}", Whereabouts(), state);
}

bool Animator::HasStates() const { return !player->Machine().states.empty(); }

std::string Animator::State() const {
  // The newest wish counts before the state that plays. After `Play("open")`, a state whose `from`
  // lists "open" may thus be asked for in the same step.
  const std::optional<size_t> state = wishes.empty() ? player->Current() : wishes.back().state;
  return state ? player->Machine().states[*state].name : "";
}

bool Animator::IsPlaying() const { return !wishes.empty() || !player->HasEnded() || player->Successor(); }

void Animator::Ask(size_t state, float fromFraction) {
  // A state is queued once: with A and B waiting, asking for A again leaves B, A, with A's new
  // fraction.
  std::erase_if(wishes, [&](const Wish& wish) { return wish.state == state; });
  wishes.push_back({state, fromFraction});
  Wake(*this);
}

bool Animator::MayEnter(size_t state) const {
  const std::vector<std::string>& from = player->Machine().states[state].from;
  return from.empty() || std::ranges::count(from, State()) > 0;
}

// Answers a change from failing to holding, not the holding itself. Where `MayEnter` refuses,
// `answered` stays false, so the state gets another chance at the next check.
void Animator::CheckConditions() {
  const std::vector<AnimatorState>& all = player->Machine().states;
  for (size_t state = 0; state < all.size(); ++state) {
    if (!all[state].ConditionsHold(parameters)) {
      answered[state] = false;
    } else if (!answered[state] && MayEnter(state)) {
      answered[state] = true;
      Ask(state);
    }
  }
}

bool Animator::IsMoving() const { return IsPlaying() || player->IsMoving(); }

void Animator::Advance(float seconds) {
  // A clip's call may rebind the animator.
  const std::shared_ptr<ClipPlayer> held = player;
  // Time stands still for the old state while a wish waits. A negative speed counts as 0, and at 0
  // the pose is still written.
  if (wishes.empty() && held->IsMoving()) held->Advance(speed > 0 ? seconds * speed : 0, parameters);
  // Asks `player` and not `held`: after a rebind the index must belong to the new machine.
  if (const auto next = player->Successor(); next && wishes.empty()) Ask(*next);
  if (!wishes.empty()) EnterAsked();
}

void Animator::EnterAsked() {
  const std::shared_ptr<ClipPlayer> held = player;
  // The list is emptied first, so a wish made by a call in here waits for the next `Advance`.
  // Every wish is entered, even one displaced at once, so that its cues due at its starting time
  // and its event still occur.
  for (const Wish wish : std::exchange(wishes, {})) {
    held->Enter(wish.state, wish.fromFraction, blend);
    held->Advance(0, parameters);
    stateEntered.Raise(held->Machine().states[wish.state].name);
  }
  // The new state may satisfy a `from` that refused a condition before.
  CheckConditions();
}
