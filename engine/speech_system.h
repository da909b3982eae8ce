// The process-wide data of the reading road: dictionaries, voice, settings,
// the speaker and the WAV export. One instance per program, a fresh one per test.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/concatenation.h"
#include "engine/line_road.h"
#include "engine/voice.h"
#include "engine/voice_names.h"
#include "engine/wav_export.h"
#include "frontend/english_dictionary.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"

namespace zv {

struct StartupCounts {
  int mainEntries = 0;
  int corrWords = 0;
  int englishLines = 0;
};

// Where the samples of a line go when no export runs.
class SampleOutput {
 public:
  virtual ~SampleOutput() = default;
  virtual void Play(std::span<const uint8_t> samples) = 0;
};

class SpeechSystem {
 public:
  // Loads a data folder in the start-up order: header template, main
  // dictionary, correction dictionary, English dictionary, voice "1",
  // cross-fade weights. Missing files leave their data empty.
  StartupCounts LoadDataFolder(const std::filesystem::path& folder);

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  RoadData road() const { return {english_, {main_, corr_}}; }
  MainDictionary& mainDictionary() { return main_; }
  CorrDictionary& corrDictionary() { return corr_; }
  const EnglishDictionary& englishDictionary() const { return english_; }
  const HeaderTemplate& headerTemplate() const { return header_; }

  char voice() const { return voice_; }
  int speed() const { return speed_; }
  // Makes n the current voice and loads its files; a voice that cannot be
  // read is still current, with the data that was not read unchanged.
  void SelectVoice(char n);
  void SetSpeed(int speed);

  void SetOutput(SampleOutput* output) { output_ = output; }

  // Speaks one code string into the export file or the output; returns T.
  int SpeakCodes(std::string_view codes);
  std::span<const uint8_t> lastSamples() const { return concatenator_.samples(); }

  // Speaks positions [begin, end) of the text into the file, appending to it
  // when it exists. Voice markup changes the current voice for good.
  // False when the file could not be written.
  bool ExportRange(std::string_view text, size_t begin, size_t end, const std::filesystem::path& file,
                   const std::function<void(char)>& onVoiceSwitched = {});

  // While an export runs, SpeakCodes appends to its file instead of playing.
  void StartExport(const std::filesystem::path& file);
  // Ends the export; false when any line could not be written.
  bool FinishExport();
  bool exporting() const { return exportFile_.has_value(); }

 private:
  std::filesystem::path dataFolder_;
  HeaderTemplate header_;
  MainDictionary main_;
  CorrDictionary corr_;
  EnglishDictionary english_;
  VoiceData voiceData_;
  Concatenator concatenator_;
  char voice_ = kVoiceAtStart;
  int speed_ = kSpeedAtStart;
  SampleOutput* output_ = nullptr;
  std::optional<std::filesystem::path> exportFile_;  // set while an export runs
  bool exportOk_ = true;
};

}  // namespace zv
