// Fills the reward track's strip with one field for each level while its dialog is open.
#pragma once

#include "engine/assets/template.h"
#include "engine/core/component.h"

/// The fields go before the strip's own children. Their template starts hidden.
class DuplicateObject : public Component {
 public:
  static void Describe(ClassInfo<DuplicateObject>& info);
  void OnCreate() override;

  /// Makes the fields, unless they are there.
  void Fill();
  /// The fields go, as a closed dialog has no need of them: 155 fields are some 20,000 components.
  void Empty();

  /// The least width that holds the fields and what follows them.
  float NeededWidth() const;

 private:
  Template field;
  /// Room before the first field and after the last.
  Vec2 margins{0};
  int count = 0;
  bool measured = false;
  std::vector<Ref<SceneObject>> fields;
};
