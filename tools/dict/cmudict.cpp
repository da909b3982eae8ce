/*
 * Parses one line of festival's CMU dictionary into a CmuEntry, using a cursor over the line. Take
 * matches one punctuation character after spaces, Atom reads a bare token and Quoted reads the
 * word between double quotes. ParseCmuLine walks the nested parentheses in order: the word, the
 * part of speech, then each syllable's phones and its one-digit stress. It returns nothing at the
 * first deviation.
 */
#include "tools/dict/cmudict.h"

namespace zv::dict {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipSpaces() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) ++pos_;
  }
  bool Take(char c) {
    SkipSpaces();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // A run of characters up to a space or a parenthesis.
  std::string_view Atom() {
    SkipSpaces();
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '(' && text_[pos_] != ')' &&
           text_[pos_] != '\r')
      ++pos_;
    return text_.substr(start, pos_ - start);
  }
  // There is no escaping: the word ends at the next double quote, so a word can never contain one.
  std::optional<std::string_view> Quoted() {
    if (!Take('"')) return std::nullopt;
    const size_t end = text_.find('"', pos_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view word = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return word;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<CmuEntry> ParseCmuLine(std::string_view line) {
  Reader in(line);
  CmuEntry entry;
  if (!in.Take('(')) return std::nullopt;
  const auto word = in.Quoted();
  if (!word || word->empty()) return std::nullopt;
  entry.word = *word;
  // The part of speech ("nil" in the header's example) only has to be non-empty; its value is
  // discarded.
  if (in.Atom().empty() || !in.Take('(')) return std::nullopt;
  // Each pass reads one "((phones) stress)" group. The loop ends at the ")" that closes the
  // syllable list.
  while (!in.Take(')')) {
    Syllable syllable;
    if (!in.Take('(') || !in.Take('(')) return std::nullopt;
    while (!in.Take(')')) {
      const std::string_view phone = in.Atom();
      if (phone.empty()) return std::nullopt;
      syllable.phones.emplace_back(phone);
    }
    const std::string_view stress = in.Atom();
    // The stress must be a single digit 0 to 9; "((hh ax) 0)" gives stress 0.
    if (stress.size() != 1 || stress[0] < '0' || stress[0] > '9' || !in.Take(')')) return std::nullopt;
    syllable.stress = stress[0] - '0';
    entry.syllables.push_back(std::move(syllable));
  }
  // This ")" closes the entry. Anything after it on the line is not examined.
  if (!in.Take(')') || entry.syllables.empty()) return std::nullopt;
  return entry;
}

}  // namespace zv::dict
