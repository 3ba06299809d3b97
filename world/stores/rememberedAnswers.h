#pragma once
// The answers the user typed while a store was built from a mission (an aircraft
// model's data, the side of an air group or a column that its mission does not
// tell), remembered for the rest of a run while a `rememberedAnswers` lives.
// The store's file keeps them for every later reader; but a campaign reset deletes
// that file, and when "DataBackup" holds none either, the store is built again
// from the backed-up state. That building takes what the user answered earlier in
// the run instead of asking it again. Without a `rememberedAnswers` nothing is
// remembered and every building asks.
#include <map>
#include <string>

// What the user answers about an aircraft model.
struct aircraftAnswer {
  double ceiling = 0;  // metres
  double radius = 0;   // metres
  std::string type;    // "fighter", "bomber" or "jabo"
};

class rememberedAnswers {
 public:
  // Remembers from now until it ends (one run of Vornhold), in place of any that
  // remembers already.
  rememberedAnswers();
  ~rememberedAnswers();
  rememberedAnswers(const rememberedAnswers&) = delete;
  rememberedAnswers& operator=(const rememberedAnswers&) = delete;

  // The data answered for `model` in this run, counted as taken; null when none
  // was, or when no run remembers.
  static const aircraftAnswer* aircraftData(const std::string& model);
  static void rememberAircraftData(const std::string& model, const aircraftAnswer& answer);

  // The side answered in this run for `subject` (a text naming what was asked
  // about: which group, which column), counted as taken; null when none was.
  static const std::string* side(const std::string& subject);
  static void rememberSide(const std::string& subject, const std::string& answer);

  // How many remembered answers buildings have taken so far: a building that took
  // one used the user's answers as surely as one that asked them.
  static unsigned long long taken();

  // What a building may take besides its files: empty while nothing is
  // remembered, else a text that no other run gives, so that a value built with
  // this run's answers is never handed to another run.
  static std::string inputBesidesFiles();

 private:
  unsigned long long run;
  std::map<std::string, aircraftAnswer> aircraft;
  std::map<std::string, std::string> sides;
  rememberedAnswers* outer;  // the one that remembered before this, and does again after it
};
