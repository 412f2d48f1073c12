// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Test-only, linked into the second build of the program where it is linked
// dynamically: an fwrite of the executable's own, which the C++ library's
// standard output calls in place of the C library's, as the dynamic linker
// binds it.
// - TEST_FAIL_FWRITE=1: the first write to standard output fails, writing
//   nothing and leaving errno at 0, as a stream may fail with no call that
//   failed; it creates the file named by TEST_FAIL_FWRITE_MARK, so a test
//   can tell that it did.  Every other write is the C library's.
#include <dlfcn.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool failing()
{
    static const bool on = [] {
        const char* text = std::getenv("TEST_FAIL_FWRITE");
        return text != nullptr && std::strcmp(text, "1") == 0;
    }();
    return on;
}

using Write = std::size_t (*)(const void*, std::size_t, std::size_t, std::FILE*);

Write real_fwrite()
{
    static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "fwrite"));
    return real;
}

bool failed;

} // namespace

extern "C" std::size_t fwrite(const void* __restrict data, std::size_t size, std::size_t count,
    std::FILE* __restrict stream)
{
    if (stream == stdout && failing() && !failed) {
        failed = true;
        if (const char* path = std::getenv("TEST_FAIL_FWRITE_MARK")) {
            if (std::FILE* mark = std::fopen(path, "wb")) {
                std::fclose(mark);
            }
        }
        errno = 0;
        return 0;
    }
    return real_fwrite()(data, size, count, stream);
}
