#include "engine/widgets/widgets.h"

#include <utility>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace {

/// Layouts that size each other settle in a few rounds; a ring of them must not hang the game.
constexpr int kMostRounds = 8;

Static<bool> changed;
Static<bool> layingOut;
Static<uint64_t> seenTree;

void ArrangeAll() {
  for (const auto& [serial, box] : LiveEntry<Box>::All()) box->FollowAnchor();
  // Children are mostly younger than their parents, which need their sizes.
  const auto& arrangers = LiveEntry<Arranger>::All();
  for (auto place = arrangers.rbegin(); place != arrangers.rend(); ++place) {
    Faults::Guard(place->second.Pointer(), [&widget = *place->second] { widget.Arrange(); });
  }
}

}  // namespace

void Widgets::LayOut() {
  if (layingOut) return;
  layingOut = true;
  for (const auto& [serial, canvas] : LiveEntry<Canvas>::All()) canvas->FitToCamera();
  if (std::exchange(*seenTree, SceneObject::TreeVersion()) != SceneObject::TreeVersion()) changed = true;
  for (int round = 0; round < kMostRounds && std::exchange(*changed, false); ++round) ArrangeAll();
  layingOut = false;
}

void Widgets::NoteChange() { changed = true; }
