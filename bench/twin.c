/* SPDX-FileCopyrightText: 2026 the Test authors */
/* SPDX-License-Identifier: MIT */
/* The same eight lines through C stdio, flushed per line: the baseline a user
   would otherwise write. */
#include <stdio.h>
#include <stdlib.h>

/* Converts fixed strings with strtol and strtod and prints the results, each line leaving stdio's
   buffer before the next is formatted. */
int main(void)
{
    const char *lexicon = "this is a multiword lexcicon entry";
    const char *integer = "12345";
    const char *small = "0.03";
    const char *large = "9.9e+10";
    const char *words = "this is number 123";

    printf("%s\n", lexicon);
    fflush(stdout);
    printf("The strings are: %s %s %s\n", integer, small, large);
    fflush(stdout);
    printf("12345 converted into integer and incremented results in: %d\n",
           (int)strtol(integer, NULL, 10) + 1);
    fflush(stdout);
    /* Parses the text again, so this gives 12355, not 12356. */
    printf("12345 converted into integer and 10 added to it results is: %d\n",
           (int)strtol(integer, NULL, 10) + 10);
    fflush(stdout);
    /* No digits lead the text, so strtol stops at the 't' and returns 0; the 123 is never reached. */
    printf("'this is number 123' results in: %d\n", (int)strtol(words, NULL, 10));
    fflush(stdout);
    printf("' 77 apples' results in: %d\n", (int)strtol(" 77 apples", NULL, 10));
    fflush(stdout);
    printf("converting string %s into float and multiplying by 2 results in: %g\n", small,
           (double)((float)strtod(small, NULL) * 2));
    fflush(stdout);
    /* 9.9e+10 / 100 prints as 9.9e+08, since %g turns to exponent form from exponent 6 up. */
    printf("%g\n", (double)((float)strtod(large, NULL) / 100.0f));
    fflush(stdout);
    return 0;
}
