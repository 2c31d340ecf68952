/*
 * Keeps the table by which an `EntityId` is turned back into a pointer. A new entity takes a free
 * place and remembers its index and generation; `Retire` empties the place, raises the generation
 * and frees it for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Place 0 is never given out, so a default id finds nothing.
constinit Entity::Slot noEntity{nullptr, 0};

struct Places {
  std::vector<Entity::Slot> all{noEntity};
  std::vector<uint32_t> free;
};

Places& ThePlaces() {
  static auto* places = new Places;  // Outlives every static that may still hold an entity at exit.
  return *places;
}

}  // namespace

constinit Entity::Slot* Entity::slots = &noEntity;

Entity::Entity() {
  Places& places = ThePlaces();
  if (places.free.empty()) {
    places.free.push_back(static_cast<uint32_t>(places.all.size()));
    places.all.push_back({nullptr, 1});
    // Growing the vector may have moved it, and `Find` reads through this pointer.
    slots = places.all.data();
  }
  const uint32_t index = places.free.back();
  places.free.pop_back();
  slots[index].entity = this;
  identity = {index, slots[index].generation};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The destructor calls this again after an earlier `Retire`; the place must not be freed twice.
  if (!Exists()) return;
  // After place 5 ends in generation 1, the id {5, 1} finds nothing, and the next entity there is
  // {5, 2}.
  slots[identity.index] = {nullptr, identity.generation + 1};
  ThePlaces().free.push_back(identity.index);
}

std::string Entity::ClassName() const { return TypeName(typeid(*this)); }

std::span<const Entity::Slot> Entity::Table() { return ThePlaces().all; }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  std::string text = name ? name.get() : type.name();
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  if (text.starts_with(kAnonymous)) text.erase(0, kAnonymous.size());
  return text;
}

void ThrowEmptyRef() { throw std::logic_error("followed an empty reference"); }
