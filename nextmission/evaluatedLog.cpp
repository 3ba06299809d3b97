#include "nextmission/evaluatedLog.h"

#include "platform/textFile.h"

void setEvaluatedLogAside() {
  if (copyWholeFile("kill.log", "kill.log.evaluated")) removeWholeFile("kill.log");
}
