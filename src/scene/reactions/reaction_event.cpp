// How content writes a `ReactionObject::ReactionEvent`.
#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "scene/reactions/reaction_object.h"

namespace {

using ReactionType = ReactionObject::ReactionType;

/// A record with no "reactionType" is of the kind of the first of these keys that it has.
constexpr std::pair<std::string_view, ReactionType> kTellingKeys[] = {
    {"multiEvent", ReactionType::Event},
    {"parameterName", ReactionType::Animation},
    {"soundItem", ReactionType::PlaySound},
    {"randomSounds", ReactionType::PlaySound},
    {"animationName", ReactionType::SpineAnimation},
    {"randomAnimationNames", ReactionType::SpineAnimation},
    {"functionName", ReactionType::SendMessage},
    {"blockClickFor", ReactionType::BlockClick},
    {"closeAllZoomZones", ReactionType::CloseZoomZone},
    {"disableZoomZone", ReactionType::CloseZoomZone},
    {"cameraPosition", ReactionType::MoveCamera},
    {"vibrationType", ReactionType::Vibrate},
};

}  // namespace

// Each entry is matched by position with a name in `randomAnimationNames`, and `randomDelay` is
// counted from the start of that animation, not from the firing of the id.
void ReactionObject::ReactionEvent::RandomSpineSound::Describe(ClassInfo<RandomSpineSound>& info) {
  info.Field("randomSoundItem", &RandomSpineSound::randomSoundItem)
      .Field("randomDelay", &RandomSpineSound::randomDelay);
}

void ReactionObject::ReactionEvent::Describe(ClassInfo<ReactionEvent>& info) {
  using Self = ReactionEvent;
  // The strings are the keys that content uses, so they have to stay as they are spelled,
  // `toogleSelf` and `blockZoomZoneForAnimLenght` included, even if a member is renamed.
  info.Field("reactionId", &Self::reactionId)
      .Field("reactionType", &Self::reactionType)
      .Field("delay", &Self::delay)
      .Field("completionType", &Self::completionType)
      .Field("isLevelDependant", &Self::isLevelDependant)
      .Field("levelName", &Self::levelName);
  // `blockClickFor` serves two kinds. By itself it implies BlockClick, so a record for
  // BlockCloseZoomZone has to name its `reactionType`.
  info.Field("toogleSelf", &Self::toogleSelf)
      .Field("objectToToggle", &Self::objectToToggle)
      .Field("parameterType", &Self::parameterType)
      .Field("parameterName", &Self::parameterName)
      .Field("parameterValue", &Self::parameterValue)
      .Field("multiEvent", &Self::multiEvent)
      .Field("scriptName", &Self::scriptName)
      .Field("functionName", &Self::functionName)
      .Field("blockClickFor", &Self::blockClickFor)
      .Field("closeAllZoomZones", &Self::closeAllZoomZones)
      .Field("disableZoomZone", &Self::disableZoomZone)
      .Field("cameraPosition", &Self::cameraPosition)
      .Field("zoomInCamera", &Self::zoomInCamera)
      .Field("vibrationType", &Self::vibrationType);
  // All but the last two of these members come from the base, ReactionSound. As `soundItem`
  // implies PlaySound, a StopSound record that has this key must state its type.
  info.Field("soundItem", &Self::soundItem)
      .Field("soundVolume", &Self::soundVolume)
      .Field("loopSound", &Self::loopSound)
      .Field("startSoundFromFrame", &Self::startSoundFromFrame)
      .Field("disableSoundAfter", &Self::disableSoundAfter)
      .Field("fadeInSound", &Self::fadeInSound)
      .Field("fadeOutSound", &Self::fadeOutSound)
      .Field("fadeInSoundLength", &Self::fadeInSoundLength)
      .Field("fadeOutSoundAfter", &Self::fadeOutSoundAfter)
      .Field("fadeOutSoundLength", &Self::fadeOutSoundLength)
      .Field("stopOtherSounds", &Self::stopOtherSounds)
      .Field("playRandomSounds", &Self::playRandomSounds)
      .Field("randomSounds", &Self::randomSounds);
  info.Field("spineAnimationOnThisObject", &Self::spineAnimationOnThisObject)
      .Field("objectWithSpineAnimation", &Self::objectWithSpineAnimation)
      .Field("animationName", &Self::animationName)
      .Field("skinName", &Self::skinName)
      .Field("loop", &Self::loop)
      .Field("playOnAwake", &Self::playOnAwake)
      .Field("blend", &Self::blend)
      .Field("enableObjectIfDisabled", &Self::enableObjectIfDisabled)
      .Field("playRandomAnimations", &Self::playRandomAnimations)
      .Field("randomAnimationNames", &Self::randomAnimationNames)
      .Field("playRandomSpineSound", &Self::playRandomSpineSound)
      .Field("randomSpineSounds", &Self::randomSpineSounds)
      .Field("fadeIn", &Self::fadeIn)
      .Field("fadeOutAfter", &Self::fadeOutAfter)
      .Field("fadeSpeed", &Self::fadeSpeed)
      .Field("disableAfterFadeOut", &Self::disableAfterFadeOut)
      .Field("startFromFrame", &Self::startFromFrame)
      .Field("timeScale", &Self::timeScale)
      .Field("maskInteraction", &Self::maskInteraction)
      .Field("overrideOtherAnims", &Self::overrideOtherAnims)
      .Field("blockZoomZoneForAnimLenght", &Self::blockZoomZoneForAnimLenght);
}

// Works in two passes: first the keys that are present set the type and the switches, then the
// fields are read over them. A key with an explicit null counts as absent.
void ReactionObject::ReactionEvent::ReadFrom(const Value& value, ReadContext& context) {
  // What a key implies is set first, so that content can still say otherwise.
  const auto has = [&](std::string_view key) { return value.Find(key) && !value.Find(key)->IsNull(); };
  // The order of the table decides between several telling keys: a record with both "soundItem"
  // and "cameraPosition" becomes PlaySound, as that entry comes first. Presence counts, not the
  // value, so "closeAllZoomZones" set to false still makes a CloseZoomZone.
  const auto telling = std::ranges::find_if(kTellingKeys, [&](const auto& entry) { return has(entry.first); });
  // With no telling key the type keeps its default, Toggle, so a record of just an id and
  // "objectToToggle" toggles that object.
  if (telling != std::end(kTellingKeys)) reactionType = telling->second;
  // Naming a level is enough to bind the action to it; without the name it answers in every level.
  isLevelDependant = has("levelName");
  // With no other object named, the action falls back on the object that carries it. The skeleton
  // below follows the same rule.
  toogleSelf = !has("objectToToggle");
  spineAnimationOnThisObject = !has("objectWithSpineAnimation");
  // A list of choices turns random play on by itself, and it then takes precedence over a single
  // "soundItem" or "animationName" in the same record.
  playRandomSounds = has("randomSounds");
  playRandomAnimations = has("randomAnimationNames");
  playRandomSpineSound = has("randomSpineSounds");
  // Has to come last: a record with "randomSounds" and "playRandomSounds" set to false ends up
  // with false only because the fields are read after the guesses above.
  ReadFields(FieldsOf(*this), value, context, "ReactionEvent");
}
