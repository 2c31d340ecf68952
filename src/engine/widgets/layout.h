// Row, Column and Grid: they line up the shown children that have a Box, in hierarchy order.
#pragma once

#include "engine/widgets/widget.h"

/// Children keep their own sizes, and their scale is not counted. They are placed again only when one comes, goes or
/// changes its size, so they may be animated in between.
class Layout : public Arranger {
 public:
  static void Describe(ClassInfo<Layout>& info);

  void Arrange() override;
  /// Places the children now, even if nothing seems to have changed. Needed after a change to the fields below.
  void Rebuild();

  /// Between neighbours, across and down.
  Vec2 spacing{0};
  /// Inside the box, at the sides and at top and bottom.
  Vec2 padding{0};
  /// Where the children stand in a box that is larger than they need.
  Anchor align;
  /// Makes the box as long as the children need, in the direction in which they add up.
  bool fit = false;

 protected:
  /// The children fill a line of `length` before the next begins; lines follow each other along `axis`.
  struct Flow {
    int axis = 0;
    int length = 1;
  };
  virtual Flow Flowing() const = 0;

 private:
  struct Item {
    Ref<Box> box;
    Vec2 size;
    bool operator==(const Item&) const = default;
  };

  std::vector<Item> Items() const;
  void Place(const std::vector<Item>& items);

  std::vector<Item> placed;
  std::optional<Rect> placedIn;
};

class Row : public Layout {
  Flow Flowing() const override { return {0, 1}; }
};

class Column : public Layout {
  Flow Flowing() const override { return {1, 1}; }
};

/// With `columns` it fills row by row and grows downwards; with `rows`, column by column to the right.
class Grid : public Layout {
 public:
  static void Describe(ClassInfo<Grid>& info);
  void Validate() override;

  int columns = 0;
  int rows = 0;

 private:
  Flow Flowing() const override { return rows > 0 ? Flow{0, rows} : Flow{1, std::max(columns, 1)}; }
};
