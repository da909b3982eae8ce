/*
 * Compiles a stress list into the bytes of the main dictionary and dumps such bytes back into list
 * text. CompileStressList parses each line, sorts the forms stably and merges the lines of one
 * form into one FormStress. Each form is written as its characters in the dictionary alphabet
 * followed by one stress-code byte, with a "!" bound before all forms and two runs of "я" after
 * them. Compiling stops with an error at the first malformed line, or when the entries or bytes
 * exceed the capacity, and then leaves the bytes empty. DumpMainDictionary keeps an entry as a
 * list line only if that line parses back to the same form and stress.
 */
#include "tools/dict/main_compile.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frontend/unicode_cp1251.h"
#include "lexicon/main_dictionary.h"
#include "tools/dict/stress_code.h"
#include "tools/dict/stress_list.h"

namespace zv::dict {
namespace {

// Indices 0 to 37 of DictAlphabet are character codes and indices from 38 on are stress codes; the
// index itself becomes the byte written.
constexpr size_t kLastCharCode = 37;  // "!", the letters, apostrophe, backslash, hyphen, space
constexpr size_t kFirstStressCode = 38;

// Each byte's code in the dictionary alphabet, or itself when it has none.
std::array<char, 256> MakeEncoding(size_t from, size_t to) {
  std::array<char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<char>(b);
  // A byte outside the range keeps its own value. If a byte appears twice in the range, the later
  // index wins.
  for (size_t i = from; i <= to; ++i) table[static_cast<unsigned char>(DictAlphabet[i])] = static_cast<char>(i);
  return table;
}
const std::array<char, 256> kCharEncoding = MakeEncoding(0, kLastCharCode);
const std::array<char, 256> kStressEncoding = MakeEncoding(kFirstStressCode, DictAlphabet.size() - 1);

void AppendEntry(std::string& out, std::string_view word, char code) {
  // The form's characters go through the character table and the code through the stress table, so
  // one source byte can become different codes in the two places.
  for (char c : word) out += kCharEncoding[static_cast<unsigned char>(c)];
  out += kStressEncoding[static_cast<unsigned char>(code)];
}

struct Listed {
  std::string form;
  FormStress stress;
};

// Several lines for one form: the same stress is kept, differing ones are
// taken together as several accepted stresses.
FormStress Merge(std::vector<Listed>::const_iterator first, std::vector<Listed>::const_iterator last) {
  // When the stresses differ, the result holds every line's vowels plus each nonzero genitive,
  // sorted and without repeats, with more set. For example, vowels {2} and {4} give {2,4}.
  if (std::all_of(first, last, [&](const Listed& l) { return l.stress == first->stress; })) return first->stress;
  FormStress merged;
  for (auto it = first; it != last; ++it) {
    merged.vowels.insert(merged.vowels.end(), it->stress.vowels.begin(), it->stress.vowels.end());
    if (it->stress.genitive != 0) merged.vowels.push_back(it->stress.genitive);
  }
  std::sort(merged.vowels.begin(), merged.vowels.end());
  merged.vowels.erase(std::unique(merged.vowels.begin(), merged.vowels.end()), merged.vowels.end());
  merged.more = true;
  return merged;
}

std::string WithThousands(size_t n) {
  std::string digits = std::to_string(n);
  // Commas are inserted from the right. For 1234567, i is first 4, giving "1234,567", then 1,
  // giving "1,234,567".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

}  // namespace

CompileResult CompileStressList(std::string_view listText, Capacity capacity) {
  CompileResult result;
  // A UTF-8 byte-order mark is skipped.
  if (listText.starts_with("\xEF\xBB\xBF")) listText.remove_prefix(3);

  std::vector<Listed> listed;
  int lineNumber = 0;
  while (!listText.empty()) {
    const size_t end = listText.find('\n');
    const std::string_view text = listText.substr(0, end);
    listText.remove_prefix(end == std::string_view::npos ? listText.size() : end + 1);
    // Every line is counted, blank and skipped ones included, so the reported number matches the
    // file's own line numbering.
    ++lineNumber;
    ListLine line = ParseStressLine(text);
    switch (line.kind) {
      case ListLine::Kind::Blank: break;
      case ListLine::Kind::Form: listed.push_back({std::move(line.form), std::move(line.stress)}); break;
      case ListLine::Kind::Unrepresentable: ++result.counts.unrepresentable; break;
      case ListLine::Kind::Unmarked: ++result.counts.unmarked; break;
      // At the first malformed line compiling returns with empty bytes; the counts gathered so far
      // remain.
      case ListLine::Kind::Malformed:
        result.error = "line " + std::to_string(lineNumber) + ": " + line.problem;
        return result;
    }
  }
  // The sort is stable, so lines of one form reach Merge in list order. std::string compares bytes
  // as unsigned, so "я" (0xFF) sorts last.
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.form < b.form; });

  // Before every form: "!", which no form holds.
  std::string& out = result.bytes;
  AppendEntry(out, "!", '0');
  std::string_view lastForm;
  for (auto first = listed.begin(); first != listed.end();) {
    // Lines from first up to last share one form.
    auto last = std::find_if(first, listed.end(), [&](const Listed& l) { return l.form != first->form; });
    // Extra lines of a group count as duplicates even when the group is then skipped for having no
    // code.
    result.counts.duplicates += static_cast<int>(last - first) - 1;
    // A form whose merged stress has no code is left out, and lastForm keeps the last form
    // actually written.
    if (const auto code = StressCodeFor(Merge(first, last))) {
      AppendEntry(out, first->form, *code);
      ++result.counts.forms;
      lastForm = first->form;
    } else {
      ++result.counts.noCode;
    }
    first = last;
  }
  // After every form: one "я" more than the last form begins with.
  const size_t leading = std::find_if(lastForm.begin(), lastForm.end(), [](char c) { return c != '\xFF'; }) -
                         lastForm.begin();
  AppendEntry(out, std::string(leading + 1, '\xFF'), '0');
  AppendEntry(out, std::string(leading + 2, '\xFF'), '0');

  // The written forms plus the three bounds.
  const size_t entries = static_cast<size_t>(result.counts.forms) + 3;
  // Only one error is reported: the entry count is checked before the byte size.
  if (entries > capacity.entries) {
    result.error = "the dictionary would hold " + WithThousands(entries) + " entries (3 of them bounds); at most " +
                   WithThousands(capacity.entries) + " fit";
  } else if (out.size() > capacity.bytes) {
    result.error = "the dictionary would take " + WithThousands(out.size()) + " bytes; at most " +
                   WithThousands(capacity.bytes) + " fit";
  }
  if (!result.error.empty()) out.clear();
  return result;
}

DumpResult DumpMainDictionary(std::string_view bytes) {
  DumpResult result;
  MainDictionary dictionary;
  const int count = dictionary.LoadFromBytes(bytes);
  // When count is below 4, nothing is listed.
  for (int k = 2; k <= count - 2; ++k) {
    std::string entry = dictionary.MainEntry(k);
    // The entry's last byte is its stress code; the bytes before it are the form.
    const char code = entry.back();
    entry.pop_back();
    const auto stress = StressFromCode(code);
    // A code that decodes to no stress gives an empty line, which takes the comment branch.
    const std::string line = stress ? FormatStressLine(entry, *stress) : std::string();
    // A line that would not read back as this entry goes out as a comment.
    const ListLine back = line.empty() ? ListLine{} : ParseStressLine(line);
    if (back.kind == ListLine::Kind::Form && back.form == entry && back.stress == *stress) {
      result.text += line;
    } else {
      // Comment lines are converted from cp1251 to UTF-8, like the rest of the list text.
      result.text += "# not listable: " + Cp1251ToUtf8(entry) + " (stress code " + Cp1251ToUtf8(std::string(1, code)) + ")";
      ++result.unlisted;
    }
    result.text += '\n';
  }
  return result;
}

}  // namespace zv::dict
