// Fills the reward track's strip with one field for each level, when the strip is first shown.
#pragma once

#include "engine/assets/template.h"
#include "engine/core/component.h"

/// The fields go before the strip's own children. Their template starts hidden.
class DuplicateObject : public Component {
 public:
  static void Describe(ClassInfo<DuplicateObject>& info);
  void OnCreate() override;

  /// The least width that holds the fields and what follows them.
  float NeededWidth() const;

 private:
  Template field;
  /// Room before the first field and after the last.
  Vec2 margins{0};
  int count = 0;
};
