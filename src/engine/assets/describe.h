// How a class tells content what it has: `REGISTER_CLASS` and `Describe`. For source files, not headers.
#pragma once

#include <bit>

#include "engine/assets/codec.h"
#include "engine/core/component.h"

template <class T>
class ClassInfo {
 public:
  explicit ClassInfo(ClassData& described) : data(described) {}

  /// A field that content sets, that a copy keeps, and that JSON holds, in the order listed.
  template <class Type, class Owner>
  ClassInfo& Field(const char* name, Type Owner::*member) {
    Type T::*const own = member;
    // In the Itanium C++ ABI a pointer to a data member is the member's offset.
    data.fields.push_back({name, std::bit_cast<std::ptrdiff_t>(own), &OpsOf<Type>()});
    return *this;
  }

  /// Something that content may call. A routine is run on the component.
  template <class Result, class Owner, class... Args>
  ClassInfo& Operation(const char* name, Result (Owner::*method)(Args...)) {
    return Add<Args...>(
        name, false, [method](Entity* target, auto&... args) { return (static_cast<T*>(target)->*method)(args...); });
  }
  template <class Result, class Owner, class... Args>
  ClassInfo& Operation(const char* name, Result (Owner::*method)(Args...) const) {
    return Add<Args...>(
        name, false, [method](Entity* target, auto&... args) { return (static_cast<T*>(target)->*method)(args...); });
  }
  template <class Result, class... Args>
  ClassInfo& Operation(const char* name, Result (*function)(Args...)) {
    return Add<Args...>(name, true, [function](Entity* /*target*/, auto&... args) { return function(args...); });
  }

 private:
  template <class... Args, class Call>
  ClassInfo& Add(const char* name, bool isStatic, Call call) {
    const auto unpack = [call](Entity* target, std::span<const Argument> arguments) {
      return CallWith<std::remove_cvref_t<Args>...>(call, target, arguments, std::index_sequence_for<Args...>());
    };
    data.operations.push_back({name, {&OpsOf<std::remove_cvref_t<Args>>()...}, isStatic, unpack});
    return *this;
  }

  template <class... Args, class Call, size_t... kIndex>
  static Routine CallWith(const Call& call, Entity* target, [[maybe_unused]] std::span<const Argument> arguments,
                          std::index_sequence<kIndex...>) {
    if constexpr (std::is_same_v<std::invoke_result_t<Call, Entity*, Args&...>, Routine>) {
      return call(target, *static_cast<Args*>(arguments[kIndex].value.get())...);
    } else {
      call(target, *static_cast<Args*>(arguments[kIndex].value.get())...);
      return {};
    }
  }

  ClassData& data;
};

template <class T, class Base>
bool RegisterClass(const char* name) {
  static_assert(std::is_base_of_v<Base, T>);
  ClassData data;
  data.name = name;
  data.type = &typeid(T);
  data.base = &typeid(Base);
  data.cast = [](Entity* entity) -> void* { return Cast<T>(entity); };
  data.known = [](Entity* entity) -> void* { return static_cast<T*>(entity); };
  if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Component, T>) {
    data.create = []() -> std::unique_ptr<Entity> { return MakeComponent<T>(); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    data.create = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
  }
  if constexpr (DescribedRecord<T>) {
    data.describe = [](ClassData& described) {
      ClassInfo<T> info(described);
      T::Describe(info);
    };
  }
  return ClassData::Register(std::move(data));
}

#define REGISTRATION_JOINED(a, b) a##b
#define REGISTRATION_NAME(count) REGISTRATION_JOINED(kRegistered, count)
/// Makes a component or asset known to content. It inherits the fields and operations of `Base`, which is registered
/// too, and needs a `Describe` only if it adds some.
#define REGISTER_CLASS(Class, Base) \
  [[maybe_unused]] static const bool REGISTRATION_NAME(__COUNTER__) = RegisterClass<Class, Base>(#Class)

template <class T>
std::vector<FieldPlace> FieldsOf(T& recordOrEntity) {
  if constexpr (std::is_base_of_v<Entity, T>) {
    return ClassData::Of(recordOrEntity).FieldsOf(recordOrEntity);
  } else {
    return RecordData<T>().FieldsOfRecord(&recordOrEntity);
  }
}

/// Changes only the keys present and replaces lists whole. On an error it logs, changes nothing and gives false.
template <class T>
bool ReadJson(T& recordOrEntity, std::string_view json) {
  return ReadJsonOver(FieldsOf(recordOrEntity), json, TypeName(typeid(T)));
}

/// Compact, in field order, enums as numbers, references left out.
template <class T>
std::string WriteJson(const T& recordOrEntity) {
  return WriteFields(FieldsOf(const_cast<T&>(recordOrEntity))).ToJson();
}
