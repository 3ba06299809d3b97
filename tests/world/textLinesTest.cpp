/*
 * Tests reading a file into its lines, splitting a line into words, and writing lines back with
 * line feeds.
 */
#include "world/core/textLines.h"

#include <gtest/gtest.h>

#include "support/tempFolder.h"

TEST(textLines, aFileBecomesItsLinesAndALineItsWords) {
  tempFolder folder;
  // The file begins with a byte-order mark and uses carriage-return line ends, yet the first line
  // reads back without either.
  folder.write("f.dat", "\xEF\xBB\xBF" "first line\r\n\tsecond  line \r\n");
  textList<10> lines;
  ASSERT_TRUE(readTextLines("f.dat", lines));
  ASSERT_EQ(lines.count(), 2);
  EXPECT_EQ(lines.copyAt(0), "first line");

  textList<5> words;
  splitWords(lines.copyAt(1), words);
  ASSERT_EQ(words.count(), 2);
  EXPECT_EQ(words.copyAt(0), "second");
  EXPECT_EQ(words.copyAt(1), "line");

  textList<5> none;
  splitWords(" \t ", none);
  EXPECT_EQ(none.count(), 0);

  textList<10> missing;
  // A missing file gives false, which sets it apart from an empty one.
  EXPECT_FALSE(readTextLines("missing.dat", missing));
}

TEST(textLines, writtenLinesEachEndWithALineFeed) {
  tempFolder folder;
  textList<20> lines;
  lines.addCopy("a");
  lines.addCopy("");
  lines.addCopy("c");
  writeTextLines("out.dat", lines);
  EXPECT_EQ(folder.read("out.dat"), "a\n\nc\n");
}
