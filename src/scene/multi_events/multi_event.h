// MultiEvent: calls with typed arguments that content lists, made together or each after the one before has ended.
#pragma once

#include <typeinfo>

#include "engine/assets/class_data.h"
#include "engine/core/component.h"

enum class MultiType {
  Int,
  String,
  Bool,
  Float,
  Double,
  Color = 100,
  Vector2,
  Vector3,
  Vector4,
  /// A reference to anything that has no kind of its own.
  Object = 200,
  SceneObject,
  Transform,
  Camera,
  Light,
  Collider,
  Renderer,
  Material,
  Texture,
};

/// Content may write `["Float", 1.5]`. The kind tells overloads apart.
struct MultiArgument {
  static void Describe(ClassInfo<MultiArgument>& info);
  /// By the exact type: a reference to a `BoxCollider` is an `Object`, not a `Collider`.
  static MultiType MultiTypeOf(const std::type_info& type);

  bool Fits(const TypeOps& parameter) const;

  MultiType type = MultiType::Int;
  Value value;
  /// A label for the author.
  std::string name;
};

/// One call of an operation that the receiver's class, or `ExtensionMethods`, lists. If there is none it does nothing.
class MultiCallback {
 public:
  static void Describe(ClassInfo<MultiCallback>& info);
  void ReadFrom(const Value& value, ReadContext& context);
  void Remap(const CopyMap& copies);

  /// The handle is that of the routine which the call started, if any.
  RoutineHandle Invoke() const;

  bool waitForIt = false;

 private:
  const OperationData* FindAmong(const std::vector<const OperationData*>& operations, size_t firstParameter) const;
  Entity* Receiver() const;

  /// The receiver is `component`, or else `target` itself.
  Ref<SceneObject> target;
  Ref<Component> component;
  std::string method;
  std::vector<MultiArgument> arguments;

  const OperationData* operation = nullptr;
  /// It takes the receiver's object before the arguments.
  bool isExtension = false;
  std::vector<Argument> values;
};

struct MultiEvent {
  static void Describe(ClassInfo<MultiEvent>& info);

  /// If any call has `waitForIt`, all are made in turn, at least a frame apart.
  void Invoke() const;

  std::vector<MultiCallback> callbacks;
};

/// Runs the routines that belong to no component.
class MultiEventHost : public Component {
 public:
  /// Made at first need.
  static MultiEventHost& Instance();

 private:
  static inline Static<Ref<MultiEventHost>> instance;
};
