// What the build knows and the code cannot.
#pragma once

extern const char* const kVersion;
/// The checkout that this was built from.
extern const char* const kSourceFolder;
/// Where an installed game has its content, seen from the folder of its program.
extern const char* const kInstalledContent;
