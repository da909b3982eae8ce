#include "engine/sdl_audio_device.h"

#include <SDL.h>

namespace zv {
namespace {

// 512 samples: about 46 ms, the delay with which Pause and Reset are heard.
constexpr Uint16 kChunk = 512;

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  Reset();
  SetOpened(false);
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
  if (device_ != 0) return true;
  if (!initialised_) {
    // SDL would turn Ctrl+C and SIGTERM into quit events that no one reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      openError_ = SDL_GetError();
      return false;
    }
    initialised_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_U8;
  want.channels = 1;
  want.samples = kChunk;
  want.callback = &SdlAudioDevice::Fill;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the sound server wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    openError_ = SDL_GetError();
    return false;
  }
  SetOpened(true);
  SDL_PauseAudioDevice(device_, 0);  // runs from now on; idle and paused play silence
  return true;
}

void SdlAudioDevice::Fill(void* self, uint8_t* stream, int length) {
  static_cast<SdlAudioDevice*>(self)->Pull({stream, static_cast<size_t>(length)});
}

}  // namespace zv
