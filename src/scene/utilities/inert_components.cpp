// Components that content may carry for its authors' sake, and that do nothing in the game.
#include "engine/assets/describe.h"

namespace {

// Keeps LowerTheMusic available as an operation, so that content which calls it still finds it;
// the empty body leaves the music as it is.
class EndSounds : public Component {
 public:
  static void Describe(ClassInfo<EndSounds>& info) { info.Operation("LowerTheMusic", &EndSounds::LowerTheMusic); }

  void LowerTheMusic() {}
};

// Takes in the two drawing switches that content may set. Nothing reads them, so either value
// gives the same game.
class CustomDebugger : public Component {
 public:
  static void Describe(ClassInfo<CustomDebugger>& info) {
    info.Field("drawDropSpots", &CustomDebugger::drawDropSpots)
        .Field("drawCollectableObjects", &CustomDebugger::drawCollectableObjects);
  }

  bool drawDropSpots = false, drawCollectableObjects = false;
};

// Exists so that content carrying these two texts can be loaded; they are stored and not used.
class DummyComponent : public Component {
 public:
  static void Describe(ClassInfo<DummyComponent>& info) {
    info.Field("dummyEditorField1", &DummyComponent::dummyEditorField1)
        .Field("dummyEditorField2", &DummyComponent::dummyEditorField2);
  }

  std::string dummyEditorField1, dummyEditorField2;
};

// Not interchangeable with DummyComponent: the two share only the field dummyEditorField2, and
// content for one would not fit the other.
class DummyComponentAttribute : public Component {
 public:
  static void Describe(ClassInfo<DummyComponentAttribute>& info) {
    info.Field("dummyEditorField3", &DummyComponentAttribute::dummyEditorField3)
        .Field("textField", &DummyComponentAttribute::textField)
        .Field("dummyEditorField2", &DummyComponentAttribute::dummyEditorField2);
  }

  std::string dummyEditorField3, textField, dummyEditorField2;
};

}  // namespace

// The unnamed namespace hides these classes from other source files, so registration is what makes
// them available to content.
REGISTER_CLASS(EndSounds, Component);
REGISTER_CLASS(CustomDebugger, Component);
REGISTER_CLASS(DummyComponent, Component);
REGISTER_CLASS(DummyComponentAttribute, Component);
