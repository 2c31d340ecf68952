/*
 * Gives a button its side effects on a click and its behaviour under focus. A click goes through
 * ButtonClicked, which logs, announces the shop, vibrates, plays a sound and then raises the
 * events that close and open dialogs. Focus comes through OnSelect, which scrolls the button into
 * view and shows its marks; hovering leads there too, by way of Focus. The flags selected and
 * wasSelectedOnHover carry what happened from one callback to the next.
 */
#include "ui/dialogs/bus/button_action.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/utilities/extension_methods.h"
#include "services/analytics/event_logging_controller.h"
#include "ui/dialogs/bus/gliding_scroll.h"
#include "ui/dialogs/levels/choose_level_button.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_controller.h"

namespace {

using ButtonType = ButtonAction::ButtonType;

// A draw of 32 gives the first sound, 33 the second and 66 the third, so each comes up about a
// third of the time.
SoundItem DrawEnterSound(Random& random) {
  const int percent = random.Range(0, 100);
  if (percent < 33) return SoundItem::Click_Enter;
  return percent < 66 ? SoundItem::Click_Enter_2 : SoundItem::Click_Enter_3;
}

std::optional<SoundItem> SoundOf(ButtonType type, Random& random) {
  switch (type) {
    case ButtonType::Regular:
      return SoundItem::ButtonRegular;
    case ButtonType::Positive:
      return SoundItem::ButtonPositive;
    case ButtonType::Negative:
      return SoundItem::Negative_Gameplay;
    case ButtonType::Locked:
      return SoundItem::ButtonLocked;
    case ButtonType::Arrow:
      return SoundItem::ButtonArrow;
    case ButtonType::NoSound:
      return std::nullopt;
    case ButtonType::Click_Enter:
      return DrawEnterSound(random);
    // A type two places after ButtonType::Click_Exit plays the sound two places after
    // SoundItem::Click_Exit, so a value put into one enum must go into the other at the same
    // place.
    default:
      // The rest have sounds of their own names, in the same order.
      return static_cast<SoundItem>(static_cast<int>(SoundItem::Click_Exit) + static_cast<int>(type) -
                                    static_cast<int>(ButtonType::Click_Exit));
  }
}

/// Which way the button lies from the middle of the view; nothing while it is wholly inside.
std::optional<Vec2> OutOfView(SceneObject& button, SceneObject& view) {
  const Rect window = Box::Of(view).WorldRect(), own = Box::Of(button).WorldRect();
  // Two opposite corners settle it for upright rectangles; a button that is partly cut off counts
  // as outside.
  if (window.Contains(own.Min()) && window.Contains(own.Max())) return std::nullopt;
  return own.Centre() - window.Centre();
}

}  // namespace

REGISTER_CLASS(ButtonAction, Component);

void ButtonAction::Describe(ClassInfo<ButtonAction>& info) {
  info.Field("openDialogs", &ButtonAction::openDialogs)
      .Field("closeDialogs", &ButtonAction::closeDialogs)
      .Field("opensShop", &ButtonAction::opensShop)
      .Field("shopOpenedFrom", &ButtonAction::shopOpenedFrom)
      .Field("buttonType", &ButtonAction::buttonType)
      .Field("vibrate", &ButtonAction::vibrate)
      .Field("logEvent", &ButtonAction::logEvent)
      .Field("eventToLog", &ButtonAction::eventToLog)
      .Field("cardButton", &ButtonAction::cardButton)
      .Field("levelButton", &ButtonAction::levelButton)
      .Field("languageButton", &ButtonAction::languageButton)
      .Field("scrollControlShop", &ButtonAction::scrollControlShop)
      .Field("scrollControlLevels", &ButtonAction::scrollControlLevels)
      .Field("scrollControlLanguages", &ButtonAction::scrollControlLanguages)
      .Field("selectOnHover", &ButtonAction::selectOnHover);
  info.Operation("ButtonClicked", &ButtonAction::ButtonClicked)
      .Operation("PlayButtonSound", &ButtonAction::PlayButtonSound);
}

void ButtonAction::Validate() {
  // OnEnable uses the button without a check and relies on this.
  if (!Get<Button>()) throw ContentError("ButtonAction needs a Button");
}

void ButtonAction::OnEnable() { Get<Button>()->onClick.Add(this, &ButtonAction::ButtonClicked); }

void ButtonAction::OnDisable() {
  // The button may already be gone when its object is being taken down.
  if (const auto button = Get<Button>()) button->onClick.Remove(this);
}

void ButtonAction::ButtonClicked() {
  if (logEvent) EventLoggingController::instance->LogujFirebase(eventToLog);
  if (opensShop) {
    Log::Info("this button opens shop");
    // The shop hears where it was opened from before any dialog is told to show.
    UIManager::instance->ShopIsOpening(shopOpenedFrom);
  }
  if (vibrate) VibrationController::PopVibration();
  PlayButtonSound();
  for (const DialogIDs id : closeDialogs) {
    Log::Info("AAAAA {}", EnumName(id));
    // Closing goes before opening, so a dialog named in both lists is closed and then shown again.
    UIManager::closeDialog.Raise(id);
  }
  for (const DialogIDs id : openDialogs) UIManager::showDialog.Raise(id);
}

void ButtonAction::PlayButtonSound() {
  if (!SoundManager::instance) return Log::Error("SoundManager missing");
  if (const auto sound = SoundOf(buttonType, Rng())) SoundManager::instance->PlaySound(*sound);
}

void ButtonAction::OnSelect() {
  // Noted even while focus marks are switched off, because CheckVisibilityAgain depends on it.
  selected = true;
  if (!Constants::selectButtonsEnabled) return;
  // Focus alone chooses a level; no press is needed.
  if (levelButton) Get<ChooseLevelButton>()->ClickedOnLevel();
  ScrollIntoView();
  Log::Info("OnSelect: {}", object->name);
  ShowFocusMarks(true);
  // Cleared after ScrollIntoView has read it, so that a later selection by keys or a gamepad
  // scrolls again.
  wasSelectedOnHover = false;
}

void ButtonAction::OnDeselect() {
  selected = false;
  if (!Constants::selectButtonsEnabled) return;
  Log::Info("OnDeselect: {}", object->name);
  ShowFocusMarks(false);
}

void ButtonAction::OnPointerEnter(const PointerEvent& /*event*/) {
  if (!selectOnHover) return;
  // While something is held, passing over a button clears the focus in place of moving it.
  if (InputManager::instance && InputManager::instance->isHoldingSomething()) return Focus::Select(nullptr);
  // Set before the focus moves, so that OnSelect can tell a hover from other ways of selecting.
  wasSelectedOnHover = true;
  Focus::Select(object);
}

// Repeated calls come to rest by themselves: once the button is wholly in view, ScrollIntoView
// asks for no further move.
void ButtonAction::CheckVisibilityAgain() {
  if (!selected) return;
  if (levelButton) Log::Info("x position{}", object->Position().x);
  ScrollIntoView();
}

// The first kind that has both its flag and its scroll decides; a button with none of them stays
// where it is.
void ButtonAction::ScrollIntoView() {
  if (cardButton && scrollControlShop) {
    const auto way = OutOfView(*object, *scrollControlShop->object);
    // True means that the button lies to the right: a centre at x 12 in a view centred on 0 gives
    // 12.
    if (way) scrollControlShop->MoveWhenCardNotVisible(way->x > 0, this);
  } else if (levelButton && scrollControlLevels) {
    const auto way = OutOfView(*object, *scrollControlLevels->object);
    // Levels scroll sideways like cards, while languages go by height, with true for a button
    // whose centre is lower than the view's.
    if (way) scrollControlLevels->MoveWhenCardNotVisible(way->x > 0, this);
  } else if (languageButton && scrollControlLanguages && !wasSelectedOnHover) {
    const auto way = OutOfView(*object, *scrollControlLanguages->object);
    if (way) scrollControlLanguages->MoveWhenCardNotVisible(way->y < 0, this);
  }
}

void ButtonAction::ShowFocusMarks(bool shown) {
  const auto marks = ExtensionMethods::FindChildren(object, "selectedButton", true);
  // A button without marks is reported when it gains focus and passed over quietly when it loses
  // it.
  if (marks.empty() && shown) Log::Info("zero child");
  for (const Ref<SceneObject> mark : marks) mark->SetActive(shown);
}
