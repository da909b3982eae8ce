/*
 * Turns festival's CMU dictionary text into the text of EUtDic.txt. Each entry line is parsed and
 * its word reduced to a lower-case ASCII key. The first pronunciation for each key is
 * transliterated by PronounceInUkrainian into a sorted std::map, and every skipped line is counted
 * by its reason. When there are more keys than the capacity minus the two bound lines, the longest
 * keys are dropped. The result is "key value" lines in map order between the two bound lines, each
 * ending in CR LF.
 */
#include "tools/dict/english_compile.h"

#include <algorithm>
#include <map>
#include <vector>

#include "frontend/english_dictionary.h"
#include "tools/dict/arpabet_ukrainian.h"
#include "tools/dict/cmudict.h"

namespace zv::dict {
namespace {

// "0" sorts before "a", "~" after "z".
constexpr std::string_view kFirstLine = "0 -";
// "0" (0x30) is below "a" and "~" (0x7E) is above "z", so these bound lines sort before and after
// every key.
constexpr std::string_view kLastLine = "~ -";

// The key in lower case, or empty when it holds anything but ASCII letters.
std::string KeyOf(std::string_view word) {
  std::string key;
  for (char c : word) {
    // "Hello" becomes "hello". "O'Neil" gives an empty key because of the apostrophe.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c < 'a' || c > 'z') return {};
    key += c;
  }
  return key;
}

}  // namespace

EnglishResult BuildEnglishDictionary(std::string_view cmudictText) {
  EnglishResult result;
  std::map<std::string, std::string> values;
  while (!cmudictText.empty()) {
    const size_t end = cmudictText.find('\n');
    const std::string_view line = cmudictText.substr(0, end);
    // A final line without a newline is still processed: npos takes the rest of the text as the
    // line.
    cmudictText.remove_prefix(end == std::string_view::npos ? cmudictText.size() : end + 1);
    if (!line.starts_with('(')) continue;  // the header and blank lines
    const auto entry = ParseCmuLine(line);
    if (!entry) {
      ++result.unreadable;
      continue;
    }
    std::string key = KeyOf(entry->word);
    if (key.empty()) {
      ++result.notWords;
      continue;
    }
    // Keys are lower-cased first, so variants that differ only in case also count as repeats of
    // the first one kept.
    if (values.contains(key)) {
      ++result.repeated;
      continue;
    }
    std::string value = PronounceInUkrainian(*entry, key);
    // Empty when none of the entry's phones yields any letters.
    if (value.empty()) {
      ++result.unreadable;
      continue;
    }
    values.emplace(std::move(key), std::move(value));
  }

  // Over the capacity the longest keys go first: long words are the rarest
  // and transliterate tolerably.
  const size_t room = EnglishDictionary::kCapacity - 2;
  if (values.size() > room) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    // A stable sort over map order means alphabetically earlier keys go first among keys of equal
    // length. For example, with a room of 3 and keys a, bb, cc, d, the order is bb, cc, a, d, so
    // bb is dropped.
    std::stable_sort(keys.begin(), keys.end(), [](auto a, auto b) { return a.size() > b.size(); });
    // The dropped keys are copied into strings before erasing, because the views point into map
    // nodes that erase frees.
    std::vector<std::string> drop(keys.begin(), keys.begin() + static_cast<long>(values.size() - room));
    for (const auto& key : drop) values.erase(key);
    result.dropped = static_cast<int>(drop.size());
  }

  std::string& out = result.text;
  out.append(kFirstLine).append("\r\n");
  for (const auto& [key, value] : values) out.append(key).append(" ").append(value).append("\r\n");
  out.append(kLastLine).append("\r\n");
  result.words = static_cast<int>(values.size());
  return result;
}

}  // namespace zv::dict
