/* SPDX-FileCopyrightText: 2026 the Test authors */
/* SPDX-License-Identifier: MIT */
/* Runs each program RUNS times, interleaved, with standard output on /dev/null,
   and prints per program: the median wall time per run in microseconds and the
   largest peak resident set in KiB.

     measure RUNS PROGRAM...

   fork, not vfork or posix_spawn: a child that shares this process's memory
   until exec would be charged this process's peak resident set. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e6 + (double)ts.tv_nsec / 1e3;
}

enum { max_programs = 8, max_runs = 100000 };
/* Static, so that no error path has memory to give back. */
static double times[max_programs][max_runs];

/* qsort's comparator: the two pointers are alike by contract. */
static int by_value(const void *a, const void *b) /* NOLINT(bugprone-easily-swappable-parameters) */
{
    double x = *(const double *)a;
    double y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc - 2 > max_programs || atoi(argv[1]) < 1 || atoi(argv[1]) > max_runs) {
        fprintf(stderr, "usage: measure RUNS PROGRAM... (RUNS 1 to %d, at most %d programs)\n",
                max_runs, max_programs);
        return 2;
    }
    size_t runs = (size_t)atoi(argv[1]);
    size_t programs = (size_t)argc - 2;
    long peak[max_programs] = {0};
    for (size_t run = 0; run < runs; run++) {
        for (size_t p = 0; p < programs; p++) {
            const char *path = argv[2 + p];
            double start = now_us();
            pid_t pid = fork();
            if (pid < 0) {
                perror("measure: fork");
                return 1;
            }
            if (pid == 0) {
                int fd = open("/dev/null", O_WRONLY);
                if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) {
                    _exit(126);
                }
                execl(path, path, (char *)NULL);
                _exit(127);
            }
            int status;
            struct rusage usage;
            if (wait4(pid, &status, 0, &usage) < 0) {
                perror("measure: wait4");
                return 1;
            }
            times[p][run] = now_us() - start;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "measure: %s failed (status %d)\n", path, status);
                return 1;
            }
            if (usage.ru_maxrss > peak[p]) {
                peak[p] = usage.ru_maxrss;
            }
        }
    }
    for (size_t p = 0; p < programs; p++) {
        double *t = times[p];
        qsort(t, runs, sizeof *t, by_value);
        double median = runs % 2 ? t[runs / 2] : (t[runs / 2 - 1] + t[runs / 2]) / 2;
        printf("%s %.1f %ld\n", argv[2 + p], median, peak[p]);
    }
    return 0;
}
