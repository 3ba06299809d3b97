#pragma once
// Tests that run a program's road in processes forked from the test process, one
// per run, each starting from this process's state (a fresh start's, as long as
// the test itself runs no road) and working in the test's own folder. Where death
// tests start the test program anew instead (Windows), each run would work in a
// folder of its own and a sweep would take hours: such a test is skipped there,
// and what differs on Windows (the rename, the roll forward) has tests of
// its own.
#include <gtest/gtest.h>

#ifdef _WIN32
#define SKIP_UNLESS_RUNS_ARE_FORKED() GTEST_SKIP() << "runs natively only"
#else
#define SKIP_UNLESS_RUNS_ARE_FORKED() (void)0
#endif
