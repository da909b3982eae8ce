// SIGTERM for the window: the handler only writes one byte into a pipe (no
// Qt call is safe inside a signal handler); the event loop reads it and runs
// the reaction on the UI thread.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace zv {

class TerminationSignal : public QObject {
 public:
  // One at a time: installs the handler; react runs on the UI thread.
  explicit TerminationSignal(std::function<void()> react);
  // Puts the default handler back.
  ~TerminationSignal() override;
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  std::function<void()> react_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zv
