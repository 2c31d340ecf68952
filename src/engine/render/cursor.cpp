/*
 * Holds the pointer last asked for; Set replaces picture and hot spot together.
 */
#include "engine/render/cursor.h"

#include "engine/core/static.h"

namespace {

Static<Cursor> wanted;

}  // namespace

void Cursor::Set(Picture picture, Vec2 hotSpot) { wanted = Cursor{std::move(picture), hotSpot}; }

const Cursor& Cursor::Wanted() { return wanted; }
