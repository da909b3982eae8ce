/*
 * Speaks one message at a time on a worker thread. Speak passes a Message to Run through next_
 * under mutex_. Run sends 701 BEGIN, walks the pieces in SpeakMessage, clears busy_ and then sends
 * the ending event. Stop requests the current message's stop_source, and Pause sets a flag that is
 * checked at each index mark. busy_ spans from hand-over to the end of speaking, so a new Speak
 * waits only for a message already told to stop.
 */
#include "speechd/speaker.h"

#include <string>

#include "engine/line_road.h"
#include "engine/transcribe.h"

namespace zv::sd {

Speaker::Speaker(SpeechSystem& system, EventSink events)
    : system_(system), events_(std::move(events)), thread_([this](std::stop_token quit) { Run(quit); }) {}

Speaker::~Speaker() {
  // Stopping the current message first lets Run return from speaking, so it can notice the quit
  // request.
  Stop();
  thread_.request_stop();
  // Also wakes any Speak caller waiting for busy_; the jthread member then joins as the object is
  // destroyed.
  changed_.notify_all();
}

bool Speaker::Speak(std::vector<Piece> pieces, const ModuleSettings& settings, const std::function<void()>& accepted) {
  std::unique_lock lock(mutex_);
  // A message that is still speaking refuses the new one. A message that has been told to stop is
  // waited for, and the wait releases the lock meanwhile.
  if (busy_ && !current_.stop_requested()) return false;
  changed_.wait(lock, [&] { return !busy_; });
  // Each message gets a fresh stop_source, so an earlier Stop cannot reach it.
  current_ = std::stop_source();
  pauseAsked_ = false;
  busy_ = true;
  // accepted runs under the lock before next_ is set, so its reply goes out before Run can send
  // 701 BEGIN.
  accepted();
  next_ = Message{std::move(pieces), settings, current_.get_token()};
  changed_.notify_all();
  return true;
}

void Speaker::Stop() {
  std::lock_guard lock(mutex_);
  if (busy_) current_.request_stop();
}

void Speaker::Pause() {
  std::lock_guard lock(mutex_);
  pauseAsked_ = busy_;
}

void Speaker::Run(std::stop_token quit) {
  while (true) {
    Message message;
    {
      std::unique_lock lock(mutex_);
      // The wait returns false once quit is requested, which ends the thread.
      if (!changed_.wait(lock, quit, [&] { return next_.has_value(); })) return;
      message = std::move(*next_);
      next_.reset();
    }
    events_("701 BEGIN\n");
    const Ending ending = SpeakMessage(message);
    {
      std::lock_guard lock(mutex_);
      // busy_ is cleared before the ending event, so a Speak waiting on a stopped message can go
      // ahead.
      busy_ = false;
    }
    changed_.notify_all();
    events_(ending == Ending::Stopped ? "703 STOP\n" : ending == Ending::Paused ? "704 PAUSE\n" : "702 END\n");
  }
}

Speaker::Ending Speaker::SpeakMessage(const Message& message) {
  // Choosing a voice reads its files: only when it changes.
  if (system_.voice() != message.settings.voice()) system_.SelectVoice(message.settings.voice());
  system_.SetSpeed(message.settings.speed);
  for (const Piece& piece : Spell(message.pieces, message.settings.spelling)) {
    // The stop is checked between pieces; within a piece, the same token is passed to SpeakCodes.
    if (message.stop.stop_requested()) return Ending::Stopped;
    if (piece.kind == Piece::Kind::Mark) {
      events_("700-" + piece.text + "\n700 INDEX MARK\n");
      std::lock_guard lock(mutex_);
      // The mark's event is sent first; a pause then ends the message here.
      if (pauseAsked_) return Ending::Paused;
      continue;
    }
    const std::string codes = CodesOf(piece);
    if (!codes.empty()) system_.SpeakCodes(codes, message.stop);
  }
  // A stop that arrives during the last piece still reports Stopped.
  return message.stop.stop_requested() ? Ending::Stopped : Ending::End;
}

std::string Speaker::CodesOf(const Piece& piece) const {
  if (piece.kind == Piece::Kind::Spoken) return Transcribe(piece.text);
  std::string line = piece.text + ' ';
  const RoadData road = system_.road();
  RunFrontEnd(line, road);
  // As in reading aloud: a line the front end leaves shorter than two is not spoken.
  if (line.size() < 2 || line.find_first_not_of(' ') == std::string::npos) return {};
  RunToCodes(line, road);
  return line;
}

}  // namespace zv::sd
