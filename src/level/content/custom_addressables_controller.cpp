/*
 * Walks through the objects of a level and reports what they refer to, for those who make content.
 * One path gathers sounds from reactions, animations, zoom zones and collectables, and ends in
 * `TagAddressableWithLabel`, which writes a log line for each. The other path takes a single
 * inventory slot and adds a row for its item to the localization table.
 */
#include "level/content/custom_addressables_controller.h"

#include "engine/assets/describe.h"
#include "engine/assets/value.h"
#include "engine/core/scene.h"
#include "scene/interactables/collectable_object.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/inventory/inventory_object.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/reactions/reaction_object.h"
#include "ui/localization/items_localization_controller.h"
#include "ui/sound/scene_sounds.h"

namespace {

using ReactionType = ReactionObject::ReactionType;

void Tag(SoundItem sound, const std::string& level) {
  CustomAddressablesController::TagAddressableWithLabel(EnumName(sound), level);
}

void TagReaction(const ReactionObject::ReactionEvent& event, const std::string& level) {
  // Random sounds of a spine animation count only while their switch is on, so a list left filled
  // behind a closed switch is not reported.
  if (event.reactionType == ReactionType::SpineAnimation && event.playRandomSpineSound) {
    for (const auto& random : event.randomSpineSounds) Tag(random.randomSoundItem, level);
  }
  if (event.reactionType != ReactionType::PlaySound) return;
  // The main sound is reported even when random ones are switched on; those are added to it.
  Tag(event.soundItem, level);
  if (!event.playRandomSounds) return;
  for (const SoundItem sound : event.randomSounds) {
    Log::Info("level: {}   random sound: {}", level, EnumName(sound));
    Tag(sound, level);
  }
}

/// The component's fields as content set them.
Value AuthoredFields(const Component& component) { return Value::Parse(WriteJson(component)); }

void TagOverride(const Component& component, const char* switchField, const char* soundField,
                 const std::string& level) {
  const Value fields = AuthoredFields(component);
  // The sound field holds a value even when the override is off, so the switch has to be read
  // first.
  if (fields.At(switchField).Bool()) Tag(static_cast<SoundItem>(fields.At(soundField).Int()), level);
}

}  // namespace

void CustomAddressablesController::TagAddressableWithLabel(const std::string& sound, const std::string& levelLabel) {
  Log::Info("TagAddressableWithLabel sound: {} levelLabel: {}", sound, levelLabel);
}

// Hidden objects are included because a level may show them later, and their sounds are then
// needed as well. A sound used by several components is logged once for each.
void CustomAddressablesController::TagSoundsForPrefab(const std::string& level, const SceneObject& top) {
  for (const Ref<ReactionObject> reactions : top.GetAllBelow<ReactionObject>(Hidden::Include)) {
    for (const ReactionObject::ReactionEvent& event : reactions->reactionEvents) TagReaction(event, level);
  }
  for (const Ref<AnimationSounds> sounds : top.GetAllBelow<AnimationSounds>(Hidden::Include)) {
    const Value fields = AuthoredFields(*sounds);
    for (const Value& sound : fields.At("animSounds").AsList()) {
      Tag(static_cast<SoundItem>(sound.At("soundItem").Int()), level);
    }
  }
  for (const Ref<ZoomZoneClickObject> zone : top.GetAllBelow<ZoomZoneClickObject>(Hidden::Include)) {
    TagOverride(*zone, "overrideOpenSound", "openSound", level);
    TagOverride(*zone, "overrideCloseSound", "closeSound", level);
  }
  for (const Ref<CollectableObject> item : top.GetAllBelow<CollectableObject>(Hidden::Include)) {
    // Here the switch is `overrideCollectSound` and the sound itself is `overrideSound`, which are
    // easily confused.
    TagOverride(*item, "overrideCollectSound", "overrideSound", level);
  }
}

void CustomAddressablesController::TagSoundsForLevel(const std::string& level) {
  TagSoundsForPrefab(level, Scene::Top());
}

void CustomAddressablesController::GetSelectableNameFromPrefab(const std::string& level, const SceneObject& slot) {
  const Ref<InventoryObjectCollection> item = slot.Get<InventoryObjectCollection>();
  // Both components are required: the collection supplies the name, and the selectable one marks
  // the item as needing a row.
  if (!item || !slot.Get<SelectableInventoryObject>()) return;
  const std::string name = item->GetInteractableName();
  ItemsLocalizationController::instance->AddLocalization(ItemsLocalizationController::GetItemName(level, name), "");
  Log::Info("found selectable asset: {}{}", level, name);
}
