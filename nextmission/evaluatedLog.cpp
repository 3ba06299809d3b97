#include "nextmission/evaluatedLog.h"

#include "platform/textFile.h"
#include "world/campaignFileNames.h"

void setEvaluatedLogAside() {
  if (copyWholeFile(killLogFileName, evaluatedKillLogFileName)) removeWholeFile(killLogFileName);
}
