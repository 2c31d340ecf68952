// The reward track as a dialog shows it: a strip with one field for each level, and a marker at the latest one.
#pragma once

#include "engine/core/component.h"

class Animator;
class BattlePassField;
class BattlePassRewards;
class ScrollView;

class BattlePassTrack : public Component {
 public:
  static void Describe(ClassInfo<BattlePassTrack>& info);
  void OnStart() override;
  /// A field lives only while its dialog is open.
  void OnEnable() override;
  void OnDisable() override;

  void RefreshDialog() { RefreshButtonStates(); }
  void RefreshButtonStates();
  void SetUpFields();
  /// Hides the fields that are far off the screen.
  void SetUpFieldsState();
  void OnSliderValueChanged() { SetUpFieldsState(); }
  Vec2 GetSnapToPositionToBringChildIntoView(Ref<SceneObject> child) const;
  /// Lengthens the strip by what this shape of screen needs.
  void SetSizeDelta();

 protected:
  std::vector<Ref<BattlePassField>> Fields() const;
  /// The nearest one, for an index beyond either end.
  Ref<BattlePassField> FieldAt(int index) const;
  /// Where the marker stands for that field, in its parent's space, which scrolls with the strip.
  Vec3 MarkerPlace(int index) const;
  void PlaceMarker(int index) const;
  static void RequestVideo();

  Ref<Animator> newLevelCompletedAnimator;

 private:
  /// Every child but the last is a field.
  Ref<SceneObject> fieldsHolder;
  Ref<BattlePassRewards> rewards;
  Ref<ScrollView> scrollRect;
  bool sized = false;
};

/// The track on its own, to look at and claim from at any time.
class BattlepassCurrentStateDialog : public BattlePassTrack {
 public:
  void OnEnable() override;
  static bool IsAllLEvelFinished(int lastLevel);
};

/// Keeps the way to the track, its first child, from players who do not have the track.
class ShownWithRewardTrack : public Component {
 public:
  void OnFrame() override;
};
