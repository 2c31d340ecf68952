/*
 * Runs moves as coroutines that span several frames. Most read a start value once and let Timed
 * call a lambda with a share that ends at exactly 1, blending from start to target; the stepped
 * ones loop over NextFrame themselves. The lambdas may capture by reference because the locals
 * live in the coroutine's frame until the await is over.
 */
#include "minigames/framework/mechanics/moves.h"

#include "engine/render/renderer.h"

namespace Moves {

Routine To(Ref<SceneObject> object, Vec3 worldPosition, Timing timing) {
  const Vec3 from = object->Position();
  co_await Timed(timing, [&](float t) { object->SetPosition(Lerp(from, worldPosition, t)); });
}

Routine ToLocal(Ref<SceneObject> object, Vec3 localPosition, Timing timing) {
  const Vec3 from = object->LocalPosition();
  co_await Timed(timing, [&](float t) { object->SetLocalPosition(Lerp(from, localPosition, t)); });
}

Routine TurnTo(Ref<SceneObject> object, float worldAngle, Timing timing) {
  const float from = object->Angle();
  // The last call sets the target itself and no blend, so the turn ends on exactly the angle asked
  // for.
  co_await Timed(timing, [&](float t) { object->SetAngle(t < 1 ? LerpAngle(from, worldAngle, t) : worldAngle); });
}

Routine TurnBy(Ref<SceneObject> object, float degrees, Timing timing) {
  const float from = object->LocalAngle();
  // The degrees are added unwrapped, so 450 goes round once and a quarter more.
  co_await Timed(timing, [&](float t) { object->SetLocalAngle(from + degrees * t); });
}

Routine ScaleTo(Ref<SceneObject> object, Vec3 localScale, Timing timing) {
  const Vec3 from = object->LocalScale();
  co_await Timed(timing, [&](float t) { object->SetLocalScale(Lerp(from, localScale, t)); });
}

Routine ChaseScale(Ref<SceneObject> object, Vec3 localScale, float seconds) {
  // Each blend starts from the current scale: with shares of 0.5 and then 0.75, a half and then an
  // eighth of the way is left.
  co_await Timed(Timing::Under(seconds),
                 [&](float t) { object->SetLocalScale(Lerp(object->LocalScale(), localScale, t)); });
}

Routine Tint(Ref<Renderer> renderer, Color color, Timing timing) {
  const Color from = renderer->color;
  co_await Timed(timing, [&](float t) { renderer->color = Lerp(from, color, t); });
}

Routine TurnInSteps(Ref<SceneObject> object, float degrees, float degreesPerSecond) {
  // For 90 degrees at 200 a second and a first frame of 0.1 s, the step is 20: four whole ones,
  // then a last one of 10.
  for (FixedSteps steps(degrees, degreesPerSecond * Clock::Delta()); !steps.Done();) {
    object->Turn(steps.Next());
    co_await NextFrame();
  }
}

Routine CappedGlide(Ref<SceneObject> object, Vec3 worldPosition, float seconds) {
  // Here t is a distance in world units and not a blend share.
  co_await Timed(Timing::Under(seconds),
                 [&](float t) { object->SetPosition(MoveTowards(object->Position(), worldPosition, t)); });
  // The last step covers at most 1 unit, so a target farther off than that is reached only by this
  // line.
  object->SetPosition(worldPosition);
}

Routine Glide(Ref<SceneObject> object, Vec3 worldPosition, float unitsPerSecond) {
  // A world position does not read back exactly, so the way is kept here.
  for (Vec3 at = object->Position(); at != worldPosition;) {
    // MoveTowards stops on the target without passing it, which lets the loop's exact comparison
    // end it.
    at = MoveTowards(at, worldPosition, unitsPerSecond * Clock::Delta());
    object->SetPosition(at);
    co_await NextFrame();
  }
}

}  // namespace Moves
