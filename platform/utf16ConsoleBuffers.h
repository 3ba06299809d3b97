#pragma once
// Stream buffers through which the programs' UTF-8 text meets a console that
// reads and writes UTF-16 (the Windows console, whose own narrow text is in a
// code page that lacks most letters). The system's calls come in as functions,
// so that the buffers themselves are the same on every system.
#include <functional>
#include <streambuf>
#include <string>

// Hands out what the console reads as UTF-8 text, a line's "\r\n" as "\n". A
// UTF-16 unit whose pair comes in the next piece waits for it. A line that
// begins with Ctrl+Z ends the input, as the console's narrow reading has it.
class utf16InputBuffer : public std::streambuf {
 public:
  // Reads the next piece the user typed; false, or an empty piece, when the
  // input has ended.
  using reader = std::function<bool(std::u16string& piece)>;
  explicit utf16InputBuffer(reader read);

 protected:
  int_type underflow() override;

 private:
  reader read_;
  std::string text_;
  std::u16string waiting_;
  bool ended_ = false;
};

// Writes the programs' text to the console as UTF-16. What is not UTF-8 (a name
// typed in the console's code page into a file of an older version) is read in
// `otherEncoding`. The bytes that begin a UTF-8 sequence still to be completed
// wait for the next write.
class utf16OutputBuffer : public std::streambuf {
 public:
  // Writes the text; false when it could not be written.
  using writer = std::function<bool(const std::u16string& text)>;
  using decoder = std::function<std::u16string(const std::string& bytes)>;
  utf16OutputBuffer(writer write, decoder otherEncoding);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  writer write_;
  decoder otherEncoding_;
  std::string pending_;
};
