// Asks for the birth year without suggesting one: a wheel of years that opens on a blank, turned by two arrows, a drag
// or the mouse wheel.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

class Button;
class Text;

class NeutralAgeScreenController : public Component {
 public:
  static void Describe(ClassInfo<NeutralAgeScreenController>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;

  void ActivateScreen() { object->SetActive(true); }
  void DeactivateScreen() { object->SetActive(false); }

  void DownArrowPressed() { Press(earlier, kEarlier); }
  void DownArrowReleased() { earlier = {.held = false, .finishing = true}; }
  void UpArrowPressed() { Press(later, kLater); }
  void UpArrowReleased() { later = {.held = false, .finishing = true}; }
  void ConfirmBtnClicked();
  /// One quick step, later (1) or earlier (-1), for a drag or the mouse wheel; none while an arrow is held.
  void TurnOneYear(int direction);
  /// From the middle row to the next, in the wheel's units.
  float RowPitch() const;

  /// Gets the age that the player has at least.
  std::function<void(int)> acceptBtnAction;

 private:
  static constexpr int kEarlier = -1, kLater = 1;

  struct Arrow {
    bool held = false;
    /// It was let go, and the step that it began runs on to its end.
    bool finishing = false;
  };
  /// How a row looks at rest.
  struct Slot {
    Vec3 position;
    float scale, alpha;
  };

  int RowCount() const { return static_cast<int>(TransformsArray.size()); }
  void Press(Arrow& arrow, int direction);
  void BeginStep(int direction, float stepTime);
  /// The row that leaves at one end and comes back at the other, unseen.
  SceneObject& WrappingRow(int direction) const;
  void Turn(Arrow& arrow, int direction);
  void Shift(int direction);
  void ShowEntries();
  int YearOf(int entry) const { return startYear + entry - (entry > initialIndex ? 1 : 0); }

  /// From top to bottom; an odd number.
  std::vector<Ref<Text>> TransformsArray;
  Ref<Button> confirmBtn;
  /// For each row of distance from the middle.
  float alphaFactor = 0.5f, scaleFactor = 0.8f;
  float initialLerpTime = 2;
  int startYear = 1900;
  /// The blank comes just before the year in which someone of this age was born.
  int initilAge = 18;

  std::vector<Slot> slots;
  int endYear = 0, yearRange = 0;
  int initialIndex = 0, currentIndex = 0;
  Arrow earlier, later;
  float lerpTime = 0, currentLerpTime = 0;
};
