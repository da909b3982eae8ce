// The audio device on SDL2, which reaches PipeWire, PulseAudio or ALSA (and,
// with SDL_AUDIODRIVER=disk, records what it plays into a file).
#pragma once

#include <cstdint>

#include "engine/block_audio_device.h"

namespace zv {

// 512 samples: about 46 ms, the delay with which Pause and Reset are heard.
inline constexpr uint16_t kWindowChunk = 512;

class SdlAudioDevice : public BlockAudioDevice {
 public:
  // The device asks for chunk samples at a time: a smaller chunk starts and
  // stops sooner, a larger one is safer on a busy machine.
  explicit SdlAudioDevice(uint16_t chunk = kWindowChunk) : chunk_(chunk) {}
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool Open() override;

 private:
  static void Fill(void* self, uint8_t* stream, int length);

  const uint16_t chunk_;
  uint32_t device_ = 0;
  bool initialised_ = false;
};

}  // namespace zv
