// Building a voice in a process of its own.
#pragma once

#include "tools/voicebuild/voice_builder.h"

namespace zv::voicebuild {

// Builds the voice in a child process with an espeak-ng engine of its own.
// espeak-ng's wave generator carries state from one utterance to the next,
// so in a shared engine a voice's bytes would depend on the voices built
// before it. Throws when the child fails (its message goes to stderr).
VoiceFiles BuildVoiceAlone(const VoiceProfile& profile);

}  // namespace zv::voicebuild
