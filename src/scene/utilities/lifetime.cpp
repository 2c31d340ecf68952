/*
 * Registers the three components and delays the quit by half a second after QuitScene starts. The
 * other two do their work in the header, and only AutoDestroyGameObject has a field to describe.
 */
#include "scene/utilities/lifetime.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"

namespace {

constexpr float kQuitSeconds = 0.5f;

}  // namespace

REGISTER_CLASS(AutoDestroyGameObject, Component);
REGISTER_CLASS(DisableOnDisable, Component);
REGISTER_CLASS(QuitScene, Component);

void AutoDestroyGameObject::Describe(ClassInfo<AutoDestroyGameObject>& info) {
  info.Field("destroyAfterSeconds", &AutoDestroyGameObject::destroyAfterSeconds);
}

void QuitScene::OnStart() { CallAfter("Quit", kQuitSeconds, Scene::Quit); }
