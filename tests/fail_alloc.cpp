// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Test-only, linked into a second build of the program: the global allocation
// functions and strtol as other libraries may give them.
// - TEST_FAIL_ALLOC=N: the Nth call of operator new fails (unset or 0: never),
//   as when memory runs out: it throws std::bad_alloc.  Where the C++
//   library has no exceptions (WASI's), the library's own operator new is
//   kept, and the malloc of its Nth call fails instead (-Wl,--wrap), so
//   that what the library does then, calling the new-handler, is tried
//   itself.  When it fails a call it creates the file named by
//   TEST_FAIL_ALLOC_MARK, so a test can tell a run that met the failure from
//   one that ended before the Nth call.
// - TEST_CLOBBER_ERRNO=1: calls that succeed leave errno changed, as C allows
//   of any library call: operator new leaves it at ENOMEM, as an allocator
//   that retried may, and strtol, where the linker wraps it, sets EINVAL when
//   it converts nothing, as POSIX allows.  Each kind that did so is written,
//   once, to the file named by TEST_CLOBBER_ERRNO_MARK ("new", "strtol").
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

bool clobbering()
{
    static const bool on = [] {
        const char* text = std::getenv("TEST_CLOBBER_ERRNO");
        return text != nullptr && std::strcmp(text, "1") == 0;
    }();
    return on;
}

// The file the environment variable VARIABLE names, opened to add to, or null.
std::FILE* mark_file(const char* variable)
{
    const char* path = std::getenv(variable);
    return path != nullptr ? std::fopen(path, "ab") : nullptr;
}

// clobbered(KIND, SAID, ERROR): a call of KIND that succeeded leaves errno at
// ERROR, and says so once.
void clobbered(const char* kind, bool& said, int error)
{
    if (!said) {
        said = true;
        if (std::FILE* file = mark_file("TEST_CLOBBER_ERRNO_MARK")) {
            std::fputs(kind, file);
            std::fclose(file);
        }
    }
    errno = error;
}

} // namespace

#if defined(TEST_WRAP_MALLOC)
// The linker sends the calls of operator new(std::size_t) to __wrap__Znwm,
// and every call of malloc to __wrap_malloc.  The Nth call of operator new
// goes on to the C++ library's own, whose malloc then fails: what the
// library does then is what is tried.  The C library's own allocations at
// start-up (WASI's preopened folders) go through untouched.
namespace {
bool failing_malloc = false;
} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the linker's.
extern "C" void* __real_malloc(std::size_t size);
extern "C" void* __real__Znwm(std::size_t size);

extern "C" void* __wrap_malloc(std::size_t size)
{
    if (failing_malloc) {
        failing_malloc = false;
        return nullptr;
    }
    return __real_malloc(size);
}

extern "C" void* __wrap__Znwm(std::size_t size)
{
    if (++calls == failing_call()) {
        if (std::FILE* file = mark_file("TEST_FAIL_ALLOC_MARK")) {
            std::fclose(file);
        }
        failing_malloc = true;
    }
    void* p = __real__Znwm(size);
    failing_malloc = false;
    if (p != nullptr && clobbering()) {
        static bool said = false;
        clobbered("new\n", said, ENOMEM);
    }
    return p;
}
// NOLINTEND(bugprone-reserved-identifier)
#else
void* operator new(std::size_t size)
{
    void* p = nullptr;
    if (++calls == failing_call()) {
        if (std::FILE* file = mark_file("TEST_FAIL_ALLOC_MARK")) {
            std::fclose(file);
        }
    } else {
        p = std::malloc(size != 0 ? size : 1);
    }
    if (p == nullptr) {
#if defined(__cpp_exceptions)
        throw std::bad_alloc();
#else
        if (std::new_handler handler = std::get_new_handler()) {
            handler();
        }
        return p;
#endif
    }
    if (clobbering()) {
        static bool said = false;
        clobbered("new\n", said, ENOMEM);
    }
    return p;
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

#if defined(TEST_WRAP_STRTOL)
// The linker sends the program's calls of strtol here (-Wl,--wrap=strtol).
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the linker's.
extern "C" long __real_strtol(const char* text, char** end, int base);

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the linker's.
extern "C" long __wrap_strtol(const char* text, char** end, int base)
{
    char* stop = nullptr;
    const long value = __real_strtol(text, &stop, base);
    if (end != nullptr) {
        *end = stop;
    }
    if (stop == text && clobbering()) {
        static bool said = false;
        clobbered("strtol\n", said, EINVAL);
    }
    return value;
}
#endif
