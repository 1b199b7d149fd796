#include "engine/render/sound_device.h"

#include <dlfcn.h>

#include <string>
#include <string_view>

#include "engine/audio/live_mix.h"
#include "engine/log.h"
#include "engine/render/sdl_library.h"

namespace engine {
namespace {

// Samples of one device buffer: 1024 stereo frames, about 23 ms.
constexpr int kDeviceFrames = 1024;
// A frame that comes on time begins this many device buffers past what the device has taken:
// one for the buffer it plays meanwhile, one for a frame that comes a little late.
constexpr int kLeadBuffers = 2;

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own complaints to the standard error when the machine has no sound card, line
// after line before SDL gives up; SDL's error says why all the same, in the one log line, so
// ALSA's are kept quiet. Only when SDL plays through ALSA, which it then has loaded.
void QuietAlsa(const SdlLibrary& sdl) {
  const char* driver = sdl.GetCurrentAudioDriver();
  if (!driver || std::string_view(driver) != "alsa")
    return;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa)
    return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaComplaint);
  dlclose(alsa);
}

void NoDevice(const std::string& reason) {
  Log::Info("Sound output: none (" + reason + "); the game plays on without sound");
}

}  // namespace

struct SoundDevice::Impl {
  Impl(const SdlLibrary& sdl, AudioMixer& mixer) : sdl(sdl), mixer(mixer) {}

  // SDL's audio thread, which calls only once the device plays, after `live` is made.
  static void Fill(void* user, Uint8* stream, int bytes) {
    static_cast<Impl*>(user)->live->Fill(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
  }

  const SdlLibrary& sdl;
  AudioMixer& mixer;
  std::unique_ptr<LiveMix> live;  // made for the buffer size the device took
  SDL_AudioDeviceID device = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioMixer& mixer) {
  const Result<SdlLibrary>& loaded = LoadSdl();
  if (!loaded) {
    NoDevice(loaded.error().message);
    return nullptr;
  }
  const SdlLibrary& sdl = *loaded;
  if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
    NoDevice(sdl.GetError());
    return nullptr;
  }
  QuietAlsa(sdl);
  auto impl = std::make_unique<Impl>(sdl, mixer);
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = kDeviceFrames;
  want.callback = &Impl::Fill;
  want.userdata = impl.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device plays. It opens paused.
  impl->device = sdl.OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (impl->device == 0) {
    NoDevice(sdl.GetError());
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = sdl.GetCurrentAudioDriver();
  Log::Info(std::string("Sound output: ") + (driver ? driver : "the default driver") + " at " +
            std::to_string(AudioMixer::kFrequency) + " Hz");
  impl->live = std::make_unique<LiveMix>(int64_t{kLeadBuffers} * have.samples);
  mixer.Open(*impl->live);
  sdl.PauseAudioDevice(impl->device, 0);
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(impl)));
}

SoundDevice::SoundDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SoundDevice::~SoundDevice() {
  impl_->mixer.Close(*impl_->live);
  // Waits for the audio thread's callback to return, so the live mix outlives every fill.
  impl_->sdl.CloseAudioDevice(impl_->device);
  impl_->sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
