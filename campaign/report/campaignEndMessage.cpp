/*
 * Defines the shared end-of-campaign message, which starts out as "NoString".
 */
#include "campaign/report/campaignEndMessage.h"

std::string campaignEndMessage = "NoString";
