// Ctrl+C and SIGTERM end zvuchaika-say at once, with the shell's exit codes
// and no half-written -w file; a run that ignores them is killed, not waited for.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/cli/say_fixture.h"

extern char** environ;

namespace zv {
namespace {

using namespace std::chrono_literals;
using test::SayTest;

// zvuchaika-say in the background, with extra environment variables.
pid_t Spawn(const std::filesystem::path& folder, const std::vector<std::string>& args,
            const std::vector<std::string>& env) {
  std::vector<std::string> all = {ZV_SAY, "--data", folder.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(env);
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  posix_spawn(&pid, ZV_SAY, nullptr, nullptr, argv.data(), envp.data());
  return pid;
}

// The exit code, or -1 when the run had to be killed after the deadline.
int ExitWithin(pid_t pid, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(20ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

// Waits (up to 30 s) until the condition holds.
bool Within30s(const std::function<bool()>& done) {
  for (int i = 0; i < 1500 && !done(); ++i) std::this_thread::sleep_for(20ms);
  return done();
}

bool HasPartFile(const std::filesystem::path& folder) {
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().starts_with("out.wav.part-")) return true;
  return false;
}

TEST_F(SayTest, InterruptAndTerminateStopPlayingAndWritingAtOnce) {
  WriteVoice();
  std::string text;
  for (int i = 0; i < 60000; ++i) text += "мама тато\n";
  dir.Write("long.txt", text);
  for (const auto& [signal, code] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    // Playing: the disk driver takes the sound in real time.
    const auto sound = dir.path() / "sound.raw";
    std::filesystem::remove(sound);
    const pid_t player = Spawn(data(), {"--voice", "3", "--play", "-f", Out("long.txt")},
                               {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()});
    ASSERT_GT(player, 0);
    EXPECT_TRUE(Within30s([&] { return std::filesystem::exists(sound) && std::filesystem::file_size(sound) > 0; }));
    ::kill(player, signal);
    EXPECT_EQ(ExitWithin(player, 10s), code) << "playing, signal " << signal;

    // Writing: the old file stays whole, and no working file is left.
    dir.Write("out.wav", "old");
    const pid_t writer = Spawn(data(), {"--voice", "3", "-w", Out("out.wav"), "-f", Out("long.txt")}, {});
    ASSERT_GT(writer, 0);
    EXPECT_TRUE(Within30s([&] { return HasPartFile(dir.path()); }));
    ::kill(writer, signal);
    EXPECT_EQ(ExitWithin(writer, 10s), code) << "writing, signal " << signal;
    EXPECT_EQ(dir.Read("out.wav"), "old");
    EXPECT_FALSE(HasPartFile(dir.path()));
  }
}

}  // namespace
}  // namespace zv
