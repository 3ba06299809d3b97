#pragma once
// The system's console as the programs meet it: text in UTF-8 both ways, as
// every text the programs hold. Where the console itself works in another
// encoding (Windows: UTF-16, and a code page for narrow text), std::cin and
// std::cout are set up to convert.
#include <string>

// Makes std::cin and std::cout read and write UTF-8 text at the system's console.
void useSystemConsole();

// Turns a name the user typed at the system's console (a file's, a folder's,
// the pilot's) into UTF-8 text. Input that does not come from the console itself
// (a file given as the input) is taken as a file of answers in the console's
// code page (below). False when it is text in neither encoding.
bool typedNameAsText(std::string& name);

// Turns a name given in a file of answers written in `codePage` into UTF-8
// text: it is taken as UTF-8 when it is that, else as text of the code page.
// False when it is neither (where the system has no code pages, when it is not
// UTF-8).
bool answeredNameAsText(std::string& name, unsigned codePage);

// The UTF-8 text of bytes in a Windows code page (866, 1252, 936, ...); false
// when they are no text of it, or where the system has no code pages.
bool textOfCodePage(unsigned codePage, const std::string& bytes, std::string& text);
