// Loaded into a program under measure with LD_PRELOAD: after each buffer swap it appends the
// monotonic clock, in nanoseconds, to the file that POCKETDECK_BENCH_SWAPS names. The program
// itself is unchanged; the swap is where a frame reaches the screen.
//
// Thread: whichever thread swaps (the program's main thread).
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int swapLog() {
  static int fd = [] {
    const char* path = std::getenv("POCKETDECK_BENCH_SWAPS");
    return path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return fd;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  int n = std::snprintf(line, sizeof line, "%lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  // A lost line shows as a missing frame in the report; nothing here may disturb the program.
  if (int fd = swapLog(); fd >= 0) [[maybe_unused]]
    ssize_t written = ::write(fd, line, n);
}
