/*
 * Loads SDL2 and SDL2_ttf at run time and fills a table of function pointers from each. Each
 * loader keeps its result, success or failure, in a local static, so the first call settles it for
 * the process and a failed load is not tried again.
 */
#include "engine/render/sdl_library.h"

#include "engine/shared_library.h"

namespace engine {

// The file names are the libraries' sonames, fixed for each major version.
static_assert(SDL_MAJOR_VERSION == 2 && SDL_TTF_MAJOR_VERSION == 2);

const Result<SdlLibrary>& LoadSdl() {
  // Never destroyed (engine/shared_library.h).
  static const Result<SdlLibrary>& loaded =
      *new Result<SdlLibrary>(SharedLibrary::LoadTable<SdlLibrary>(
          "libSDL2-2.0.so.0", [](SharedLibrary& library, SdlLibrary& sdl) {
// For PollEvent this becomes library.Find(sdl.PollEvent, "SDL_PollEvent"), so a function added to
// the header's list is looked up here too.
#define BOMSEL_FIND(name) library.Find(sdl.name, "SDL_" #name);
            BOMSEL_SDL_FUNCTIONS(BOMSEL_FIND)
#undef BOMSEL_FIND
          }));
  return loaded;
}

const Result<TtfLibrary>& LoadTtf() {
  // Never destroyed (engine/shared_library.h).
  static const Result<TtfLibrary>& loaded = *new Result<TtfLibrary>([]() -> Result<TtfLibrary> {
    if (const Result<SdlLibrary>& sdl = LoadSdl(); !sdl)
      return sdl.error();
    return SharedLibrary::LoadTable<TtfLibrary>("libSDL2_ttf-2.0.so.0",
                                                [](SharedLibrary& library, TtfLibrary& ttf) {
#define BOMSEL_FIND(name) library.Find(ttf.name, "TTF_" #name);
                                                  BOMSEL_TTF_FUNCTIONS(BOMSEL_FIND)
#undef BOMSEL_FIND
                                                });
  }());
  return loaded;
}

}  // namespace engine
