/*
 * Turns SSML into pieces: text runs split at line breaks and at sentence ends, and a mark piece
 * for each mark tag's name; other tags are dropped and entities decoded. Each run goes through
 * DecodeUserText as it closes. Spell then rewrites text pieces, replacing characters by their echo
 * names when spelling or punctuation naming is on, and passes other pieces through.
 */
#include "speechd/message_pieces.h"

#include <cstdint>

#include "frontend/char_classes.h"
#include "frontend/echo_texts.h"
#include "frontend/unicode_cp1251.h"

namespace zv::sd {
namespace {

// The character an entity names ("amp", "#1094", "#x44F"), or false.
bool DecodeEntity(std::string_view name, std::string& out) {
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [entity, c] : kNamed) {
    if (name == entity) {
      out += c;
      return true;
    }
  }
  // Numeric form: "#x44F" is read as hex 0x44F and "#1094" as decimal 1094, each appended as
  // UTF-8; "#" or "#x" alone fail.
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return false;
  uint32_t code = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // The bound is tested before each digit is added, so the 32-bit value cannot overflow.
    if (d < 0 || code > 0x10FFFF) return false;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
  }
  AppendUtf8(out, static_cast<char32_t>(code));
  return true;
}

// The value of name="..." or name='...' inside a tag, decoded.
std::string AttributeValue(std::string_view tag, std::string_view attribute) {
  // Each occurrence of the attribute's text is tried; one not followed by '=' and a quote is
  // skipped, and the first good one is returned.
  for (size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
    size_t i = at + attribute.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the next quote of the same kind, so name="it's" keeps its apostrophe.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) continue;
    std::string value;
    std::string_view raw = tag.substr(i + 1, close - i - 1);
    for (size_t k = 0; k < raw.size(); ++k) {
      const size_t semi = raw[k] == '&' ? raw.find(';', k) : std::string_view::npos;
      if (semi != std::string_view::npos && DecodeEntity(raw.substr(k + 1, semi - k - 1), value)) {
        k = semi;
      } else {
        value += raw[k];
      }
    }
    return value;
  }
  return {};
}

bool IsMarkTag(std::string_view tag) {
  // "mark" must end the tag or be followed by a space, tab or '/', so "marker" is not a mark.
  return tag.starts_with("mark") && (tag.size() == 4 || tag[4] == ' ' || tag[4] == '/' || tag[4] == '\t');
}

class Gatherer {
 public:
  void Add(char c) { text_ += c; }
  void Add(std::string_view s) { text_ += s; }
  void Mark(std::string name) {
    EndText();
    pieces_.push_back({Piece::Kind::Mark, std::move(name)});
  }
  void EndText() {
    // Runs holding only whitespace make no piece.
    if (text_.find_first_not_of(" \t\r\n") != std::string::npos) {
      pieces_.push_back({Piece::Kind::Text, DecodeUserText(text_)});
    }
    text_.clear();
  }
  std::vector<Piece> Take() {
    EndText();
    return std::move(pieces_);
  }

 private:
  std::string text_;  // UTF-8 gathered since the last piece
  std::vector<Piece> pieces_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Punctuation the reader hears by name in the "all" mode.
bool IsNamedPunctuation(char c) {
  return (InPunctSet(c) && c != kCR) || InDashSet(c) || c == '"' || Byte(c) == 0xAB || Byte(c) == 0xBB;
}

}  // namespace

std::vector<Piece> SsmlPieces(std::string_view ssml) {
  Gatherer out;
  for (size_t i = 0; i < ssml.size(); ++i) {
    const char c = ssml[i];
    if (c == '<') {
      const size_t close = ssml.find('>', i);
      // Text gathered before it still comes out through Take.
      if (close == std::string_view::npos) break;  // a cut-off tag says nothing
      const std::string_view tag = ssml.substr(i + 1, close - i - 1);
      if (IsMarkTag(tag)) {
        std::string name = AttributeValue(tag, "name");
        for (char& n : name) n = Byte(n) < 0x20 ? ' ' : n;  // a mark event is one line
        out.Mark(std::move(name));
      }
      // Any other tag is skipped whole.
      i = close;
    } else if (c == '&') {
      const size_t semi = ssml.find(';', i);
      std::string decoded;
      // The ten-byte limit keeps a stray '&' from swallowing text up to a distant ';'; an unknown
      // entity leaves the '&' as text.
      if (semi != std::string_view::npos && semi - i <= 10 && DecodeEntity(ssml.substr(i + 1, semi - i - 1), decoded)) {
        out.Add(decoded);
        i = semi;
      } else {
        out.Add(c);
      }
    } else if (c == '\n') {
      // A line break closes the run and is not itself kept.
      out.EndText();
    } else {
      out.Add(c);
      // The ellipsis is three bytes: the first was added above, the other two are added here.
      const bool ellipsis = ssml.substr(i).starts_with("\xE2\x80\xA6");
      if (ellipsis) {
        out.Add(ssml.substr(i + 1, 2));
        i += 2;
      }
      const bool sentenceEnd = ellipsis || c == '.' || c == '!' || c == '?';
      // A stop counts only before whitespace or the end, so "3.14" stays in one run.
      if (sentenceEnd && (i + 1 == ssml.size() || IsSpace(ssml[i + 1]))) out.EndText();
    }
  }
  return out.Take();
}

std::vector<Piece> Spell(const std::vector<Piece>& pieces, Spelling spelling) {
  if (!spelling.spelled && !spelling.punctuationNamed) return pieces;
  std::vector<Piece> out;
  auto add = [&out](Piece::Kind kind, std::string_view text) {
    // Neighbouring pieces of one kind merge, spoken names with a space between and texts directly;
    // marks never merge.
    if (!out.empty() && out.back().kind == kind && kind != Piece::Kind::Mark) {
      if (kind == Piece::Kind::Spoken) out.back().text += ' ';
      out.back().text += text;
    } else {
      out.push_back({kind, std::string(text)});
    }
  };
  for (const Piece& piece : pieces) {
    if (piece.kind != Piece::Kind::Text) {
      out.push_back(piece);
      continue;
    }
    for (char c : piece.text) {
      // In spelling mode spaces and characters with no echo name are dropped; in punctuation mode
      // unnamed characters stay as text.
      const bool named = spelling.spelled ? !IsSpace(c) : IsNamedPunctuation(c);
      const std::string_view name = named ? CharacterEcho(Byte(c), kLayoutUkrainian) : std::string_view();
      if (!name.empty()) {
        add(Piece::Kind::Spoken, name);
      } else if (!spelling.spelled) {
        add(Piece::Kind::Text, std::string_view(&c, 1));
      }
    }
  }
  return out;
}

}  // namespace zv::sd
