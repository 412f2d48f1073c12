// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Test-only: asks the libraries the program is built with what the tests must
// not take from any one library.
//
//   probe strerror NAME...   the C library's text for each error name, one a line
//   probe string-capacity    how many characters a std::string holds before it
//                            needs memory of its own
//   probe fd-open N          exits 0 if descriptor N is open when main starts,
//                            1 if it is closed: whether something in the
//                            process, such as a preloaded library, opened a
//                            file into a descriptor the caller had closed
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int strerror_texts(int count, char** names)
{
    struct Error {
        const char* name;
        int number;
    };
    static const Error errors[] = {
        {"EBADF", EBADF}, {"EFBIG", EFBIG}, {"EINVAL", EINVAL}, {"EIO", EIO},
        {"ENOSPC", ENOSPC}, {"EPIPE", EPIPE},
#if defined(EDQUOT)
        {"EDQUOT", EDQUOT},
#endif
    };
    for (int i = 0; i < count; ++i) {
        const Error* found = nullptr;
        for (const Error& error : errors) {
            if (std::strcmp(error.name, names[i]) == 0) {
                found = &error;
            }
        }
        if (found == nullptr) {
            std::fprintf(stderr, "probe: unknown error name: %s\n", names[i]);
            return 2;
        }
        std::puts(std::strerror(found->number));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int status = 2;
    if (argc >= 2 && std::strcmp(argv[1], "strerror") == 0) {
        status = strerror_texts(argc - 2, argv + 2);
    } else if (argc == 3 && std::strcmp(argv[1], "fd-open") == 0) {
        struct stat file {};
        return fstat(std::atoi(argv[2]), &file) == -1 ? 1 : 0;
    } else if (argc == 2 && std::strcmp(argv[1], "string-capacity") == 0) {
        std::printf("%zu\n", std::string().capacity());
        status = 0;
    } else {
        std::fputs("usage: probe strerror NAME... | probe string-capacity | probe fd-open N\n",
                   stderr);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("probe: write error");
        return 1;
    }
    return status;
}
