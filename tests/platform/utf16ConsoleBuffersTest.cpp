/*
 * Tests the console stream buffers, which turn UTF-16 pieces from a console reader into UTF-8 for
 * an std::istream, and UTF-8 written to an std::ostream into UTF-16 pieces handed to a writer
 * callback. The input buffer pulls one piece per read and joins a surrogate pair split across
 * pieces. A line that begins with Ctrl-Z, or an empty read, ends the input. The output buffer
 * takes a writer and a decoder for byte runs that are not UTF-8. It holds back an unfinished
 * letter until its end arrives, writes once it fills even without a flush, and turns a false
 * return from the writer into a bad stream.
 */
#include "platform/utf16ConsoleBuffers.h"

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A console that hands out the pieces typed, one per read.
utf16InputBuffer typed(std::vector<std::u16string> pieces) {
  // The lambda is not mutable, so its position lives behind a captured shared pointer. Each call
  // advances it, and once every piece has been handed out the reader returns false.
  auto next = std::make_shared<std::size_t>(0);
  return utf16InputBuffer([pieces, next](std::u16string& piece) {
    if (*next == pieces.size()) return false;
    piece = pieces[(*next)++];
    return true;
  });
}

std::u16string latin1(const std::string& bytes) {
  std::u16string units;
  // The cast through unsigned char keeps a byte above 0x7F from sign-extending, so 0xFC becomes
  // the unit 0x00FC.
  for (const char byte : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(byte));
  return units;
}

}  // namespace

TEST(utf16ConsoleBuffers, whatIsTypedReadsAsUtf8LinesAndWords) {
  // A pair split between two reads, and Windows' line ends.
  utf16InputBuffer buffer =
      typed({u"\u0411\u0438\u0442\u0432\u0430.mis\r\n", u"Sicherung Fl\u00FCge\\\xD83D", u"\xDE00\r\n", u"1 2\r\n"});
  std::istream in(&buffer);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis");
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "Sicherung Fl\xC3\xBCge\\\xF0\x9F\x98\x80");
  int first = 0;
  int second = 0;
  // The last piece, "1 2", reads as two numbers whose sum is 3; after it no word remains.
  EXPECT_TRUE(in >> first >> second);
  EXPECT_EQ(first + second, 3);
  EXPECT_FALSE(in >> line);
}

TEST(utf16ConsoleBuffers, aLineBeginningWithCtrlZOrAnEmptyReadEndsTheInput) {
  for (const std::u16string& end : {std::u16string(u"\x1A\r\n"), std::u16string()}) {
    // The third piece follows the end marker, so only the word "c" is read.
    utf16InputBuffer buffer = typed({u"c\r\n", end, u"never read\r\n"});
    std::istream in(&buffer);
    std::string word;
    EXPECT_TRUE(in >> word);
    EXPECT_FALSE(in >> word);
  }
}

TEST(utf16ConsoleBuffers, writtenTextReachesTheConsoleAsUtf16WithoutSplittingALetter) {
  std::vector<std::u16string> written;
  utf16OutputBuffer buffer(
      [&written](const std::u16string& text) {
        written.push_back(text);
        return true;
      },
      latin1);
  std::ostream out(&buffer);
  // A letter cut between two flushes waits for its end; a name in another
  // encoding, from an older file, is read in that encoding.
  out << "/home/Fl\xC3" << std::flush;
  // "M\xFCller" is not UTF-8; the latin1 decoder reads its 0xFC byte as the unit 0x00FC.
  out << "\xBC" "ge could not be read\n" << "M\xFCller\n" << std::flush;
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0], u"/home/Fl");
  EXPECT_EQ(written[1], u"\u00FCge could not be read\nM\u00FCller\n");
}

TEST(utf16ConsoleBuffers, aLongTextIsWrittenWithoutAFlushAndAFailedWriteFailsTheStream) {
  std::u16string console;
  utf16OutputBuffer buffer(
      [&console](const std::u16string& text) {
        console += text;
        return true;
      },
      latin1);
  std::ostream out(&buffer);
  const std::string line(10000, 'x');
  out << line;
  // No flush was made, so at least 4096 units prove the buffer wrote as it filled.
  EXPECT_GE(console.size(), 4096u);

  utf16OutputBuffer failing([](const std::u16string&) { return false; }, latin1);
  std::ostream closed(&failing);
  closed << "lost\n" << std::flush;
  EXPECT_TRUE(closed.bad());
}
