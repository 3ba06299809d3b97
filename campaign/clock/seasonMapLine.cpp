/*
 * Chooses the mission's map line: the text's own line while the Blitz setting is clear, else the
 * English Channel map of the season, where spring and summer share the plain map.
 */
#include "campaign/clock/seasonMapLine.h"

#include "campaign/clock/campaignDate.h"
#include "campaign/files/blitzFlag.h"
#include "mission/missionText.h"
#include "world/core/programForm.h"

namespace {

std::string textMapLine(const missionText& text) {
  // In Vornhold each match overwrites `kept`, so the last line holding "MAP" wins; otherwise the
  // loop stops at the first.
  const bool lastWins = currentProgramForm() == programForm::vornhold;
  std::string kept;
  for (int i = 0; i < text.lines.count(); ++i) {
    const std::string line = text.lines.copyAt(i);
    if (line.find("MAP") == std::string::npos) continue;
    kept = line;
    if (!lastWins) break;
  }
  return kept;
}

}  // namespace

std::string seasonMapLine(const missionText& text) {
  const std::string kept = textMapLine(text);
  // Built before the flag, so "campaignTime" is read (or its start date asked) ahead of "cBlitz",
  // even when the text's line is kept.
  const campaignDate date;
  const blitzFlag blitz;
  if (!blitz.get()) return kept;
  const std::string season = date.season();
  if (season == "autumn") return "  MAP Land$English_Channel_1940_Autumn";
  if (season == "winter") return "  MAP Land$English_Channel_1940_Winter";
  return "  MAP Land$English_Channel_1940";
}
