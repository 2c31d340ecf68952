// The once-only offer: a reward for the first video, made after a level to players who have never watched one.
#pragma once

#include "engine/core/component.h"

class SpecialOfferItem;

class SpecialOfferController : public Component {
 public:
  enum class SpecialOfferOrigin { LevelDone = 0, Default = 4 };

  static void Describe(ClassInfo<SpecialOfferController>& info);
  void OnCreate() override { instance = this; }

  /// Whether the offer is due.
  bool ShouldShowSpecialOfferDialogOnLevelDone() const;
  /// The same, and when it is due it is activated, so that it is never due again.
  bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers();
  /// Opens the offer's dialog over the level-done dialog if the offer is due.
  bool TryShowAfterLevel();
  void ActivateNonWatchers();
  void DeactivateNonWatchers();
  void SetUpSpecialOffer() { DeactivateNonWatchers(); }

  static inline Instance<SpecialOfferController> instance;

  Ref<SpecialOfferItem> s_offer_rv_non_watchers;
  SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::Default;
};
