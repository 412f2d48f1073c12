// Test-only: prints the C library's text for each error name given, one a
// line, so that the tests expect the wording of the library the program is
// built with rather than one library's.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    struct Error {
        const char* name;
        int number;
    };
    static const Error errors[] = {
        {"EBADF", EBADF}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG},
        {"EIO", EIO},     {"ENOSPC", ENOSPC}, {"EPIPE", EPIPE},
    };
    for (int i = 1; i < argc; ++i) {
        const Error* found = nullptr;
        for (const Error& error : errors) {
            if (std::strcmp(error.name, argv[i]) == 0) {
                found = &error;
            }
        }
        if (found == nullptr) {
            std::fprintf(stderr, "strerror: unknown error name: %s\n", argv[i]);
            return 2;
        }
        std::puts(std::strerror(found->number));
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("strerror: write error");
        return 1;
    }
    return 0;
}
