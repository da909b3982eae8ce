// The process-wide data of the reading road: dictionaries, voice, settings,
// the speaker and the WAV export. One instance per program, a fresh one per test.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>

#include "engine/audio_device.h"
#include "engine/concatenation.h"
#include "engine/data_folders.h"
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
  bool mainCut = false;        // BSNbn was larger than the dictionary's image
  bool otherWavhead = false;   // wavhead.wav was not a header of the export's format
};

// Who watches a range being spoken.
struct RangeWatch {
  std::function<void(char)> voiceSwitched;
  StepDone stepDone;
  bool speak = true;  // false: the lines only go down the road
};

class SpeechSystem {
 public:
  // Loads the data folders in the start-up order: header template, main
  // dictionary, correction dictionary, English dictionary, voice "1",
  // cross-fade weights. Missing files leave their data empty.
  StartupCounts LoadDataFolder(const DataFolders& folders);

  const DataFolders& dataFolders() const { return folders_; }
  RoadData road() const { return {english_, {main_, corr_}}; }
  MainDictionary& mainDictionary() { return main_; }
  CorrDictionary& corrDictionary() { return corr_; }
  const EnglishDictionary& englishDictionary() const { return english_; }
  const HeaderTemplate& headerTemplate() const { return header_; }

  char voice() const { return voice_; }
  int speed() const { return speed_; }
  // Makes n the current voice and loads its files; a voice that cannot be
  // read is still current, with the data that was not read unchanged. While
  // a line is being spoken the files are loaded as the next line begins, so
  // the caller never waits for the line.
  void SelectVoice(char n);
  void SetSpeed(int speed);

  // The echo of keys and hints; off at start-up.
  bool echo() const { return echo_; }
  void SetEcho(bool on) { echo_ = on; }

  // Where lines are played when no export runs; set once at start-up.
  void SetDevice(AudioDevice* device) { device_ = device; }
  AudioDevice* device() const { return device_; }

  // Speaks one code string into the export file or the device; returns T.
  // There is one speaker: a call waits while another one speaks. A requested
  // stop ends the playing at once.
  int SpeakCodes(std::string_view codes, std::stop_token stop = {});
  // The same, but nothing is spoken (false) while the speaker is busy.
  bool TrySpeakCodes(std::string_view codes);
  std::span<const uint8_t> lastSamples() const { return concatenator_.samples(); }

  // Speaks positions [begin, end) of the text as the export cuts it into
  // lines: into the export file while one runs, else to the device. Voice
  // markup changes the current voice for good.
  void SpeakRange(std::string_view text, size_t begin, size_t end, const RangeWatch& watch = {});

  // Speaks positions [begin, end) of the text into the file, appending to it
  // when it exists. False when the file could not be written. A reading must
  // be stopped first: the export waits for the speaker.
  bool ExportRange(std::string_view text, size_t begin, size_t end, const std::filesystem::path& file,
                   const std::function<void(char)>& onVoiceSwitched = {});

  // While an export runs, SpeakCodes appends to its file instead of playing.
  void StartExport(const std::filesystem::path& file);
  // Ends the export; false when any line could not be written, or when the
  // file was full (see AppendToExportFile): it then holds the lines before.
  bool FinishExport();
  // The last export stopped at the WAV size limit.
  bool exportFull() const { return exportFull_; }
  bool exporting() const;

 private:
  // With the speaker held.
  int Speak(std::string_view codes, std::stop_token stop);
  void LoadSelectedVoice();

  DataFolders folders_;
  HeaderTemplate header_;
  MainDictionary main_;
  CorrDictionary corr_;
  EnglishDictionary english_;
  std::atomic<char> voice_ = kVoiceAtStart;
  std::atomic<int> speed_ = kSpeedAtStart;
  std::atomic<bool> echo_ = false;
  AudioDevice* device_ = nullptr;

  // The speaker: what one SpeakCodes at a time uses.
  mutable std::mutex speaker_;
  VoiceData voiceData_;
  char loadedVoice_ = kVoiceAtStart;    // the voice voiceData_ holds
  std::atomic<bool> voiceChosen_ = false;  // a voice chosen while the speaker was busy
  Concatenator concatenator_;
  std::optional<std::filesystem::path> exportFile_;  // set while an export runs
  bool exportOk_ = true;
  bool exportFull_ = false;
};

}  // namespace zv
