#include "engine/speech_system.h"

#include "engine/export_walk.h"

namespace zv {

StartupCounts SpeechSystem::LoadDataFolder(const std::filesystem::path& folder) {
  dataFolder_ = folder;
  header_.Load(folder);
  StartupCounts counts;
  counts.mainEntries = main_.LoadMainDictionary(folder);
  counts.corrWords = corr_.LoadCorrDictionary(folder);
  counts.englishLines = english_.Load(folder);
  voice_ = kVoiceAtStart;
  speed_ = kSpeedAtStart;
  voiceData_.LoadVoice(folder, voice_);
  concatenator_.FillWeights();
  return counts;
}

void SpeechSystem::SelectVoice(char n) {
  if (!IsVoiceName(n)) return;
  voice_ = n;
  voiceData_.LoadVoice(dataFolder_, n);
}

void SpeechSystem::SetSpeed(int speed) {
  if (speed >= 1 && speed <= 9) speed_ = speed;
}

int SpeechSystem::SpeakCodes(std::string_view codes) {
  const int t = concatenator_.Join(codes, voiceData_, voice_, speed_);
  if (exportFile_) {
    exportOk_ = AppendToExportFile(*exportFile_, header_, concatenator_.samples()) && exportOk_;
  } else if (output_) {
    output_->Play(concatenator_.samples());
  }
  return t;
}

bool SpeechSystem::ExportRange(std::string_view text, size_t begin, size_t end, const std::filesystem::path& file,
                               const std::function<void(char)>& onVoiceSwitched) {
  class Listener : public WalkListener {
   public:
    Listener(SpeechSystem& s, const std::function<void(char)>& cb) : system_(s), onVoice_(cb) {}
    void SwitchVoice(char v) override {
      system_.SelectVoice(v);
      if (onVoice_) onVoice_(v);
    }
    void Speak(std::string_view codes) override { system_.SpeakCodes(codes); }

   private:
    SpeechSystem& system_;
    const std::function<void(char)>& onVoice_;
  } listener(*this, onVoiceSwitched);

  StartExport(file);
  WalkExportRange(text, begin, end, road(), listener);
  return FinishExport();
}

void SpeechSystem::StartExport(const std::filesystem::path& file) {
  exportFile_ = file;
  exportOk_ = true;
}

bool SpeechSystem::FinishExport() {
  exportFile_.reset();
  return exportOk_;
}

}  // namespace zv
