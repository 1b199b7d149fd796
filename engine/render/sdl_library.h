// Internal to engine/render: SDL2 and SDL2_ttf, loaded the first time a window, the sound device
// or a painter's texts need them (engine/shared_library.h), so a headless run that draws no
// text loads neither. Each table holds the functions the engine calls, named without their
// prefix, and is loaded once for the process; its error says what could not be loaded.
//
//   const Result<SdlLibrary>& sdl = LoadSdl();
//   if (!sdl) return Log::Error("Window: " + sdl.error().message);
//   sdl->InitSubSystem(SDL_INIT_VIDEO);
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/result.h"

namespace engine {

// SDL2's functions the engine calls, without "SDL_".
// clang-format off
#define BOMSEL_SDL_FUNCTIONS(X)                                                               \
  X(InitSubSystem) X(QuitSubSystem) X(GetError) X(GetCurrentVideoDriver)                      \
  X(GetCurrentAudioDriver) X(GetDisplayUsableBounds) X(SetHint) X(CreateWindow)               \
  X(DestroyWindow) X(CreateRenderer) X(DestroyRenderer) X(CreateTexture) X(DestroyTexture)    \
  X(UpdateTexture) X(RenderSetLogicalSize) X(SetRenderDrawColor) X(RenderClear) X(RenderCopy) \
  X(RenderPresent) X(PollEvent) X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice)    \
  X(LockSurface) X(UnlockSurface) X(FreeSurface) X(GetRGBA)
// clang-format on

// SDL2_ttf's, without "TTF_" (its errors are SDL's: SdlLibrary::GetError).
// clang-format off
#define BOMSEL_TTF_FUNCTIONS(X)                                                               \
  X(Init) X(Quit) X(OpenFont) X(CloseFont) X(SizeUTF8) X(FontLineSkip) X(SetFontWrappedAlign) \
  X(RenderUTF8_Blended_Wrapped)
// clang-format on

struct SdlLibrary {
#define BOMSEL_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  BOMSEL_SDL_FUNCTIONS(BOMSEL_SDL_POINTER)
#undef BOMSEL_SDL_POINTER
};

struct TtfLibrary {
#define BOMSEL_TTF_POINTER(name) decltype(&::TTF_##name) name = nullptr;
  BOMSEL_TTF_FUNCTIONS(BOMSEL_TTF_POINTER)
#undef BOMSEL_TTF_POINTER
};

// SDL2, loaded at the first call.
const Result<SdlLibrary>& LoadSdl();
// SDL2_ttf, loaded at the first call, after SDL2 (whose error it then is).
const Result<TtfLibrary>& LoadTtf();

}  // namespace engine
