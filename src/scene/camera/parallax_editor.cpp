/*
 * Ties a slider and a label to the rate of each parallax layer, and measures how far a sprite's
 * corner travels. The panel's lists run in parallel, so one index picks the slider, label, mover
 * and object of a layer. It notes the starting places of camera and layers in OnStart, and
 * ResetPositions puts them back.
 */
#include "scene/camera/parallax_editor.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text.h"
#include "scene/camera/parallax.h"

REGISTER_CLASS(ParallaxEditor, Component);
REGISTER_CLASS(WorldPointTracker, Component);

void ParallaxEditor::Describe(ClassInfo<ParallaxEditor>& info) {
  info.Field("parallaxMove", &ParallaxEditor::parallaxMove)
      .Field("sliders", &ParallaxEditor::sliders)
      .Field("texts", &ParallaxEditor::texts)
      .Field("layers", &ParallaxEditor::layers)
      .Field("cameraTrans", &ParallaxEditor::cameraTrans);
  info.Operation("ChangeValue", &ParallaxEditor::ChangeValue)
      .Operation("ResetPositions", &ParallaxEditor::ResetPositions);
}

void ParallaxEditor::Validate() {
  const size_t count = parallaxMove.size();
  // The other methods use an index of one list in the rest, which needs equal lengths.
  if (sliders.size() != count || texts.size() != count || layers.size() != count) {
    throw ContentError("\"sliders\", \"texts\" and \"layers\" need an entry for each of \"parallaxMove\"");
  }
}

void ParallaxEditor::OnStart() {
  cameraPosition = cameraTrans->Position();
  for (int i = 0; i < std::ssize(parallaxMove); ++i) {
    const float rate = parallaxMove[i]->speedCoefficient;
    ChangeValue(i, rate);
    sliders[i]->SetValue(rate);
    // Added after SetValue, so setting the first value does not call it. The index is captured by
    // value because the loop goes on.
    sliders[i]->onValueChanged.Add(this, [this, i](float value) { ChangeValue(i, value); });
    layerPositions.push_back(layers[i]->Position());
  }
}

void ParallaxEditor::ChangeValue(int layer, float rate) {
  // An index outside the lists throws here, before a rate is changed.
  texts.at(layer)->SetText(fmt::format("{:.2f}", rate));
  parallaxMove.at(layer)->speedCoefficient = rate;
}

void ParallaxEditor::ResetPositions() {
  cameraTrans->SetPosition(cameraPosition);
  for (size_t i = 0; i < layerPositions.size(); ++i) layers[i]->SetPosition(layerPositions[i]);
}

void WorldPointTracker::Describe(ClassInfo<WorldPointTracker>& info) {
  info.Field("sprite", &WorldPointTracker::sprite)
      .Field("corner", &WorldPointTracker::corner)
      .Field("maxMovement", &WorldPointTracker::maxMovement)
      .Field("minMovement", &WorldPointTracker::minMovement);
}

void WorldPointTracker::OnStart() {
  MoveToCorner();
  // Taken once the object is on the corner, so that travel begins at 0.
  startPosition = object->Position();
}

void WorldPointTracker::OnFrame() {
  MoveToCorner();
  const Vec2 travel = object->Position() - startPosition;
  // Each axis is kept by itself: travels of (2, -1) and (-3, 4) leave a maximum of (2, 4) and a
  // minimum of (-3, -1).
  maxMovement = glm::max(maxMovement, travel);
  minMovement = glm::min(minMovement, travel);
}

void WorldPointTracker::MoveToCorner() {
  const Vec2 side(corner == Corner::top_right || corner == Corner::bot_right ? 1 : -1,
                  corner == Corner::top_right || corner == Corner::top_left ? 1 : -1);
  // A sprite of 4 by 2 at scale 1.5 has halves of 3 and 1.5, so its top left corner is at (-3,
  // 1.5) from its middle. This takes the sprite to be centred on its object and not turned.
  const Vec2 half = sprite->LocalBounds().Size() * Vec2(sprite->object->WorldScale()) / 2.0f;
  object->SetPosition(sprite->object->Position() + WithZ(side * half, 0));
}
