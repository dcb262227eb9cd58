#include "e2e/hostile/attempt.h"

#include <sys/mman.h>
#include <sys/time.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr size_t kCapacity = 1024;
constexpr int kHangSeconds = 20;

char* last = nullptr;

}  // namespace

void Attempt::SetUp() {
    last = static_cast<char*>(mmap(nullptr, kCapacity, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::signal(SIGVTALRM, [](int) { std::abort(); });
}

void Attempt::Begin(std::string_view description) {
    last[description.copy(last, kCapacity - 1)] = '\0';
    const itimerval limit{.it_value = {kHangSeconds}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

const char* Attempt::Last() {
    return last;
}
