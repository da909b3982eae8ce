/*
 * Runs the output-module protocol one input line at a time. Feed either collects the lines of a
 * body command until a lone dot or dispatches a one-line command. EndOfBody then acts on the
 * collected lines according to the command remembered in bodyOf_: it builds speech pieces, applies
 * settings or sends replies. Speak hands the pieces to the Speaker, whose accepted callback sends
 * the 200 reply. Log writes to the debug file and, by level, to standard error.
 */
#include "speechd/protocol.h"

#include <charconv>
#include <iostream>

#include "engine/voice_names.h"
#include "frontend/unicode_cp1251.h"
#include "speechd/key_speech.h"

namespace zv::sd {
namespace {

// The commands followed by lines up to a lone ".", with the reply that asks for them.
struct BodyCommand {
  std::string_view name;
  std::string_view reply;
};
constexpr BodyCommand kBodyCommands[] = {
    {"SPEAK", "202 OK SEND DATA"},
    {"CHAR", "202 OK SEND DATA"},
    {"KEY", "202 OK SEND DATA"},
    {"SOUND_ICON", "202 OK SEND DATA"},
    {"SET", "203 OK RECEIVING SETTINGS"},
    {"AUDIO", "207 OK RECEIVING AUDIO SETTINGS"},
    {"LOGLEVEL", "207 OK RECEIVING LOGLEVEL SETTINGS"},
};

// Joins the lines with single line feeds and adds none at the end: {"a","b"} gives "a\nb", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// An empty line has no '=', so the find fails first and line[0] is never read on it.
bool IsSetting(std::string_view line) { return line.find('=') != std::string_view::npos && line[0] != '='; }

}  // namespace

bool Protocol::Feed(std::string_view line) {
  // A CR before the line feed is dropped, so commands and body lines compare the same with CRLF
  // input.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // While a body is open, every line is text until the lone dot, even "QUIT" or "STOP".
  if (!bodyOf_.empty()) {
    if (line == ".") {
      EndOfBody();
    } else {
      // Example: ".." is stored as ".", so it cannot end the body.
      if (line.starts_with("..")) line.remove_prefix(1);  // a dot line sent inside the text
      body_.emplace_back(line);
    }
    return true;
  }
  Log(5, line);
  if (line == "QUIT") {
    speaker_.Stop();
    Reply("210 OK QUIT");
    // False tells the caller to stop reading input.
    return false;
  }
  Command(line);
  return true;
}

void Protocol::Command(std::string_view line) {
  for (const BodyCommand& command : kBodyCommands) {
    if (line == command.name) {
      // Only the remembered name and a cleared body are set here; the lines themselves arrive
      // through Feed.
      bodyOf_ = command.name;
      body_.clear();
      Reply(command.reply);
      return;
    }
  }
  if (line == "STOP") {
    speaker_.Stop();
  } else if (line == "PAUSE") {
    speaker_.Pause();
  } else if (line == "INIT") {
    // Once loaded, the data stays: the speaker may be reading it.
    const std::string error = initialised_ ? std::string() : init_();
    // A failed init leaves initialised_ false, so a later INIT tries again.
    initialised_ = error.empty();
    Reply(initialised_ ? "299-Zvuchaika initialized\n299 OK LOADED SUCCESSFULLY"
                       : "399-" + error + "\n399 ERR CANT INIT MODULE");
  } else if (line == "LIST VOICES") {
    std::string voices;
    // Voice names are cp1251 and are sent as UTF-8, each as name, language "uk" and variant
    // "none", separated by tabs.
    for (char v = '1'; v <= '3'; ++v) voices += "200-" + Cp1251ToUtf8(VoiceName(v)) + "\tuk\tnone\n";
    Reply(voices + "200 OK VOICE LIST SENT");
  } else if (line.starts_with("DEBUG ")) {
    // The argument starts after the six characters of "DEBUG ".
    Debug(line.substr(6));
  } else {
    Log(1, "unknown command: " + std::string(line));
    Reply("300 ERR UNKNOWN COMMAND");
  }
}

void Protocol::EndOfBody() {
  // The command name is taken out before the body is handled, so Feed treats the next line as a
  // command. The explicit clear leaves bodyOf_ empty whatever the move left in it.
  const std::string command = std::move(bodyOf_);
  bodyOf_.clear();
  if (command == "SPEAK") {
    Speak(SsmlPieces(Joined(body_)));
  } else if (command == "SOUND_ICON") {
    // We have no sounds: the icon's name is read.
    Speak({{Piece::Kind::Text, DecodeUserText(Joined(body_))}});
  } else if (command == "CHAR" || command == "KEY") {
    std::vector<Piece> pieces;
    // Only a body of exactly one line is tried. A body of any other length, or a helper that
    // returns no pieces, gives a 305 reply that names the command.
    if (body_.size() == 1) pieces = command == "CHAR" ? CharPieces(body_[0]) : KeyPieces(body_[0]);
    if (pieces.empty()) {
      Reply("305 ERR NOT A " + command);
      return;
    }
    Speak(std::move(pieces));
  } else if (command == "SET") {
    bool valid = true;
    // ApplySetting is called before the && test, so every line is applied even after an invalid
    // one; one bad line makes the whole reply 303.
    for (const std::string& line : body_) valid = ApplySetting(settings_, line) && valid;
    Reply(valid ? "203 OK SETTINGS RECEIVED" : "303 ERR NOT A VALID SETTING");
  } else if (command == "AUDIO") {
    // Our sound goes to our own device, whatever the server would use.
    bool valid = true;
    // The lines are only checked for the name=value form and are never applied.
    for (const std::string& line : body_) valid = IsSetting(line) && valid;
    Reply(valid ? "203 OK AUDIO INITIALIZED" : "303 ERR NOT A VALID SETTING");
  } else if (command == "LOGLEVEL") {
    bool valid = body_.size() == 1 && body_[0].starts_with("log_level=");
    if (valid) {
      // The 10 characters skipped are "log_level=".
      const std::string_view value = std::string_view(body_[0]).substr(10);
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), logLevel_);
      // The whole value must be a number: "3x" or an empty value is refused.
      valid = error == std::errc() && end == value.data() + value.size();
    }
    Reply(valid ? "203 OK LOGLEVEL SET" : "303 ERR NOT A VALID SETTING");
  }
}

void Protocol::Speak(std::vector<Piece> pieces) {
  // The 200 reply is sent from inside Speaker::Speak before the message is handed over, so it goes
  // out before that message's 701 BEGIN.
  const bool taken = speaker_.Speak(std::move(pieces), settings_, [this] { Reply("200 OK SPEAKING"); });
  if (!taken) {
    Log(1, "SPEAK while speaking");
    Reply("401 ERR ALREADY SPEAKING");
  }
}

void Protocol::Debug(std::string_view argument) {
  if (argument.starts_with("ON ")) {
    // Any open debug file is closed first. The new file is opened for appending, and a failed open
    // leaves the stream false, so the reply is 303.
    debugFile_.close();
    debugFile_.open(std::string(argument.substr(3)), std::ios::app);
    Reply(debugFile_ ? "200 OK DEBUGGING ON" : "303 ERR CANNOT OPEN DEBUG FILE");
  } else if (argument.starts_with("OFF")) {
    debugFile_.close();
    Reply("200 OK DEBUGGING OFF");
  } else {
    Reply("300 ERR UNKNOWN COMMAND");
  }
}

void Protocol::Log(int level, std::string_view text) {
  if (debugFile_.is_open()) debugFile_ << text << std::endl;
  // The debug file gets every line whatever its level; standard error gets only lines at or below
  // logLevel_, which starts at 1.
  if (level <= logLevel_) std::cerr << "sd_zvuchaika: " << text << '\n';
}

}  // namespace zv::sd
