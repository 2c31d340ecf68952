// BookInterfaceController: the main menu as a book, with its pages and tabs.
#pragma once

#include "engine/core/component.h"

class BookInterfaceController : public Component {
 public:
  static inline Instance<BookInterfaceController> instance;

  /// Enlarges the first page as the player enters a level, or puts it back.
  void SetPlaySection(bool scaled);
};
