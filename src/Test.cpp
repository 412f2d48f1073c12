// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Shows how text held in std::string values becomes numbers through the C
// library's strtol (base 10) and strtod, with a little arithmetic on the results.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

int main()
{
    // The error of the write that failed, kept as the line that met it ends:
    // the conversions and allocations after it may change errno even when they
    // succeed, as C allows and some C libraries do.
    int write_error = 0;
#if defined(__cpp_exceptions)
    try {
#else
    // Without exceptions operator new returns a null pointer when memory runs
    // out; a new-handler is the standard way to hear of it.
    std::set_new_handler([] {
        std::fputs("Test: out of memory\n", stderr);
        std::exit(1);
    });
    {
#endif
        const std::string lexicon("this is a multiword lexcicon entry");
        std::cout << lexicon << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const std::string integer("12345");
        const std::string small("0.03");
        const std::string large("9.9e+10");
        std::cout << "The strings are: " << integer << " " << small << " " << large
                  << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const std::int32_t incremented =
            static_cast<std::int32_t>(std::strtol(integer.c_str(), nullptr, 10)) + 1;
        std::cout << "12345 converted into integer and incremented results in: "
                  << incremented << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        // A fresh conversion, not the sum above.
        const std::int32_t added =
            static_cast<std::int32_t>(std::strtol(integer.c_str(), nullptr, 10)) + 10;
        std::cout << "12345 converted into integer and 10 added to it results is: " << added
                  << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const std::string words("this is number 123");
        const std::int32_t leading_words =
            static_cast<std::int32_t>(std::strtol(words.c_str(), nullptr, 10));
        std::cout << "'this is number 123' results in: " << leading_words << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const std::int32_t apples =
            static_cast<std::int32_t>(std::strtol(" 77 apples", nullptr, 10));
        std::cout << "' 77 apples' results in: " << apples << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const float small_value = static_cast<float>(std::strtod(small.c_str(), nullptr));
        std::cout << "converting string " << small
                  << " into float and multiplying by 2 results in: "
                  << static_cast<double>(small_value * 2) << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }

        const float large_value = static_cast<float>(std::strtod(large.c_str(), nullptr));
        std::cout << static_cast<double>(large_value / 100.0F) << std::endl;
        if (!std::cout && write_error == 0) {
            write_error = errno;
        }
#if defined(__cpp_exceptions)
    } catch (const std::bad_alloc&) {
        std::fputs("Test: out of memory\n", stderr);
        return 1;
    }
#else
    }
#endif

    // Once a write failed, the stream wrote nothing more.  A stream can fail
    // with no call that failed, and then there is no reason to give.
    if (!std::cout) {
        if (write_error != 0) {
            std::fprintf(stderr, "Test: write error: %s\n", std::strerror(write_error));
        } else {
            std::fputs("Test: write error\n", stderr);
        }
        return 1;
    }
    return 0;
}
