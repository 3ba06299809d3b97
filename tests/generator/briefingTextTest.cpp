/*
 * Checks that fillSentence substitutes each braced key once, so braces inside a filled-in piece
 * stay literal, and that "{start}{end}" fills to an empty string.
 */
#include <gtest/gtest.h>

#include "generator/briefingText.h"

TEST(briefingText, piecesAreFilledInWithoutBeingReadAsKeys) {
  sentencePieces pieces;
  pieces.grid = "AB-1, num pad 5 {name}";
  pieces.name = "Port_{kind}";
  pieces.kind = "port";
  EXPECT_EQ(fillSentence("\n\nAttack the {name} {kind}, at grid {grid}", pieces),
            "\n\nAttack the Port_{kind} port, at grid AB-1, num pad 5 {name}");
  EXPECT_EQ(fillSentence("{start}{end}", pieces), "");
}
