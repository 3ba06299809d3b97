/*
 * Tries a call again while it is refused as held, with pauses growing by 25 ms.
 */
#include "platform/heldFileRetry.h"

std::chrono::milliseconds heldFilePause(int retry) { return std::chrono::milliseconds(25 * (retry + 1)); }

bool retriedWhileHeld(const std::function<bool()>& attempt, const std::function<bool()>& failedAsHeld,
                      const std::function<void(std::chrono::milliseconds)>& pause) {
  for (int retry = 0;; ++retry) {
    if (attempt()) return true;
    // Eleven attempts at most, with ten pauses between them.
    if (retry == heldFileRetries || !failedAsHeld()) return false;
    pause(heldFilePause(retry));
  }
}
