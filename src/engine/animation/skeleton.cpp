/*
 * Connects a skeleton in the scene to the SkeletonPose that does the posing and drawing. The pose
 * is made once there is data, either on creation or by the first call that needs it, and later
 * calls go through Pose(). Each Advance moves the tracks on unless stopped, then applies them and
 * raises `spineApplied`. Starting an animation sets only the track, so the figure changes at the
 * next Apply. Fades are routines that change the alpha of `color` frame by frame, apart from the
 * tracks.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/skeleton_data.h"
#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/canvas.h"

REGISTER_CLASS(Skeleton, Renderer);

namespace {

constexpr float kFramesPerSecond = 30;
/// Ten steps of 0.1 in floats fall just short of 1.
constexpr float kAlphaSlack = 1e-5f;

}  // namespace

void Skeleton::Describe(ClassInfo<Skeleton>& info) {
  info.Field("data", &Skeleton::data)
      .Field("animationName", &Skeleton::animationName)
      .Field("initialSkinName", &Skeleton::initialSkinName)
      .Field("loop", &Skeleton::loop)
      .Field("playOnAwake", &Skeleton::playOnAwake)
      .Field("blendAnims", &Skeleton::blendAnims)
      .Field("timeScale", &Skeleton::timeScale)
      .Operation("SetAnimation", &Skeleton::SetAnimation)
      .Operation("StartFromFrame", &Skeleton::StartFromFrame)
      .Operation("StartFromFrameAndApplyAnim", &Skeleton::StartFromFrameAndApplyAnim)
      .Operation("StopAnimation", &Skeleton::StopAnimation)
      .Operation("ResumeAnimation", &Skeleton::ResumeAnimation)
      .Operation("FadeOutSpine", &Skeleton::FadeOutSpine);
}

void Skeleton::Data::ReadFrom(const Value& value, ReadContext& context) { figure = SkeletonData::Read(value, context); }

void Skeleton::Validate() {
  if (!HasData()) throw ContentError("it needs \"data\"");
  // The name is checked only if it is to play at once; otherwise an unknown one is reported when
  // StartFromFrame is called.
  if (playOnAwake && !animationName.empty() && !Knows(animationName)) {
    throw ContentError(fmt::format("there is no animation \"{}\"", animationName));
  }
  if (!initialSkinName.empty() && !data.figure->skins.contains(initialSkinName)) {
    throw ContentError(fmt::format("there is no skin \"{}\"", initialSkinName));
  }
}

void Skeleton::OnEnable() {
  Renderer::OnEnable();
  if (HasData()) Wake(*this);
}

void Skeleton::Draw(DrawList& list) {
  // Below a canvas it draws nothing here; DrawOnCanvas is the way in for that case, with its own
  // scale and tint.
  if (pose && !object->GetAbove<Canvas>()) pose->Draw(list, object->WorldMatrix(), {});
}

void Skeleton::DrawOnCanvas(DrawList& list, Color tint) {
  if (!pose) return;
  list.SetMaterial(material.Pointer());
  // A pixel of the art is a unit of the canvas.
  pose->Draw(list, glm::scale(object->WorldMatrix(), Vec3(kArtPixelsPerUnit, kArtPixelsPerUnit, 1)), color * tint);
}

Rect Skeleton::LocalBounds() const { return pose ? pose->Bounds() : Rect(); }

void Skeleton::Initialize(bool again) {
  if (!HasData() || (pose && !again)) return;
  // A new pose starts with no tracks and fresh slots, so pointers taken from the old one are no
  // longer valid.
  pose = std::make_unique<SkeletonPose>(data.figure, initialSkinName);
  if (playOnAwake && Knows(animationName)) pose->SetAnimation(0, animationName, loop);
}

SkeletonPose& Skeleton::Pose() {
  Initialize();
  if (!pose) throw std::logic_error("the skeleton has no data");
  return *pose;
}

bool Skeleton::Knows(const std::string& animation) const {
  return HasData() && data.figure->animations.contains(animation);
}

void Skeleton::Advance(float seconds) {
  // While stopped, neither track times nor a blend move on, but the pose is still applied, so
  // changes made to a track by code show.
  if (!stopped) Pose().Advance(seconds * timeScale);
  Apply();
}

void Skeleton::Apply() {
  Pose().Apply();
  spineApplied.Raise();
}

void Skeleton::PlayCustomSpineAnimation(bool fadeIn, float fadeSpeed, float fadeOutAfter, float startFromFrame,
                                        bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue,
                                        const std::string& name, const std::string& skinName, MaskInteraction mask,
                                        float timeScaleValue, bool enableOnPlay, bool blend) {
  // Tests the value left by the previous call, so it must come before `blendAnims` is set below.
  // With the tracks cleared, SetAnimation finds nothing to blend from.
  if (!blendAnims) ClearTracks();
  if (enableOnPlay) object->SetActive(true);
  timeScale = timeScaleValue;
  maskInteraction = mask;
  animationName = name;
  initialSkinName = skinName;
  loop = loopValue;
  playOnAwake = playOnAwakeValue;
  blendAnims = blend;
  // Reads `animationName` and `loop`, so both are set first. It also makes the figure opaque, so
  // the fade-in, which begins at alpha 0, has to come after it.
  StartFromFrame(startFromFrame);
  if (fadeIn) Run(FadeIn(fadeSpeed));
  if (fadeOutAfter > 0) FadeOutSpine(fadeOutAfter, fadeSpeed, disableAfterFadeOut);
  Apply();
}

void Skeleton::StartFromFrame(float frame) {
  color.a = 1;
  if (Knows(animationName)) {
    // The new track begins at 0 and is moved through the returned reference: frame 15 is 0.5
    // seconds.
    SetAnimation(0, animationName, loop).time = frame / kFramesPerSecond;
  } else if (!animationName.empty()) {
    Log::Warning("{}: there is no animation {}", Whereabouts(), animationName);
  }
}

void Skeleton::StartFromFrameAndApplyAnim(float frame) {
  // Without a track to replace there is no blend, so the pose applied below is exactly that of the
  // frame.
  ClearTracks();
  StartFromFrame(frame);
  Apply();
}

void Skeleton::FadeOutSpine(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut) {
  Run(FadeOut(fadeAfter, fadeSpeed, disableAfterFadeOut));
}

Routine Skeleton::FadeIn(float fadeSpeed) {
  color.a = 0;
  // The step is per frame and not per second: a `fadeSpeed` of 0.25 takes four frames. It must be
  // above 0 for the loop to end.
  while (color.a < 1 - kAlphaSlack) {
    co_await NextFrame();
    color.a = Clamp01(color.a + fadeSpeed);
  }
  color.a = 1;
}

Routine Skeleton::FadeOut(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut) {
  co_await Seconds(fadeAfter);
  // Goes down from whatever alpha there is after the wait: from 0.5 at a `fadeSpeed` of 0.25 it
  // takes two frames.
  while (color.a > kAlphaSlack) {
    co_await NextFrame();
    color.a = Clamp01(color.a - fadeSpeed);
  }
  color.a = 0;
  object->SetActive(!disableAfterFadeOut);
}

float Skeleton::AnimationLenght(const std::string& name) const {
  return Knows(name) ? data.figure->animations.at(name).length : 0;
}
