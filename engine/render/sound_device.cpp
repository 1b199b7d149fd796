#include "engine/render/sound_device.h"

#include <dlfcn.h>

#include <string>
#include <string_view>

#include "engine/audio/sample_ring.h"
#include "engine/log.h"
#include "engine/render/sdl_library.h"

namespace engine {
namespace {

// Samples of one device buffer: 1024 stereo frames, about 23 ms.
constexpr int kDeviceFrames = 1024;
// Half a second of stereo waits at most; a device that has fallen further behind loses the rest.
constexpr size_t kRingSamples = AudioMixer::kFrequency;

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

  // SDL's audio thread: plays what the ring holds and nothing else.
  static void Fill(void* user, Uint8* stream, int bytes) {
    auto* ring = static_cast<SampleRing*>(user);
    ring->Read({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
  }

  const SdlLibrary& sdl;
  AudioMixer& mixer;
  SampleRing ring{kRingSamples};
  SDL_AudioDeviceID device = 0;
  bool started = false;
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
  want.userdata = &impl->ring;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device plays.
  impl->device = sdl.OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (impl->device == 0) {
    NoDevice(sdl.GetError());
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = sdl.GetCurrentAudioDriver();
  Log::Info(std::string("Sound output: ") + (driver ? driver : "the default driver") + " at " +
            std::to_string(AudioMixer::kFrequency) + " Hz");
  std::unique_ptr<SoundDevice> sound(new SoundDevice(std::move(impl)));
  mixer.Open(*sound);
  return sound;
}

SoundDevice::SoundDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SoundDevice::~SoundDevice() {
  impl_->mixer.Close(*this);
  // Waits for the audio thread's callback to return, so the ring outlives every read.
  impl_->sdl.CloseAudioDevice(impl_->device);
  impl_->sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Write(std::span<const float> samples) {
  impl_->ring.Write(samples);
  if (!impl_->started && impl_->ring.size() >= size_t{2} * kDeviceFrames * AudioMixer::kChannels) {
    impl_->sdl.PauseAudioDevice(impl_->device, 0);
    impl_->started = true;
  }
}

}  // namespace engine
