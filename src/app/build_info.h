// What the build knows and the code cannot.
#pragma once

extern const char* const kVersion;
/// The checkout that this was built from.
extern const char* const kSourceFolder;
