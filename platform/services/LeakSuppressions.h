#pragma once
// What SDL and the system libraries it loads keep until the process ends; the leak checker of
// sanitizer builds is told to ignore it. A program's main defines
//   extern "C" const char* __lsan_default_suppressions() { return wf::kLeakSuppressions; }
namespace wf {

inline constexpr const char* kLeakSuppressions =
    "leak:libSDL2\n"
    "leak:SDL_\n"
    "leak:libdbus\n"
    "leak:libfontconfig\n"
    "leak:libfreetype\n"
    "leak:libX11\n"
    "leak:libEGL\n"
    "leak:libGLX\n"
    "leak:dri\n";

}  // namespace wf
