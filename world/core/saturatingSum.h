#pragma once
// Sums of the counts and stocks that the campaign files hold. A number edited by
// hand may stand near the limits of an int, where a plain sum would overflow
// (undefined, and in practice a stock turned negative); these are held at the
// limits instead.
#include <climits>

// The value, held within the range of an int.
inline int saturatedInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

inline int saturatingSum(int a, int b) { return saturatedInt(static_cast<long long>(a) + b); }
