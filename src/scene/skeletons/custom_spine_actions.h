// CustomSpineActions: short ways to play the skeleton on its object, and to show and hide the skeleton's slots.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

class Skeleton;

class CustomSpineActions : public Component {
 public:
  struct ListToEnable {
    static void Describe(ClassInfo<ListToEnable>& info);

    std::vector<std::string> listOfSlots;
  };

  static void Describe(ClassInfo<CustomSpineActions>& info);
  void Validate() override;
  void OnStart() override;
  void OnLateFrame() override { SpineChanged(); }

  /// Looping.
  void PlayAnimation(const std::string& anim) { PlayAnimation(anim, true); }
  void PlayAnimation(const std::string& anim, bool loop);
  void PlayAnimation(const std::string& anim, bool fadeIn, float fadeSpeed, float fadeOutAfter, int startFromFrame,
                     bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue, const std::string& skinName,
                     MaskInteraction maskInteraction, float timeScale);
  void FadeOutAnimation(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut);
  void StopAnimation();
  void ResumeAnimation();

  /// Only a slot of `editParts` can be shown again.
  void EnableSlot(const std::string& name);
  void DisableSlot(const std::string& name);
  void EnableListPart(int index);
  void DisableListPart(int index);
  void EnableAll();
  void EnableAllAndPermanent();

  // A permanent state holds against the animations' own keys.
  void DisablePermanently(const std::string& name);
  void EnablePermanently(const std::string& name);
  void EnableSlotThatWasPermanentlyDisabled(const std::string& name);

  /// Accepted from content; a skeleton's order is its renderer's.
  void SetLayerIndex(int /*index*/) {}

  // Each fills its list with all of the skeleton's slots.
  void PopulateEditParts() { editParts = SlotNames(); }
  void PopulateDisableOnStart() { disableOnStartParts = SlotNames(); }
  void PopulatePermanentlyDisabled();
  void PopulatePermanentlyEnabled();
  void PopulateAll();

 private:
  struct Attachment {
    std::string slot;
    Picture image;
    float alpha;
  };

  Skeleton& Figure() const;
  std::vector<std::string> SlotNames() const;
  void SpineChanged();

  std::vector<std::string> editParts;
  std::vector<std::string> disableOnStartParts;
  std::vector<ListToEnable> listToEnable;
  std::vector<ListToEnable> listToDisable;
  std::vector<std::string> permanentlyDisabled;
  bool hasPermanentlyDisabled = false;
  std::vector<std::string> permanentlyEnabled;
  bool hasPermanentlyEnabled = false;

  /// How the edit parts looked at the start.
  std::vector<Attachment> attachments;
};
