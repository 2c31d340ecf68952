// Control: the base of the widgets that the player works. It tints all of its object to show its state.
#pragma once

#include "engine/widgets/controls/focus.h"
#include "engine/widgets/controls/pointer_event.h"
#include "engine/widgets/widget.h"

/// A subclass that overrides one of these callbacks calls the base.
class Control : public Widget, public PointerListener, public FocusListener {
 public:
  static void Describe(ClassInfo<Control>& info);

  void OnEnable() override { entry.Join(this); }
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent& /*event*/) override { hovered = true; }
  void OnPointerExit(const PointerEvent& /*event*/) override { hovered = false; }
  void OnPointerDown(const PointerEvent& /*event*/) override { pressed = true; }
  void OnPointerDraggedAway() override { pressed = false; }
  void OnPointerUp(const PointerEvent& /*event*/) override { pressed = false; }
  Color Tint() const override;

  /// Its own `interactable`, and that of every `Group` it is in.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  /// Takes the focus.
  void Select() { Focus::Select(object); }
  /// True if it has a use for an arrow key, which then does not move the focus.
  virtual bool TakeArrow(Vec2 /*direction*/) { return false; }

  bool interactable = true;
  /// Whether the arrow keys can move the focus to it.
  bool navigable = true;
  /// Also shown while it has the focus of the keys.
  Color hoverColor{1, 0.93f, 0.78f, 1};
  Color pressedColor{0.78f, 0.72f, 0.64f, 1};
  Color disabledColor{0.66f, 0.66f, 0.66f, 1};

 private:
  bool hovered = false, pressed = false;
  LiveEntry<Control> entry;
};
