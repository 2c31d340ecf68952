// Constants: the switches, key names and hand-over slots that the whole game shares.
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/static.h"

enum class DialogIDs;
class FollowObjectHolder;
class Picture;
class PurchasableItem;
class RewardableItem;

class Constants {
 public:
  enum class PlatformType { GooglePlay, IOS, Huawei, Steam, Pro, EpicGames };
  enum class LiveOpsWorkdayEventState { CanStart, InProgress, ShouldPickUpReward, Finished, Undetermined };
  /// Seconds left, active, finished.
  using CustomEventStructuresLiveOps = Event<int, bool, bool>;
  /// A player's id and their picture.
  using LiveOpsAvatarTextureReady = Event<const std::string&, const Picture&>;

  /// Made at the first call of an installation, and the same ever after.
  static std::string GetMyID();
  static Moment ReturnCurrentDateTime() { return Clock::UtcNow(); }
  /// The folder of the downloaded cross-promotion icons, with its closing slash.
  static std::string dirPathCrossPromo();

  // Interaction and interface.
  static inline Static<bool> enableItemsLocalization;
  static inline Static<bool> selectItemWhenPickedUp;
  static inline Static<bool> nativeFullscreenShown;
  static inline Static<bool> selectButtonsEnabled;
  static inline Static<bool> playHelpDialogCloseSound{true};
  /// A screen whose height over its width is above this counts as a tablet's.
  static constexpr float aspectForIPads = 0.6f;
  static inline Static<PlatformType> platformType{PlatformType::GooglePlay};
  static inline Static<std::vector<Ref<FollowObjectHolder>>> followObjectHolders;

  // Tutorial, story and difficulty.
  static inline Static<bool> tutorialActive;
  static inline Static<bool> onBoardingActive;
  static inline Static<bool> storyEnabledOnRemote{true};
  static inline Static<bool> storyDialogsEnabled{true};
  static inline Static<bool> easyModeOn;

  // The level order's keys in the preferences and in the remote configuration.
  static constexpr const char* defaultLevelOrderVersion = "DefaultLevelOrder";
  static constexpr const char* defaultLevelBlackList = "DefaultLevelBlackList";
  static constexpr const char* levelOrderFetchedVersion = "LevelOrderFetched";
  static constexpr const char* LevelsOrderRemoteKey = "level_order_ABTEST";
  static constexpr const char* LevelsBlackListRemoteKey = "LevelsBlackListRemoteKey";

  // Economy, offers, notifications and ads.
  static inline Static<int> oneHintPrice{100};
  static inline Static<Ref<PurchasableItem>> purchasableItemStatic;
  static inline Static<Ref<RewardableItem>> rewardableItemStatic;
  static inline Static<bool> show_backup_dialog_only_on_level_done;
  static inline Static<int> freeCoinsNotifLimit{200};
  static inline Static<bool> userIsChurn;
  static inline Static<bool> notificationsEnabled{true};
  static inline Static<bool> testLocalNotifications;
  static inline Static<bool> isDefaultLocation{true};
  static inline Static<bool> testDeviceForAds;
  static inline Static<bool> saveDialogActive;
  static inline Static<int> tempActiveSlot{-1};

  // The reward track.
  static inline Static<bool> battlePassEnabled{true};
  static inline Static<bool> rewardableBattlePassEnabled;
  static inline Static<bool> freeRewardBattlePassEnabled;
  static inline Static<bool> newBattlePassUser{true};
  static inline Static<bool> spinTheWheelFromBattlePass;
  static Static<DialogIDs> purchaseBattlePassOpenedFrom;

  // The live event.
  static constexpr const char* kPlaceholderAvatarUrl = "https://avatar.invalid/player.png";
  static inline Static<bool> liveOpsEnabled{true};
  static inline Static<LiveOpsWorkdayEventState> liveOpsWorkdayEventState{LiveOpsWorkdayEventState::Undetermined};
  static inline Static<int> LiveOpsKeyVariable{1};
  static inline Static<int> LiveOpsScore;
  static inline Static<Moment> LiveOpsEventStartTime;
  static inline Static<Moment> LiveOpsEventEndTime;
  static inline Static<Moment> LiveOpsEventFinalStartTime;
  static inline Static<int> LiveOpsOffsetTime{2};
  static inline Static<bool> foundPlayerinLiveOpsLeaderboard;
  static inline Static<bool> showLiveOpsFinishedDialog;
  static inline Static<std::string> myPlayerName{"Player"};
  static inline Static<std::string> myAvatarUrl{kPlaceholderAvatarUrl};
  static inline Static<CustomEventStructuresLiveOps> liveOpsTimerEvent;
  static inline Static<LiveOpsAvatarTextureReady> liveOpsAvatarTextureReady;
};
