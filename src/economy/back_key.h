// For dialogs that answer the back key themselves while they are shown.
#pragma once

#include "scene/input/input_manager.h"

template <class Dialog, class Method>
void BindBackKey(Dialog* dialog, Method method) {
  if (InputManager::instance) InputManager::instance->systemBackButton.Add(dialog, method);
}

inline void UnbindBackKey(const Entity* dialog) {
  if (InputManager::instance) InputManager::instance->systemBackButton.Remove(dialog);
}
