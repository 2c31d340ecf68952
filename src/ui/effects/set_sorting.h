// SetSorting: puts its object's renderer on a sorting layer.
#pragma once

#include "engine/core/component.h"

class SetSorting : public Component {
 public:
  enum class SortingLayerType { Mesh, Particle, Trail, Sprite, SkinedMesh };

  struct SortingLayerAndOrder {
    static void Describe(ClassInfo<SortingLayerAndOrder>& info);
    /// The layer's rank.
    int layerID = 0;
    int order = 0;
  };

  static void Describe(ClassInfo<SetSorting>& info);

  void OnStart() override { Refresh(); }
  void Refresh();

 private:
  SortingLayerType type = SortingLayerType::Mesh;
  SortingLayerAndOrder sorting;
};
