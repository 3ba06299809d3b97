#pragma once
// Windows lets a program open a file without sharing it, and virus scanners,
// search indexers and cloud drives' clients do so for a moment; a file removed
// while another program has it open stays "delete pending" until that program
// lets go. A system call refused for such a reason is tried again for about a
// second and a half, with growing pauses, before its failure counts: a step is
// never decided on a file that was only held for a moment.
#include <chrono>
#include <functional>

// How often a call refused as held is tried again, and the pause before each
// retry: 25 ms longer each time, 1.375 s in all.
constexpr int heldFileRetries = 10;
std::chrono::milliseconds heldFilePause(int retry);

// Calls `attempt` until it succeeds (true), fails for a reason that `failedAsHeld`
// does not take for a hold, or has been retried `heldFileRetries` times, with
// `pause` before each retry; whether the last attempt succeeded.
bool retriedWhileHeld(const std::function<bool()>& attempt, const std::function<bool()>& failedAsHeld,
                      const std::function<void(std::chrono::milliseconds)>& pause);
