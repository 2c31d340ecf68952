// Moves the bodies through one step. Private to this folder.
#pragma once

#include "engine/core/ref.h"

class b2Body;
class b2World;
class Body;

class Dynamics {
 public:
  static void Enlist(Body& body);
  static void Delist(Body& body);
  static void Step();

 private:
  static b2Body* Enter(b2World& world, const Body& body);
  static void Leave(const b2Body& moved, Body& body);
  static void MoveKinematic(Body& body);
};
