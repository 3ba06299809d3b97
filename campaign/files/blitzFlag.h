#pragma once
// Whether the campaign is flown with the Blitz edition of the simulator, whose
// seasonal maps the map line then chooses; kept in "cBlitz".
class blitzFlag {
 public:
  // Clear, then `readOrAsk`.
  blitzFlag();

  // The flag from the first character of "cBlitz" (set when that digit is not 0;
  // a first line that does not begin with a digit is a damaged file, reported as
  // "cBlitz file corrupt!", exit code 1). When the file is missing the
  // Blitz question is asked until 'y' or 'n' is typed, and the answer is written.
  // When the console input ends first, the program ends with exit code 1 and
  // "cBlitz" is not written.
  void readOrAsk();
  // Rewrites "cBlitz" with "0" or "1" and no line end.
  void write() const;

  // The set-up's two uses of the setting, each on a flag of its own that is not
  // kept: `askWhenMissing` reads "cBlitz", asking the question and writing the
  // answer only when the file is missing (`readOrAsk`); `askWhenMissingAndRewrite`
  // then also rewrites the file, so that it holds "0" or "1" whatever it held.
  static void askWhenMissing();
  static void askWhenMissingAndRewrite();

  bool get() const { return flag; }

 private:
  void ask();

  bool flag = false;
};
