/*
 * Serialises all speaking on the speaker_ mutex. SpeakCodes waits for it and TrySpeakCodes gives
 * up; both end in Speak, which joins the codes with the loaded voice and sends the samples to the
 * export file while one runs, else to the device. SelectVoice loads a voice at once when the
 * speaker is free, and otherwise sets a flag that the next Speak acts on. SpeakRange cuts text
 * into lines through a local listener, and ExportRange wraps it between StartExport and
 * FinishExport.
 */
#include "engine/speech_system.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/line_cutter.h"

namespace zv {

StartupCounts SpeechSystem::LoadDataFolder(const DataFolders& folders) {
  folders_ = folders;
  header_.Load(folders.shipped);
  StartupCounts counts;
  counts.mainEntries = main_.LoadMainDictionary(folders.shipped);
  counts.mainCut = main_.Cut();
  counts.otherWavhead = header_.found && header_.standard;
  counts.corrWords = corr_.LoadCorrDictionary(CorrDictionaryFolder(folders));
  counts.englishLines = english_.Load(folders.shipped);
  voice_ = kVoiceAtStart;
  speed_ = kSpeedAtStart;
  // voiceData_ and the concatenator are only changed with the speaker held, so it is taken before
  // the voice and the weights are loaded.
  std::lock_guard speaker(speaker_);
  LoadSelectedVoice();
  concatenator_.FillWeights();
  return counts;
}

void SpeechSystem::SelectVoice(char n) {
  if (!IsVoiceName(n)) return;
  voice_ = n;
  std::unique_lock speaker(speaker_, std::try_to_lock);
  if (speaker) {
    LoadSelectedVoice();
  } else {
    voiceChosen_ = true;  // the voice data must not change under a line being joined
  }
}

// The flag is cleared before voice_ is read, so a voice chosen during this load sets it again and
// is loaded by the next Speak. loadedVoice_ is what Join receives, not voice_.
void SpeechSystem::LoadSelectedVoice() {
  voiceChosen_ = false;
  loadedVoice_ = voice_;
  voiceData_.LoadVoice(folders_.shipped, loadedVoice_);
}

void SpeechSystem::SetSpeed(int speed) {
  // Values outside 1..9, such as 0 or 10, are ignored and the old speed stays.
  if (speed >= 1 && speed <= 9) speed_ = speed;
}

int SpeechSystem::SpeakCodes(std::string_view codes, std::stop_token stop) {
  std::lock_guard speaker(speaker_);
  return Speak(codes, stop);
}

bool SpeechSystem::TrySpeakCodes(std::string_view codes) {
  std::unique_lock speaker(speaker_, std::try_to_lock);
  if (!speaker) return false;
  Speak(codes, {});
  return true;
}

// Once the file is full, later lines are still joined but never written, so the file ends with the
// last line that fit.
int SpeechSystem::Speak(std::string_view codes, std::stop_token stop) {
  if (voiceChosen_) LoadSelectedVoice();
  const int t = concatenator_.Join(codes, voiceData_, loadedVoice_, speed_);
  if (exportFile_) {
    if (!exportFull_) {
      const ExportStep step = AppendToExportFile(*exportFile_, header_, concatenator_.samples());
      exportFull_ = step == ExportStep::kFull;
      // This only ever clears exportOk_: a failed line, or a kFull step (which is not kWritten),
      // keeps FinishExport false for the rest of the run.
      exportOk_ = step == ExportStep::kWritten && exportOk_;
    }
  } else if (device_) {
    device_->Play(concatenator_.samples(), stop);
  }
  return t;
}

// With watch.speak false, the lines still go down the road and StepDone still reports each step,
// but nothing is spoken.
void SpeechSystem::SpeakRange(std::string_view text, size_t begin, size_t end, const RangeWatch& watch) {
  class Listener : public LineListener {
   public:
    Listener(SpeechSystem& s, const RangeWatch& w) : system_(s), watch_(w) {}
    void SwitchVoice(char v) override {
      system_.SelectVoice(v);
      if (watch_.voiceSwitched) watch_.voiceSwitched(v);
    }
    void StepDone(const RoadStep& step, std::string_view result) override {
      if (watch_.stepDone) watch_.stepDone(step, result);
    }
    void Speak(std::string_view codes) override {
      // Each line takes the speaker separately, so a SwitchVoice between lines usually finds it
      // free and loads the voice at once.
      if (watch_.speak) system_.SpeakCodes(codes);
    }

   private:
    SpeechSystem& system_;
    const RangeWatch& watch_;
  } listener(*this, watch);
  CutLines(text, begin, end, road(), kExportCut, listener);
}

bool SpeechSystem::ExportRange(std::string_view text, size_t begin, size_t end, const std::filesystem::path& file,
                               const std::function<void(char)>& onVoiceSwitched) {
  // The export is on for the whole walk: each line's SpeakCodes appends to the file instead of
  // playing.
  RangeWatch watch;
  watch.voiceSwitched = onVoiceSwitched;
  StartExport(file);
  SpeakRange(text, begin, end, watch);
  return FinishExport();
}

void SpeechSystem::StartExport(const std::filesystem::path& file) {
  std::lock_guard speaker(speaker_);
  exportFile_ = file;
  // Made here, once: each line only opens it.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // O_CREAT without O_TRUNC keeps an existing file for appending. If the file cannot be made,
  // close is skipped and exportOk_ starts false.
  exportOk_ = fd >= 0 && ::close(fd) == 0;
  exportFull_ = false;
}

bool SpeechSystem::FinishExport() {
  std::lock_guard speaker(speaker_);
  // Once this is cleared, the next SpeakCodes plays on the device again.
  exportFile_.reset();
  return exportOk_;
}

bool SpeechSystem::exporting() const {
  std::lock_guard speaker(speaker_);
  return exportFile_.has_value();
}

}  // namespace zv
