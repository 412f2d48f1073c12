// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// What each hardening flag is there to stop, done on purpose, for CI to
// see a platform stop it:
//   hardening-probe stack|fortify|assertions COUNT
// writes or reads COUNT bytes into a buffer of 8, or one character string,
// says "past the fault" on standard error once it has, and prints what it
// read when nothing stopped it.  COUNT is read when it runs, so that the
// compiler cannot see the fault coming.  big_frame is
// there to be disassembled: a frame of many pages, which stack-clash
// protection touches a page at a time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Flushed: Windows' C runtime buffers standard error when it is no
// console, and a stopped probe never flushes it.
void past() {
    std::fputs("past the fault\n", stderr);
    std::fflush(stderr);
}

__attribute__((noinline)) int stack(std::size_t count) {
    char buffer[8] = {};
    volatile char *bytes = buffer;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = 'x';
    }
    past();
    return bytes[0];
}

__attribute__((noinline)) int fortify(std::size_t count) {
    static const char source[256] = "";
    char buffer[8] = {};
    std::memcpy(buffer, source, count);
    past();
    return static_cast<volatile char *>(buffer)[0];
}

__attribute__((noinline)) int assertions(std::size_t count) {
    const std::string text(1, 'x');
    const char read = text[count];
    past();
    return read;
}
} // namespace

extern "C" __attribute__((noinline)) int big_frame(std::size_t count) {
    volatile char pages[65536];
    pages[count % sizeof pages] = 1;
    return pages[count % sizeof pages];
}

int main(int argc, char **argv) {
    if (argc != 3) {
        return 2;
    }
    const std::size_t count = std::strtoul(argv[2], nullptr, 10);
    const std::string mode = argv[1];
    const int read = mode == "stack" ? stack(count)
        : mode == "fortify"          ? fortify(count)
        : mode == "assertions"       ? assertions(count)
                                     : big_frame(count);
    std::printf("%d\n", read);
    return 0;
}
