#pragma once
// The hand-over between the two programs, kept in "mode": 1 once a mission file
// has been written and its results are still to be evaluated, 0 once the state
// has been advanced and the next mission is still to be written. The state and
// mission writer chooses its file by it.
class modeFlag {
 public:
  // Clear; creates "mode" holding "0" when it is missing, without reading it.
  modeFlag();

  // Writes "mode" (with the flag as it is) when the file is missing.
  void createIfMissing();
  // The flag from the first character of "mode": set when that digit is not 0.
  // A missing file leaves the flag as it is; one whose first line
  // does not begin with a digit is damaged: "mode file corrupt!" is reported and
  // the program ends with exit code 1.
  void read();
  // Rewrites "mode" with "0" or "1" and no line end.
  void write() const;

  // In memory only; any value other than 0 sets the flag.
  void set(int value) { flag = value != 0; }
  bool get() const { return flag; }

 private:
  bool flag = false;
};
