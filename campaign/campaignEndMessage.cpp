/*
 * Holds the campaign's closing message, which starts as "NoString".
 */
#include "campaign/campaignEndMessage.h"

std::string campaignEndMessage = "NoString";
