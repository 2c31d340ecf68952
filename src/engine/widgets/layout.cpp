/*
 * Lines up children by one method for rows, columns and grids, which differ in what Flowing
 * returns. Arrange compares the items and the box with those of the last placing and calls Place
 * only on a difference, while Rebuild calls it regardless. Place measures the lines, resizes the
 * box if `fit` is set, positions each child and notes what it placed.
 */
#include "engine/widgets/layout.h"

#include "engine/assets/describe.h"
#include "engine/widgets/widgets.h"

REGISTER_CLASS(Layout, Arranger);
REGISTER_CLASS(Row, Layout);
REGISTER_CLASS(Column, Layout);
REGISTER_CLASS(Grid, Layout);

void Layout::Describe(ClassInfo<Layout>& info) {
  info.Field("spacing", &Layout::spacing)
      .Field("padding", &Layout::padding)
      .Field("align", &Layout::align)
      .Field("fit", &Layout::fit)
      .Operation("Rebuild", &Layout::Rebuild);
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  for (const Ref<SceneObject> child : object->Children()) {
    const Ref<Box> box = child && child->IsActiveSelf() ? child->Get<Box>() : nullptr;
    if (box) items.push_back({box, box->Size()});
  }
  return items;
}

void Layout::Arrange() {
  const std::vector<Item> items = Items();
  if (items != placed || placedIn != Frame().LocalRect()) Place(items);
}

void Layout::Rebuild() {
  // The first call brings the children's sizes up to date before they are read; the second lets
  // other layouts answer to what Place changed.
  Widgets::LayOut();
  Place(Items());
  Widgets::LayOut();
}

void Layout::Place(const std::vector<Item>& items) {
  // Lines follow each other in `along`, and children within a line in `across`. A Row has lines of
  // one child each.
  const auto [along, length] = Flowing();
  const int across = 1 - along;
  const int count = static_cast<int>(items.size());

  // A line is as thick as its thickest child, and all places in a line are equally wide.
  std::vector<float> thickness((count + length - 1) / length);
  float width = 0;
  for (int i = 0; i < count; ++i) {
    thickness[i / length] = std::max(thickness[i / length], items[i].size[along]);
    width = std::max(width, items[i].size[across]);
  }
  Vec2 needed(0);
  for (const float line : thickness) needed[along] += line + spacing[along];
  if (count > 0) needed[along] -= spacing[along];
  // Counts a full line even if there are fewer children: 3 places of 100 with gaps of 10 need 320.
  needed[across] = length * (width + spacing[across]) - spacing[across];

  if (fit) {
    Vec2 size = Frame().Size();
    size[along] = needed[along] + 2 * padding[along];
    Frame().SetSize(size);
  }

  // From here on y runs down from the top left corner, as the children do.
  const Rect rect = Frame().LocalRect();
  const Vec2 share(align.Centre().x, 1 - align.Centre().y);
  // The room left over is split by `align`. A box 300 wide with padding 10 and a need of 200 has
  // 80 left, so centred children start at 50.
  const Vec2 start = padding + (rect.Size() - 2.0f * padding - needed) * share;
  Vec2 corner = start;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % length == 0) corner[along] += thickness[i / length - 1] + spacing[along];
    corner[across] = start[across] + (i % length) * (width + spacing[across]);
    Vec2 cell(width);
    cell[along] = thickness[i / length];
    const auto& [box, size] = items[i];
    const Vec2 topLeft = corner + (cell - size) * share;
    const Vec2 bottomLeft(rect.x + topLeft.x, rect.Max().y - topLeft.y - size.y);
    // Comes first, so that the position set below has the last word.
    box->FollowAnchor();
    box->object->SetLocalPosition({bottomLeft + size * box->Pivot(), box->object->LocalPosition().z});
  }
  placed = items;
  // The box as it is after `fit`, so its own resizing does not call for another placing.
  placedIn = rect;
}

void Grid::Describe(ClassInfo<Grid>& info) { info.Field("columns", &Grid::columns).Field("rows", &Grid::rows); }

void Grid::Validate() {
  Layout::Validate();
  // Refuses both as well as neither; zero or less counts as not given.
  if ((columns > 0) == (rows > 0)) throw ContentError("give either \"columns\" or \"rows\"");
}
