// Transcription, concatenation and the whole road of one line.
#include <benchmark/benchmark.h>

#include "engine/concatenation.h"
#include "engine/line_cutter.h"
#include "engine/transcribe.h"
#include "engine/voice.h"
#include "frontend/english_dictionary.h"
#include "frontend/cp1251_literal.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

// Clang 14 crashes on a long _cp literal that initialises a string directly.
constexpr std::string_view kLineBytes =
    "Учора ввечері ми довго гуляли набережною, розмовляли про книжки, "
    "а потім повернулися додому через старий парк. "_cp;
// The same sentence in the form Transcribe is given here: lower case, with one vowel per word
// upper-cased, and each comma and the final stop standing apart as a word.
constexpr std::string_view kStressedLineBytes =
    "учОра ввЕчері ми дОвго гулЯли нАбережною , розмовлЯли про книжкИ , "
    "а пОтім повернУлися додОму чЕрез старИй пАрк . "_cp;
// Both strings are copied from their views during static initialisation, before any benchmark
// runs.
const std::string kLine(kLineBytes);
const std::string kStressedLine(kStressedLineBytes);

// Every pair shares one unit of a realistic length (0.1 s); voice "1" units
// carry a silence, frames and pitch periods.
VoiceData& Voice(char name) {
  // There is one slot per kind: name '1' takes slot 1 and any other name takes slot 0. Each call
  // rebuilds and reloads its slot, and the references handed out stay valid because the array is
  // static.
  static VoiceData voices[2];
  VoiceData& v = voices[name == '1'];
  test::TinyVoice tiny;
  const std::string unit =
      name == '1' ? test::Voice1Unit({{1, std::string(200, '\x80'), {}},
                                      {2, test::Frames(6, 70, 60), {}},
                                      {3, test::Frames(10, 50, 90), std::string(10, '\x32')}})
                  : test::Frames(11, 100, 60);
  tiny.Add(kFirstCode, kFirstCode, unit);
  // Every pair of codes from kFirstCode to kLastCode points at offset 0 with the unit's length, so
  // whatever the codes are, Join always fetches the single unit added above.
  for (int a = kFirstCode; a <= kLastCode; ++a)
    for (int b = kFirstCode; b <= kLastCode; ++b) tiny.SetEntry(a, b, 0, static_cast<int32_t>(unit.size()));
  v.LoadFromBytes(tiny.sd2f(), tiny.ip2f(), tiny.lp2f());
  return v;
}

void BM_Transcribe(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Transcribe(kStressedLine));
  // Sixteen words, учОра through пАрк; the two commas and the stop are not counted.
  state.SetItemsProcessed(state.iterations() * 16);  // words
}
BENCHMARK(BM_Transcribe);

void BM_SpeakCodes(benchmark::State& state) {
  // The args are a voice digit and a speed. {3, 5} maps to '3', which Voice gives the plain-frame
  // slot; the other three runs use voice '1' at speeds 5, 9 and 1.
  const char voiceName = static_cast<char>('0' + state.range(0));
  const int speed = static_cast<int>(state.range(1));
  const VoiceData& voice = Voice(voiceName);
  Concatenator concatenator;
  concatenator.FillWeights();
  const std::string codes = Transcribe(kStressedLine);
  for (auto _ : state) benchmark::DoNotOptimize(concatenator.Join(codes, voice, voiceName, speed));
  // Read after the loop, so it measures the last Join's samples, taken at 11025 a second.
  state.counters["seconds_of_speech"] = static_cast<double>(concatenator.samples().size()) / 11025.0;
}
BENCHMARK(BM_SpeakCodes)->Args({3, 5})->Args({1, 5})->Args({1, 9})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// The walk of the export over one line: front end, stress, transcription and
// the joining of its samples.
void BM_WholeRoadPerLine(benchmark::State& state) {
  EnglishDictionary english;
  MainDictionary main;
  CorrDictionary corr;
  const VoiceData& voice = Voice('1');
  Concatenator concatenator;
  concatenator.FillWeights();
  // Ignores voice switches and joins every line's codes with voice '1' at speed 5 into the one
  // concatenator.
  class Speaker : public LineListener {
   public:
    Speaker(Concatenator& c, const VoiceData& v) : concatenator_(c), voice_(v) {}
    void SwitchVoice(char) override {}
    void Speak(std::string_view codes) override { concatenator_.Join(codes, voice_, '1', 5); }

   private:
    Concatenator& concatenator_;
    const VoiceData& voice_;
  } speaker(concatenator, voice);
  const RoadData road{english, {main, corr}};
  // The whole line, from offset 0 to its end, cut as the export cuts it; one item per pass.
  for (auto _ : state) CutLines(kLine, 0, kLine.size(), road, kExportCut, speaker);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeRoadPerLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
