// QuillonHelpController: Quillon, the helper, pays for the first hint of every level. This remembers where he has.
#pragma once

#include "engine/core/component.h"

class QuillonHelpController : public Component {
 public:
  static inline Instance<QuillonHelpController> instance;

  void OnCreate() override;

  // Both are about the level that was started last.
  bool IsHelpAvailable() const;
  void HelpUsedOnLevel();
};
