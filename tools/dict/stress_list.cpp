/*
 * Reads and writes single stress-list lines. ParseStressLine trims the line, skips blanks and
 * comments, splits an optional "|" pair and hands each side to ParseMarkedForm. ParseMarkedForm
 * walks the UTF-8 characters, turns each into one lower-case cp1251 byte and records the number of
 * the vowel that each stress mark follows. The caller sorts those marks into a FormStress, or
 * returns a Malformed line with a problem text. FormatStressLine goes the other way: it puts "+"
 * after the stressed vowels of a cp1251 form and converts the result back to UTF-8.
 */
#include "tools/dict/stress_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frontend/char_classes.h"
#include "frontend/unicode_cp1251.h"

namespace zv::dict {
namespace {

// Builds the table at compile time. Every byte first maps to itself, then A–Z and 0xC0–0xDF move
// up by 0x20, and last each kUpper byte maps to the kLower byte at the same index.
constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
  for (int b = 0xC0; b <= 0xDF; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
  // Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ
  constexpr unsigned char kUpper[] = {0x80, 0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0xA1,
                                      0xA3, 0xA5, 0xA8, 0xAA, 0xAF, 0xB2, 0xBD};
  constexpr unsigned char kLower[] = {0x90, 0x83, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA2,
                                      0xBC, 0xB4, 0xB8, 0xBA, 0xBF, 0xB3, 0xBE};
  for (size_t i = 0; i < sizeof kUpper; ++i) t[kUpper[i]] = kLower[i];
  return t;
}
constexpr auto kLowerTable = MakeLowerTable();

}  // namespace

char LowerCp1251(char c) { return static_cast<char>(kLowerTable[Byte(c)]); }

namespace {

// Lower-case letters, the apostrophe and the hyphen: what a form may hold.
bool IsFormByte(unsigned char b) {
  // Bytes from 0xE0 up pass as a range. The fifteen listed bytes are the same as kLower in the
  // case table, so every byte that LowerCp1251 makes of a kUpper byte passes too.
  if ((b >= 'a' && b <= 'z') || b >= 0xE0 || b == '\'' || b == '-') return true;
  constexpr unsigned char kCyrillicLower[] = {0x90, 0x83, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA2,
                                              0xBC, 0xB4, 0xB8, 0xBA, 0xBF, 0xB3, 0xBE};
  return std::find(std::begin(kCyrillicLower), std::end(kCyrillicLower), b) != std::end(kCyrillicLower);
}

// Gets a sequence length from its lead byte; any other lead, a stray continuation byte included,
// counts as 4. ParseStressLine rejects text that is not valid UTF-8 before this runs, and substr
// clamps a length that runs past the end.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

bool IsBlankChar(std::string_view ch) { return ch == " " || ch == "\t" || ch == "\r" || ch == "\xC2\xA0"; }
bool IsApostrophe(std::string_view ch) { return ch == "'" || ch == "\xE2\x80\x99" || ch == "\xCA\xBC"; }
bool IsStressMark(std::string_view ch) { return ch == "+" || ch == "\xCC\x81"; }

// Strips only ASCII space, tab and CR. The multi-byte blank that IsBlankChar accepts is left in
// place, so at either end it makes ParseMarkedForm report a space inside the form.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// One side of a line. form holds one cp1251 byte per character and vowels counts the vowels read.
// unrepresentable flags a byte that fails IsFormByte, and a non-empty problem makes the rest
// unusable.
struct MarkedForm {
  std::string form;
  std::vector<int> marks;  // vowel numbers, in the order written
  int vowels = 0;
  bool unrepresentable = false;
  std::string problem;
};

MarkedForm ParseMarkedForm(std::string_view text) {
  MarkedForm out;
  bool afterVowel = false;
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view ch = text.substr(pos, Utf8Length(Byte(text[pos])));
    pos += ch.size();
    if (IsBlankChar(ch)) {
      out.problem = "a space inside the form";
      return out;
    }
    if (IsStressMark(ch)) {
      if (!afterVowel) {
        out.problem = "a stress mark that does not follow a vowel";
        return out;
      }
      // A mark takes the number of the vowel just read, counted from 1, so in мо+ва it records 1.
      // Clearing afterVowel makes a second mark in a row a problem.
      out.marks.push_back(out.vowels);
      afterVowel = false;
      continue;
    }
    char c = '\'';
    if (!IsApostrophe(ch)) {
      // One character in, one byte out; a space for a character outside cp1251.
      c = LowerCp1251(Utf8ToCp1251(ch)[0]);
      if (c == '\xB4') c = '\xE3';  // ґ is read as г, and looked up so
      // The byte is still appended, so parsing goes on and a first side like this makes the line
      // Unrepresentable rather than Malformed.
      if (!IsFormByte(Byte(c))) out.unrepresentable = true;
    }
    out.form += c;
    afterVowel = InVowelSet(c);
    if (afterVowel) ++out.vowels;
  }
  // Reached for an empty side, such as the text before a leading "|", or a line that is only "?".
  if (out.form.empty()) out.problem = "no word form";
  return out;
}

ListLine Malformed(std::string problem) {
  ListLine line;
  line.kind = ListLine::Kind::Malformed;
  line.problem = std::move(problem);
  return line;
}

}  // namespace

ListLine ParseStressLine(std::string_view utf8) {
  std::string_view text = Trim(utf8);
  if (text.empty() || text.front() == '#') return {};
  if (!IsValidUtf8(text)) return Malformed("not UTF-8 text");

  const size_t bar = text.find('|');
  const bool pair = bar != std::string_view::npos;
  if (pair && text.find('|', bar + 1) != std::string_view::npos) return Malformed("more than one \"|\"");
  // A trailing "?" is read only when there is no "|". On a pair line it stays in the second side,
  // whose form then differs from the first, so the line comes back Malformed.
  const bool more = !pair && text.back() == '?';
  if (more) text.remove_suffix(1);

  const MarkedForm first = ParseMarkedForm(pair ? text.substr(0, bar) : text);
  if (!first.problem.empty()) return Malformed(first.problem);

  ListLine line;
  // Only the first side decides Unrepresentable; in a pair the second side must spell the same
  // bytes.
  line.kind = first.unrepresentable ? ListLine::Kind::Unrepresentable : ListLine::Kind::Form;
  line.form = first.form;
  if (pair) {
    const MarkedForm second = ParseMarkedForm(text.substr(bar + 1));
    if (!second.problem.empty()) return Malformed(second.problem + " after \"|\"");
    if (first.form != second.form) return Malformed("the two sides of \"|\" are different forms");
    if (first.marks.size() != 1 || second.marks.size() != 1)
      return Malformed("each side of \"|\" needs exactly one stress mark");
    // d and g may be equal. ру+ки|руки+ gives vowels {1} with genitive 2, while ру+ки|ру+ки gives
    // genitive 1.
    const int d = first.marks[0];
    const int g = second.marks[0];
    line.stress = FormStress{{d}, false, g};
    return line;
  }
  if (first.marks.empty()) {
    if (more) return Malformed("\"?\" without a stress mark");
    if (first.vowels > 1) {
      // An Unrepresentable form keeps that kind; only a plain Form becomes Unmarked.
      line.kind = line.kind == ListLine::Kind::Form ? ListLine::Kind::Unmarked : line.kind;
      return line;
    }
    return line;  // no vowel, or a one-vowel clitic read without stress
  }
  // Sorting and dropping repeats gives the ascending, unique order that FormStress requires.
  std::vector<int> vowels = first.marks;
  std::sort(vowels.begin(), vowels.end());
  vowels.erase(std::unique(vowels.begin(), vowels.end()), vowels.end());
  line.stress = FormStress{std::move(vowels), more, 0};
  return line;
}

std::string FormatStressLine(std::string_view form, const FormStress& stress) {
  int vowelCount = 0;
  for (char c : form) vowelCount += InVowelSet(c) ? 1 : 0;
  // Any accepted vowel outside 1..vowelCount, or a genitive beyond the count, gives the empty
  // result. A genitive of 0 means no pair and passes.
  for (int n : stress.vowels)
    if (n < 1 || n > vowelCount) return {};
  if (stress.genitive > vowelCount) return {};

  auto marked = [&](const std::vector<int>& marks) {
    std::string cp;
    int v = 0;
    for (char c : form) {
      cp += c;
      // Because of the &&, ++v runs only for vowels, so v is the vowel's number; a "+" follows
      // each vowel whose number is in marks.
      if (InVowelSet(c) && std::find(marks.begin(), marks.end(), ++v) != marks.end()) cp += '+';
    }
    return Cp1251ToUtf8(cp);
  };
  // No stress writes the bare form even when more is set, so a "?" never stands without a mark.
  if (stress.vowels.empty()) return Cp1251ToUtf8(form);
  // A pair writes both sides and never a "?". Vowels {1} with genitive 2 on руки gives
  // ру+ки|руки+.
  if (stress.genitive != 0) return marked(stress.vowels) + "|" + marked({stress.genitive});
  return marked(stress.vowels) + (stress.more ? "?" : "");
}

}  // namespace zv::dict
