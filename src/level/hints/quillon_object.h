// Quillon as a figure in a level. A tap makes him stir, and brings the camera back to the middle of the room.
#pragma once

#include "scene/interactables/clickable_object.h"
#include "scene/reactions/reaction_controller.h"

class CustomSpineActions;

class QuillonClickObject : public ClickableObject {
 public:
  void InteractableClicked(Vec3 mousePos) override;
};

class QuillonObject : public Component {
 public:
  static void Describe(ClassInfo<QuillonObject>& info);

  void OnStart() override;
  void QuillonClicked();

 private:
  void CheckReaction(const std::string& reactionId, CompletionType completionType);
  Routine ClickAnimation();

  Ref<CustomSpineActions> quillonAnimation;
};
