// The audio device on SDL2, which reaches PipeWire, PulseAudio or ALSA (and,
// with SDL_AUDIODRIVER=disk, records what it plays into a file).
#pragma once

#include <cstdint>

#include "engine/block_audio_device.h"

namespace zv {

class SdlAudioDevice : public BlockAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool Open() override;

 private:
  static void Fill(void* self, uint8_t* stream, int length);

  uint32_t device_ = 0;
  bool initialised_ = false;
};

}  // namespace zv
