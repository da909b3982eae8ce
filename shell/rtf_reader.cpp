/*
 * A single-pass Reader walks the RTF bytes and dispatches on braces, backslashes and text bytes.
 * "{" pushes the group state (destination and character properties) and "}" restores it. Text
 * bytes gather per code page and decode as runs, and Flush inserts each run through one
 * QTextCursor in the format of the current state. Paragraph marks wait as a count, so the last one
 * can be left out. The font and colour tables fill maps that formatting later looks up by number.
 */
#include "shell/rtf_reader.h"

#include <QColor>
#include <QTextCursor>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/code_page_decoder.h"
#include "shell/rtf_words.h"

namespace zv {
namespace {

// These limits keep broken input bounded: nesting depth, stored letters of a control word, and
// parameter digits.
constexpr size_t kMaxDepth = 1000;
constexpr size_t kMaxWordLength = 32;
constexpr size_t kMaxParamDigits = 10;
// 144 points: a line about 230 pixels tall still fits three times in the
// editor's height, where a larger size drew a glyph screens tall.
constexpr int kMaxHalfPoints = 288;

enum class Destination { Text, Skip, FontTable, ColorTable };

// Character properties and the destination, saved and restored by groups.
struct GroupState {
  Destination destination = Destination::Text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool hidden = false;
  int halfPoints = 0;  // 0: not given
  int color = 0;       // 0: automatic
  int font = -1;       // -1: the default font
  int skipPerUnicode = 1;
};

struct FontEntry {
  QString name;
  int codePage = 0;  // 0: the document's code page
};

class Reader {
 public:
  Reader(std::string_view in, QTextDocument& document) : in_(in), cursor_(&document) {}

  void Run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': Control(); break;
        case '\r':
        case '\n': break;
        default: Byte(static_cast<unsigned char>(c)); break;
      }
    }
    Flush();
    // The last paragraph mark belongs to the document itself.
    for (int i = 1; i < pendingBlocks_; ++i) cursor_.insertBlock();
  }

 private:
  void OpenGroup() {
    Flush();
    skip_ = 0;
    starred_ = false;
    if (stack_.size() >= kMaxDepth) {
      // Past kMaxDepth a group is only counted, so its "}" restores nothing, and properties set
      // inside it last until a counted group closes.
      ++overflow_;
      return;
    }
    stack_.push_back(state_);
  }

  void CloseGroup() {
    Flush();
    skip_ = 0;
    starred_ = false;
    // A font entry that lacks its ";" is completed when its group closes.
    if (state_.destination == Destination::FontTable) EndFontEntry();
    if (overflow_ > 0) {
      --overflow_;
    } else if (!stack_.empty()) {
      state_ = stack_.back();
      stack_.pop_back();
    }
  }

  void Control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    // A letter starts a control word; any other character is a one-character control symbol.
    if (IsLetter(c)) return Word();
    ++pos_;
    switch (c) {
      case '\'': return HexByte();
      case '*': starred_ = true; return;
      case '\\':
      case '{':
      case '}': return Byte(static_cast<unsigned char>(c));
      case '~': return Unicode(QChar(0x00A0));
      case '_': return Unicode(QChar(0x2011));
      case '\r':
      case '\n': return Paragraph();
      default: return;  // "\-" and unknown symbols
    }
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  void Word() {
    std::string word;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
      // Letters past kMaxWordLength are read but not stored, so an overlong word equals none of
      // the known words.
      if (word.size() < kMaxWordLength) word.push_back(in_[pos_]);
      ++pos_;
    }
    bool negative = false;
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    bool hasParam = false;
    long long value = 0;
    size_t digits = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      // Digits after the tenth are read but ignored, and the value is then capped:
      // "\fs99999999999" keeps 9999999999, which is capped to 2147483647, and "fs" then clamps it
      // to 288.
      if (digits++ < kMaxParamDigits) value = value * 10 + (in_[pos_] - '0');
      hasParam = true;
      ++pos_;
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
    const int param = static_cast<int>(negative ? -value : value);
    // Flushing here gives the text before the word the format that was in force before it.
    Flush();
    // "\*" covers only the word right after it; std::exchange clears the flag whether or not that
    // word is skipped.
    if (std::exchange(starred_, false) && SkipsWhenStarred(word)) {
      state_.destination = Destination::Skip;
      return;
    }
    Apply(word, hasParam, param);
  }

  void Apply(std::string_view w, bool hasParam, int param) {
    // A toggle is on without a parameter or with a nonzero one: "\b" and "\b1" set bold, "\b0"
    // clears it.
    const bool on = !hasParam || param != 0;
    if (w == "bin") {
      // Binary data longer than the rest of the file is a broken count, not
      // data: skipping it would swallow the whole document.
      const auto count = static_cast<size_t>(std::max(param, 0));
      if (count <= in_.size() - pos_) pos_ += count;
      return;
    }
    if (w == "fonttbl") {
      state_.destination = Destination::FontTable;
      return;
    }
    if (w == "colortbl") {
      state_.destination = Destination::ColorTable;
      return;
    }
    if (IsSkippedDestination(w)) {
      state_.destination = Destination::Skip;
      return;
    }
    // Document-wide words are checked before the table destinations, so "\deff" inside the font
    // table still applies. Inside a table every other word goes to that table's handler, so "\f"
    // there starts a font entry and does not change state_.font.
    if (w == "ansicpg") codePage_ = param;
    else if (const int set = CodePageOfCharacterSet(w); set != 0) codePage_ = set;
    else if (w == "deff") defaultFont_ = param;
    else if (state_.destination == Destination::FontTable) FontTableWord(w, param);
    else if (state_.destination == Destination::ColorTable) ColorTableWord(w, param);
    else if (w == "uc") state_.skipPerUnicode = std::clamp(param, 0, 10);
    else if (w == "u") {
      // Control characters are no text, whether given as bytes or as \u.
      const auto code = static_cast<char16_t>(param < 0 ? param + 65536 : param);
      if (code >= 0x20 || code == '\t') Unicode(QChar(code));
      skip_ = state_.skipPerUnicode;
    }
    else if (w == "par" || w == "sect" || w == "page" || w == "row" || w == "nestrow") Paragraph();
    else if (w == "line") Unicode(QChar(QChar::LineSeparator));
    else if (w == "tab" || w == "cell" || w == "nestcell") Unicode(QChar('\t'));
    else if (w == "emdash") Unicode(QChar(0x2014));
    else if (w == "endash") Unicode(QChar(0x2013));
    else if (w == "lquote") Unicode(QChar(0x2018));
    else if (w == "rquote") Unicode(QChar(0x2019));
    else if (w == "ldblquote") Unicode(QChar(0x201C));
    else if (w == "rdblquote") Unicode(QChar(0x201D));
    else if (w == "bullet") Unicode(QChar(0x2022));
    else if (w == "emspace" || w == "enspace") Unicode(QChar(' '));
    else if (w == "plain") {
      const auto keep = state_;
      state_ = GroupState();
      state_.destination = keep.destination;
      state_.skipPerUnicode = keep.skipPerUnicode;
    }
    else if (w == "b") state_.bold = on;
    else if (w == "i") state_.italic = on;
    else if (w == "strike" || w == "striked") state_.strike = on;
    else if (w == "ulnone") state_.underline = false;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulwave" ||
             w == "ulth") state_.underline = on;
    else if (w == "v") state_.hidden = on;
    else if (w == "fs") state_.halfPoints = std::clamp(param, 0, kMaxHalfPoints);
    else if (w == "cf") state_.color = param;
    else if (w == "f") state_.font = param;
  }

  // In the font table "\f" completes the previous entry and starts the next. \fcharset and \cpg
  // set its code page, the later one winning; words before any "\f" are ignored.
  void FontTableWord(std::string_view w, int param) {
    if (w == "f") {
      EndFontEntry();
      fontNumber_ = param;
    } else if (w == "fcharset" && fontNumber_ >= 0) {
      fonts_[fontNumber_].codePage = CodePageOfCharset(param);
    } else if (w == "cpg" && fontNumber_ >= 0) {
      fonts_[fontNumber_].codePage = param;
    }
  }

  void ColorTableWord(std::string_view w, int param) {
    // Components are clamped to 0..255. Any other word leaves colorGiven_ unset, so an entry of a
    // bare ";" stays automatic.
    const int v = std::clamp(param, 0, 255);
    if (w == "red") red_ = v;
    else if (w == "green") green_ = v;
    else if (w == "blue") blue_ = v;
    else return;
    colorGiven_ = true;
  }

  void EndFontEntry() {
    // An entry with no number or no name changes nothing. The name decodes in the font's own code
    // page, which its \fcharset may already have set.
    if (fontNumber_ >= 0 && !fontName_.empty()) {
      const QString name = decoder_.Decode(CodePageOf(fontNumber_), fontName_).trimmed();
      if (!name.isEmpty()) fonts_[fontNumber_].name = name;
    }
    fontName_.clear();
  }

  static int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void HexByte() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
      // A "\'" without two hex digits is dropped: "\'4z" consumes the "4" and leaves "z" as text.
      const int d = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
      if (d < 0) return;
      value = value * 16 + d;
      ++pos_;
    }
    Byte(static_cast<unsigned char>(value));
  }

  // One byte of text in the current font's code page.
  void Byte(unsigned char b) {
    // The fallback skip counts bytes in every destination, not just in text.
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (state_.destination) {
      case Destination::Skip: return;
      case Destination::FontTable:
        if (b == ';') EndFontEntry();
        else fontName_ += static_cast<char>(b);
        return;
      case Destination::ColorTable:
        if (b == ';') {
          // A bare ";" stores an invalid QColor, which Format never applies.
          colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
          red_ = green_ = blue_ = 0;
          colorGiven_ = false;
        }
        return;
      case Destination::Text:
        if ((b >= 0x20 || b == '\t') && !state_.hidden) TextByte(b);
        return;
    }
  }

  // Bytes of one code page gather until something else comes, so that a
  // double-byte character decodes whole.
  void TextByte(unsigned char b) {
    const int codePage = CodePageOf(EffectiveFont());
    // A change of code page decodes the gathered bytes first, so bytes in 1251 followed by bytes
    // in 932 decode as two separate runs.
    if (codePage != bytesCodePage_) DecodeBytes();
    bytesCodePage_ = codePage;
    bytes_ += static_cast<char>(b);
  }

  void DecodeBytes() {
    if (bytes_.empty()) return;
    Append(decoder_.Decode(bytesCodePage_, bytes_));
    bytes_.clear();
  }

  void Unicode(QChar c) {
    if (state_.destination != Destination::Text || state_.hidden) return;
    DecodeBytes();
    Append(c);
  }

  void Append(const QString& text) {
    // Waiting paragraph marks become blocks only when more text arrives, which is how the final
    // mark stays unwritten.
    for (; pendingBlocks_ > 0; --pendingBlocks_) cursor_.insertBlock();
    text_ += text;
  }

  void Paragraph() {
    if (state_.destination != Destination::Text) return;
    Flush();
    // "a\par\par}" leaves two marks waiting; Run inserts one block for them, which gives "a" and
    // an empty paragraph.
    ++pendingBlocks_;
  }

  int EffectiveFont() const { return state_.font >= 0 ? state_.font : defaultFont_; }

  int CodePageOf(int font) const {
    const auto it = fonts_.find(font);
    // A font with no code page of its own, or a number missing from the table, uses the document's
    // code page, which is 1252 until a word sets it.
    return it != fonts_.end() && it->second.codePage != 0 ? it->second.codePage : codePage_;
  }

  QTextCharFormat Format() const {
    QTextCharFormat f;
    if (state_.bold) f.setFontWeight(QFont::Bold);
    if (state_.italic) f.setFontItalic(true);
    if (state_.underline) f.setFontUnderline(true);
    if (state_.strike) f.setFontStrikeOut(true);
    // \fs counts half-points: "\fs24" gives 12 points, and the clamp caps the size at 144.
    if (state_.halfPoints > 0) f.setFontPointSize(state_.halfPoints / 2.0);
    // \cf0 and numbers past the table keep the default colour.
    if (state_.color > 0 && state_.color < static_cast<int>(colors_.size()) && colors_[state_.color].isValid()) {
      f.setForeground(colors_[state_.color]);
    }
    const auto it = fonts_.find(EffectiveFont());
    if (it != fonts_.end() && !it->second.name.isEmpty()) f.setFontFamilies(QStringList{it->second.name});
    return f;
  }

  // Text reaches the document only here, as one insertText per run in one format, so every change
  // to state_ must come after a Flush.
  void Flush() {
    DecodeBytes();
    if (text_.isEmpty()) return;
    cursor_.insertText(text_, Format());
    text_.clear();
  }

  std::string_view in_;
  size_t pos_ = 0;
  QTextCursor cursor_;
  GroupState state_;
  std::vector<GroupState> stack_;
  size_t overflow_ = 0;  // groups opened beyond the depth limit
  int skip_ = 0;         // fallback characters still to skip after \u
  bool starred_ = false;  // "\*" came, the next control word is an ignorable destination
  int codePage_ = 1252;
  int defaultFont_ = 0;
  std::map<int, FontEntry> fonts_;
  int fontNumber_ = -1;
  std::string fontName_;  // bytes in the font's code page
  std::vector<QColor> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;
  CodePageDecoder decoder_;
  std::string bytes_;  // bytes of the current run, not yet decoded
  int bytesCodePage_ = 0;
  QString text_;  // text of the current run, not yet inserted
  int pendingBlocks_ = 0;
};

}  // namespace

bool LooksLikeRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

void ReadRtf(std::string_view rtf, QTextDocument& document) {
  // The reader's cursor starts at the beginning of the emptied document.
  document.clear();
  Reader(rtf, document).Run();
}

}  // namespace zv
