// The fixture for widgets: a canvas of 400 x 200 units, one to a pixel, with its origin in the middle of the screen.
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/box.h"
#include "support/drawing_test.h"

class WidgetTest : public DrawingTest {
 protected:
  /// `children` is a list of objects, without its brackets.
  void Show(std::string_view children) {
    canvas = Make(
        fmt::format(R"({{"components": {{"Canvas": {{"referenceSize": [400, 200]}}}}, "children": [{}]}})", children));
    Step();
  }
  template <class T>
  static Ref<T> The(std::string_view name) {
    return Scene::FindEvery(name, Hidden::Include).at(0)->Get<T>();
  }
  /// In canvas units, rounded.
  Rect PlaceOf(std::string_view name) const {
    const Rect rect = The<Box>(name)->RectIn(*canvas);
    return Rect::Between(glm::round(rect.Min()), glm::round(rect.Max()));
  }
  Color Pixel(int x, int y) const { return shot.At(200 + x, 100 - y); }

  void MoveTo(Vec2 point) {
    InputFeed::MoveMouse(point + Screen::Size() / 2.0f);
    Step();
  }
  void SetPressed(bool down) {
    InputFeed::SetButton(MouseButton::Left, down);
    Step();
  }
  void Drag(Vec2 from, Vec2 to, int restingSteps = 30) {
    MoveTo(from);
    SetPressed(true);
    MoveTo(to);
    Step(restingSteps);
    SetPressed(false);
  }
  void Click(Vec2 point) { Drag(point, point, 0); }
  void Hit(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    Step(2);
  }

  Ref<SceneObject> canvas;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}
