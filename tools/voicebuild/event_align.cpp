#include "tools/voicebuild/event_align.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/phonetic_codes.h"
#include "tools/voicebuild/phoneme_table.h"

namespace zv::voicebuild {
namespace {

// espeak-ng puts a short schwa before a word-initial r.
constexpr const char* kInsertedSchwa = "@-";
// The palatal glide that may follow a soft consonant written with ";".
constexpr const char* kSoftening = ";";

// A closure: samples below kQuiet, at least kMinClosure of them, ending at
// most kBurstLead before the release event, at most kMaxClosure long.
constexpr float kQuiet = 0.01f;
constexpr int kMinClosure = 20;
constexpr int kBurstLead = 40;
constexpr int kMaxClosure = 800;

bool QuietRun(const std::vector<float>& x, int from, int to) {
  if (from < 0 || to > static_cast<int>(x.size())) return false;
  for (int i = from; i < to; ++i) {
    if (std::abs(x[static_cast<size_t>(i)]) >= kQuiet) return false;
  }
  return true;
}

[[noreturn]] void Mismatch(int code, const std::string& got, const std::vector<PhonemeEvent>& events) {
  std::string all;
  for (const auto& e : events) all += " " + e.name;
  throw std::runtime_error("phoneme events disagree at code " + std::to_string(code) + ": got '" + got +
                           "' in" + all);
}

}  // namespace

std::vector<SoundSpan> AlignEvents(const std::vector<int>& codes, const std::vector<PhonemeEvent>& events) {
  std::vector<SoundSpan> spans;
  size_t e = 0;
  for (int code : codes) {
    while (e < events.size() && events[e].name == kInsertedSchwa) ++e;
    if (e >= events.size()) Mismatch(code, "end of events", events);
    const EspeakPhoneme& want = PhonemeOf(code);
    const std::string& got = events[e].name;
    if (got != want.event && (want.eventAlt.empty() || got != want.eventAlt)) Mismatch(code, got, events);
    SoundSpan span{events[e].sample, 0, events[e].sample};
    ++e;
    if (e < events.size() && events[e].name == kSoftening) ++e;
    // The word always ends in a pause event, so a next event exists.
    if (e >= events.size()) Mismatch(code, "no end", events);
    span.end = events[e].sample;
    if (span.end <= span.begin) Mismatch(code, "empty sound", events);
    spans.push_back(span);
  }
  return spans;
}

void AttachClosures(const std::vector<int>& codes, const std::vector<float>& samples, std::vector<SoundSpan>& spans) {
  for (size_t k = 0; k < codes.size() && k < spans.size(); ++k) {
    if (!HasClosure(codes[k])) continue;
    const int release = spans[k].begin;
    int end = release;
    while (end > release - kBurstLead && !QuietRun(samples, end - kMinClosure, end)) --end;
    if (!QuietRun(samples, end - kMinClosure, end)) continue;
    const int floor = std::max({0, release - kMaxClosure, k > 0 ? spans[k - 1].begin + 1 : 0});
    int begin = end - kMinClosure;
    while (begin > floor && std::abs(samples[static_cast<size_t>(begin - 1)]) < kQuiet) --begin;
    spans[k].begin = begin;
    spans[k].burst = end;
    if (k > 0) spans[k - 1].end = begin;
  }
}

}  // namespace zv::voicebuild
