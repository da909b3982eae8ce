// The module's speaker: one message at a time on its own thread, through the
// reading road and the audio device, with speech-dispatcher's events.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/speech_system.h"
#include "speechd/message_pieces.h"
#include "speechd/module_settings.h"

namespace zv::sd {

class Speaker {
 public:
  // Receives whole event texts ("701 BEGIN\n"), from the speaker's thread.
  using EventSink = std::function<void(std::string_view events)>;

  Speaker(SpeechSystem& system, EventSink events);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Takes the next message. A message being stopped is waited for (its
  // sound has already ended); one still speaking is not replaced: false.
  // accepted() runs before the message's first event can be sent.
  bool Speak(std::vector<Piece> pieces, const ModuleSettings& settings, const std::function<void()>& accepted);
  // Ends the message at once (703 STOP); nothing when idle.
  void Stop();
  // Ends the message at its next index mark (704 PAUSE), or at its end.
  void Pause();

 private:
  enum class Ending { End, Stopped, Paused };
  struct Message {
    std::vector<Piece> pieces;
    ModuleSettings settings;
    std::stop_token stop;
  };

  void Run(std::stop_token quit);
  Ending SpeakMessage(const Message& message);
  std::string CodesOf(const Piece& piece) const;

  SpeechSystem& system_;
  EventSink events_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<Message> next_;
  bool busy_ = false;         // a message handed over and not yet ended
  std::stop_source current_;  // the stop of the latest message
  bool pauseAsked_ = false;
  std::jthread thread_;       // last: it starts once the rest is ready
};

}  // namespace zv::sd
