// The widgets as a whole: when they are laid out.
#pragma once

class Widgets {
 public:
  /// Brings every shown canvas, layout and anchor up to date. The engine does so at the end of each step; call it to
  /// read sizes and places right after a change. It costs next to nothing when nothing has changed.
  static void LayOut();
  /// For a change that the next `LayOut` would not notice. Boxes and the tree of objects report their own.
  static void NoteChange();
};
