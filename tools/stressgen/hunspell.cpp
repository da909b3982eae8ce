/*
 * Reads a hunspell affix file into affix classes with one-byte flags, then applies each dictionary
 * stem's flags to that stem. Every resulting form records which stem bytes it keeps and where they
 * stand. Text is converted to lower-case cp1251 before matching, so each letter, condition
 * position and offset is one byte. Suffixes and plain prefixes go on the stem alone. Prefixes of
 * cross-product classes also go on the forms made by cross-product suffixes; that step runs after
 * all flags are read, so flag order does not matter.
 */
#include "tools/stressgen/hunspell.h"

#include <istream>
#include <map>
#include <sstream>

#include "frontend/unicode_cp1251.h"
#include "tools/stressgen/stress_form.h"

namespace zv::stressgen {

namespace {

// One position of an affix condition: a set of bytes, or any byte but them.
struct ConditionChar {
  std::string bytes;
  bool negated = false;
  bool any = false;

  // A set position matches when the byte's membership differs from negated; in [^ab], any byte
  // except a and b matches.
  bool Matches(char c) const { return any || ((bytes.find(c) != std::string::npos) != negated); }
};

// Turns a condition such as [^ab]c or . into one entry per byte position; a bracketed set stands
// for a single position.
std::vector<ConditionChar> ParseCondition(std::string_view text) {
  std::vector<ConditionChar> out;
  for (size_t i = 0; i < text.size(); ++i) {
    ConditionChar c;
    if (text[i] == '.') {
      c.any = true;
    } else if (text[i] == '[') {
      const size_t close = text.find(']', i);
      if (close == std::string_view::npos) return {};
      std::string_view set = text.substr(i + 1, close - i - 1);
      if (!set.empty() && set[0] == '^') {
        c.negated = true;
        set.remove_prefix(1);
      }
      c.bytes = std::string(set);
      i = close;
    } else {
      c.bytes = std::string(1, text[i]);
    }
    out.push_back(std::move(c));
  }
  return out;
}

struct Affix {
  std::string strip, add;
  std::vector<ConditionChar> condition;
};

struct AffixClass {
  bool prefix = false;
  bool cross = false;
  std::vector<Affix> affixes;
};

// The condition is tested on the stem's last bytes for a suffix and its first bytes for a prefix,
// and the strip text must stand at that same end. A condition or strip longer than the stem fails.
bool ConditionHolds(const Affix& a, std::string_view stem, bool prefix) {
  if (a.condition.size() > stem.size() || a.strip.size() > stem.size()) return false;
  const size_t from = prefix ? 0 : stem.size() - a.condition.size();
  for (size_t i = 0; i < a.condition.size(); ++i)
    if (!a.condition[i].Matches(stem[from + i])) return false;
  return prefix ? stem.substr(0, a.strip.size()) == a.strip : stem.substr(stem.size() - a.strip.size()) == a.strip;
}

// "0" is hunspell's mark for an empty strip or add field.
std::string Field(const std::string& f) { return f == "0" ? std::string() : LowerCase(Utf8ToCp1251(f)); }

std::map<char, AffixClass> ReadAffixes(std::istream& aff) {
  std::map<char, AffixClass> classes;
  std::string line;
  while (std::getline(aff, line)) {
    std::istringstream in(line);
    std::string kind, flag, a, b, c;
    // Rule lines have five fields and header lines four. Lines of other kinds, with fewer fields,
    // or with multi-byte flags are skipped.
    if (!(in >> kind >> flag >> a >> b) || (kind != "SFX" && kind != "PFX") || flag.size() != 1) continue;
    AffixClass& cls = classes[flag[0]];
    // Set on every line of the class, headers and rules alike.
    cls.prefix = kind == "PFX";
    if (!(in >> c)) {  // the class header: cross product and count
      // The header's third field is Y when the class combines with the other side's cross-product
      // affixes.
      cls.cross = a == "Y";
      continue;
    }
    b = b.substr(0, b.find('/'));  // continuation flags: none in our dictionary's affixes
    cls.affixes.push_back({Field(a), Field(b), ParseCondition(Utf8ToCp1251(c))});
  }
  return classes;
}

}  // namespace

std::vector<StemForms> ExpandHunspell(std::istream& aff, std::istream& dic) {
  const std::map<char, AffixClass> classes = ReadAffixes(aff);
  std::vector<StemForms> out;
  std::string line;
  std::getline(dic, line);  // the stem count
  while (std::getline(dic, line)) {
    // Drops a CR left over from CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t slash = line.find('/');
    const std::string stem = LowerCase(Utf8ToCp1251(line.substr(0, slash)));
    const std::string flags = slash == std::string::npos ? std::string() : line.substr(slash + 1);
    if (stem.empty() || !IsUkrainianForm(stem)) continue;
    // The bare stem is form 0 in both lists, keeping all of its bytes from byte 0.
    StemForms entry{stem, {{stem, 0, stem.size(), 0}}};
    std::vector<StemForm> suffixed{entry.forms[0]};
    std::vector<const AffixClass*> crossPrefixes;
    for (const char flag : flags) {
      const auto it = classes.find(flag);
      if (it == classes.end()) continue;
      const AffixClass& cls = it->second;
      if (cls.prefix) {
        if (cls.cross) crossPrefixes.push_back(&cls);
        for (const Affix& a : cls.affixes) {
          // Example: for a 4-byte stem with a 1-byte strip and a 2-byte add, the form keeps stem
          // bytes [1, 4) from byte 2 on.
          if (ConditionHolds(a, stem, true))
            entry.forms.push_back({a.add + stem.substr(a.strip.size()), a.strip.size(), stem.size(), a.add.size()});
        }
        continue;
      }
      for (const Affix& a : cls.affixes) {
        if (!ConditionHolds(a, stem, false)) continue;
        const size_t kept = stem.size() - a.strip.size();
        // A suffix keeps the stem's first bytes at the start of the form.
        StemForm f{stem.substr(0, kept) + a.add, 0, kept, 0};
        entry.forms.push_back(f);
        // Only forms from cross-product suffixes later take cross prefixes.
        if (cls.cross) suffixed.push_back(std::move(f));
      }
    }
    // Prefixes that combine with suffixes (не-, най-) go on every suffixed form.
    for (const AffixClass* cls : crossPrefixes) {
      for (const Affix& a : cls->affixes) {
        // Starts at 1 because the bare stem already took every prefix in the flag loop above.
        for (size_t i = 1; i < suffixed.size(); ++i) {
          const StemForm& s = suffixed[i];
          // A strip longer than the kept stem part would leave keptFrom past keptTo.
          if (!ConditionHolds(a, s.word, true) || a.strip.size() > s.keptTo) continue;
          entry.forms.push_back({a.add + s.word.substr(a.strip.size()), a.strip.size(), s.keptTo, a.add.size()});
        }
      }
    }
    // The stem stays first, since it already passed the same test before expansion.
    std::erase_if(entry.forms, [](const StemForm& f) { return !IsUkrainianForm(f.word); });
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace zv::stressgen
