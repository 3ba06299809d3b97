/*
 * Keeps a stack of live rememberedAnswers through one static pointer: each constructor makes
 * itself current and saves the previous one, and its destructor restores it, so instances must end
 * in reverse order of their making. The static lookups and remembers act on the current instance,
 * giving null or doing nothing when there is none.
 */
#include "world/stores/rememberedAnswers.h"

namespace {

// The answers of the run that remembers now; null outside one.
rememberedAnswers*& current() {
  static rememberedAnswers* remembering = nullptr;
  return remembering;
}

unsigned long long& takenSoFar() {
  // Counts hits across every instance and is never reset, so callers compare two readings.
  static unsigned long long taken = 0;
  return taken;
}

template <typename answer>
const answer* take(const std::map<std::string, answer>& answers, const std::string& key) {
  const auto found = answers.find(key);
  if (found == answers.end()) return nullptr;
  ++takenSoFar();
  return &found->second;
}

}  // namespace

rememberedAnswers::rememberedAnswers() : outer(current()) {
  static unsigned long long runs = 0;
  // Run numbers start at 1 and only rise, giving each instance its own text in inputBesidesFiles.
  run = ++runs;
  current() = this;
}

rememberedAnswers::~rememberedAnswers() { current() = outer; }

const aircraftAnswer* rememberedAnswers::aircraftData(const std::string& model) {
  return current() == nullptr ? nullptr : take(current()->aircraft, model);
}

void rememberedAnswers::rememberAircraftData(const std::string& model, const aircraftAnswer& answer) {
  if (current() != nullptr) current()->aircraft[model] = answer;
}

const std::string* rememberedAnswers::side(const std::string& subject) {
  return current() == nullptr ? nullptr : take(current()->sides, subject);
}

void rememberedAnswers::rememberSide(const std::string& subject, const std::string& answer) {
  if (current() != nullptr) current()->sides[subject] = answer;
}

unsigned long long rememberedAnswers::taken() { return takenSoFar(); }

std::string rememberedAnswers::inputBesidesFiles() {
  const rememberedAnswers* remembering = current();
  if (remembering == nullptr || (remembering->aircraft.empty() && remembering->sides.empty())) return std::string();
  return "answers of run " + std::to_string(remembering->run);
}
