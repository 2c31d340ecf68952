/*
 * Shows the leaderboard's rows, the moving copy of the player's row that climbs to a new place,
 * and the gaps that open and close between rows. Both kinds of row share the labels, medals,
 * colours and avatar of LeaderboardRow; avatars arrive through an event and are matched by id. For
 * a climb, SetField sets the start and the goal, OnFrame moves the row while `animate` is set, and
 * `finishedAnimation` is raised at the goal. The gaps change height frame by frame according to
 * their state.
 */
#include "economy/liveops/dialogs/leaderboard_rows.h"

#include <numbers>

#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/wallet/amounts.h"
#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"

REGISTER_CLASS(LeaderboardRow, Component);
REGISTER_CLASS(PlayerFieldLeaderBoard, LeaderboardRow);
REGISTER_CLASS(DummyPlayerLeaderBoard, LeaderboardRow);
REGISTER_CLASS(LeaderboardEmptyField, Component);

namespace {

constexpr int kMedals = 3;
/// A longer climb would start out of sight.
constexpr int kMostRowsClimbed = 3;
constexpr float kClimbSpeedPerRow = 300;
constexpr float kFirstRowMiddle = 88;
constexpr float kClimbSwell = 0.3f;

// Larger gains count up in larger steps: a gain of 9 gives a limit of 2, 10 and 49 give 4, and 50
// gives 6.
int PointStepLimit(int64_t pointsToGain) {
  if (pointsToGain < 10) return 2;
  return pointsToGain < 50 ? 4 : 6;
}

}  // namespace

void LeaderboardRow::Describe(ClassInfo<LeaderboardRow>& info) {
  info.Field("rankText", &LeaderboardRow::rankText)
      .Field("nameText", &LeaderboardRow::nameText)
      .Field("alternativeName", &LeaderboardRow::alternativeName)
      .Field("balansText", &LeaderboardRow::balansText)
      .Field("playerAvatar", &LeaderboardRow::playerAvatar)
      .Field("medalsObjs", &LeaderboardRow::medalsObjs)
      .Field("mark", &LeaderboardRow::mark)
      .Field("meColor", &LeaderboardRow::meColor)
      .Field("othersColor", &LeaderboardRow::othersColor);
}

void LeaderboardRow::Validate() {
  // Names are written by strangers.
  nameText->markup = alternativeName->markup = false;
}

void LeaderboardRow::SetPlayerNameText(const std::string& name) {
  nameText->text = alternativeName->text = name;
  // The test result is the index of the label to show: false, or 0, picks the alternative label
  // and true, or 1, the usual one. The order in the list therefore matters.
  ShowOnly({alternativeName->object, nameText->object}, nameText->HasCharacters(name));
}

// Takes the rank from 0 and shows it from 1. It is also kept for RewardInfoButtonClicked, which
// asks for the reward of that rank.
void LeaderboardRow::SetRankText(int rank) {
  currentRank = rank;
  SetUpMedals(rank);
  rankText->text = std::to_string(rank + 1);
}

// Ranks 0, 1 and 2 each select their own index; all later ranks share index 3.
void LeaderboardRow::SetUpMedals(int rank) { ShowOnly(medalsObjs, std::min(rank, kMedals)); }

void LeaderboardRow::SetPlayerBalansText(const std::string& points) { balansText->text = points + " pts"; }

void LeaderboardRow::MarkField(bool state) {
  mark->SetActive(state);
  // Unmarking restores the colour but not the name, so a row that goes to someone else needs
  // SetPlayerNameText again.
  if (state) SetPlayerNameText(Prefs::GetString("playerName", "Me"));
  for (const Ref<Text> label : {balansText, nameText, alternativeName, rankText})
    label->color = state ? meColor : othersColor;
}

void LeaderboardRow::FollowAvatar(const std::string& url, const std::string& id) {
  // An empty `playfabID` marks a row that has followed nobody yet. Once an id is stored, further
  // calls do not subscribe again.
  if (playfabID.empty()) Constants::liveOpsAvatarTextureReady.Add(this, &LeaderboardRow::IconLoadedEventListener);
  const std::string address = url.empty() ? kNoAvatar : url;
  // The same person with the same address keeps the picture on show. Default avatars are drawn at
  // random, so without this test they would change with each refresh.
  const bool isAnother = id != playfabID || !EqualIgnoringCase(address, avatarUrl);
  playfabID = id;
  avatarUrl = address;
  // Comes after the id is stored, because the listener drops pictures whose id is not the row's
  // own.
  if (isAnother) IconLoadedEventListener(id, LiveOpsController::instance->GetTextureFromID(id));
}

// The event reaches every subscribed row, so each one picks out its own id. An empty picture means
// that none is ready, and a default takes its place.
void LeaderboardRow::IconLoadedEventListener(const std::string& id, const Picture& texture) {
  if (!EqualIgnoringCase(id, playfabID)) return;
  playerAvatar->image = texture ? texture : LiveOpsController::instance->GetDefaultAvatar();
}

void PlayerFieldLeaderBoard::Describe(ClassInfo<PlayerFieldLeaderBoard>& info) {
  info.Field("liveOpsLeaderBoardDialog", &PlayerFieldLeaderBoard::liveOpsLeaderBoardDialog)
      .Field("bubblePosition", &PlayerFieldLeaderBoard::bubblePosition);
  info.Operation("RewardInfoButtonClicked", &PlayerFieldLeaderBoard::RewardInfoButtonClicked);
}

void PlayerFieldLeaderBoard::SetPlayerIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer,
                                           bool lastOne) {
  // First, for two reasons: it puts kNoAvatar into `avatarUrl` when the address is empty, and it
  // makes the row listen before TryDownloadIcon, which can announce a stored picture at once.
  FollowAvatar(arg, id);
  // Asked even when the picture is ready: the last row's request starts the downloads of all the others.
  LiveOpsController::instance->TryDownloadIcon(avatarUrl, id, isBot, isPlayer, lastOne);
}

void PlayerFieldLeaderBoard::RewardInfoButtonClicked() {
  if (currentRank < 0 || !liveOpsLeaderBoardDialog) return;
  liveOpsLeaderBoardDialog->ShowRewardInfo(currentRank, bubblePosition->Position());
}

void DummyPlayerLeaderBoard::SetField(int startLeaderboardIndex, int endLeaderboardIndex, int startPoints,
                                      int endPoints) {
  MarkField(true);
  SetRankText(startLeaderboardIndex);
  balansText->text = std::to_string(startPoints);
  shownPoints = startPoints;
  endPointsValue = endPoints;
  // Widened before subtracting, so that far-apart scores do not overflow an int.
  randomTopLimit = PointStepLimit(int64_t{endPoints} - startPoints);

  // From index 9 to 2 would be 7 rows, but the climb starts 3 rows below the goal. At least one
  // row is climbed, which also keeps the distance that OnFrame divides by from becoming 0 through
  // an unchanged rank.
  const auto rows = static_cast<float>(Clamp(startLeaderboardIndex - endLeaderboardIndex, 1, kMostRowsClimbed));
  endLeaderboardIndexValue = endLeaderboardIndex;
  distanceTotal = kLeaderboardRowHeight * rows;
  // The speed grows with the distance, so a climb over one row and one over three take equally
  // long.
  verticalSpeed = kClimbSpeedPerRow * rows;
  distanceTraveled = 0;
  animate = false;
  // Needs the goal's index and the distance set above, since Place works out the position from
  // them.
  Place(distanceTotal, 0);
}

void DummyPlayerLeaderBoard::OnFrame() {
  if (!animate) return;
  distanceTraveled += verticalSpeed * Clock::Delta();
  // Turns false in the frame that passes the goal. That same frame shows the exact points, place
  // and rank, so no overshoot is ever drawn.
  animate = distanceTraveled <= distanceTotal;
  // Counts up by a random step each frame and stops at the goal: 98 plus a step of 3 with a goal
  // of 100 shows 100. If the climb ends before the count does, the rest is added at once.
  shownPoints =
      animate ? std::min(SaturatedSum(shownPoints, Rng().Range(1, randomTopLimit)), endPointsValue) : endPointsValue;
  SetPlayerBalansText(std::to_string(shownPoints));
  if (animate) {
    // The sine is 0 at both ends and 1 halfway, so the row grows to 1.3 times its size in
    // mid-climb and is back to normal on arrival.
    return Place(distanceTotal - distanceTraveled,
                 std::sin(std::numbers::pi_v<float> * distanceTraveled / distanceTotal));
  }
  Place(0, 0);
  SetRankText(endLeaderboardIndexValue);
  // Raised last, so listeners find the row at its goal with its final rank, and may start another
  // climb from there.
  finishedAnimation.Raise();
}

void DummyPlayerLeaderBoard::Place(float distanceToGo, float swell) const {
  Box& box = Box::Of(*object);
  // Rows lie downwards from the top, so a higher index means a lower y: index 2 lies two row
  // heights and 88 below the top. What is still to go is subtracted, which puts the row below its
  // goal.
  const float goal = -kLeaderboardRowHeight * static_cast<float>(endLeaderboardIndexValue) - kFirstRowMiddle;
  box.SetAnchoredPosition({box.AnchoredPosition().x, goal - distanceToGo});
  const Vec3 scale(Vec2(1 + kClimbSwell * swell), 1);
  object->SetLocalScale(scale);
  balansText->object->SetLocalScale(scale);
}

void LeaderboardEmptyField::Describe(ClassInfo<LeaderboardEmptyField>& info) {
  info.Field("targetHeight", &LeaderboardEmptyField::targetHeight).Field("speed", &LeaderboardEmptyField::speed);
}

// The last step is cut to fit: at height 95 of 100, a step of 8 goes to the full size, and at
// height 5 a shrinking step of 8 closes the gap. In other states nothing moves.
void LeaderboardEmptyField::OnFrame() {
  const float step = speed * Clock::Delta();
  if (emptyFieldState == State::expanding) {
    size + step >= targetHeight ? SetFullSize() : Resize(size + step, State::expanding);
  } else if (emptyFieldState == State::shrinking) {
    size - step <= 0 ? DisableEmpty() : Resize(size - step, State::shrinking);
  }
}

// Changes height and state together, so the next frame goes on from both. The extra width is left
// as it is.
void LeaderboardEmptyField::Resize(float height, State state) {
  size = height;
  emptyFieldState = state;
  Box& box = Box::Of(*object);
  box.SetExtraSize({box.ExtraSize().x, height});
}
