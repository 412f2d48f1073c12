// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Test-only replacement for the global allocation functions: the Nth call of
// operator new throws std::bad_alloc, N taken from TEST_FAIL_ALLOC (unset or 0:
// never).  When it fails a call it creates the file named by
// TEST_FAIL_ALLOC_MARK, so a test can tell a run that met the failure from one
// that ended before the Nth call.  Linked into a second build of the program.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

unsigned long calls;

unsigned long failing_call()
{
    static const unsigned long n = [] {
        const char* text = std::getenv("TEST_FAIL_ALLOC");
        return text != nullptr ? std::strtoul(text, nullptr, 10) : 0UL;
    }();
    return n;
}

void mark_failure()
{
    const char* path = std::getenv("TEST_FAIL_ALLOC_MARK");
    if (path != nullptr) {
        if (std::FILE* mark = std::fopen(path, "w")) {
            std::fclose(mark);
        }
    }
}

} // namespace

void* operator new(std::size_t size)
{
    if (++calls == failing_call()) {
        mark_failure();
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
