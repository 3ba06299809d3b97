#pragma once
// The line that the writer puts in place of a single entry of a mission text,
// rebuilt from the campaign: a ground column's "[Chiefs]" line with the units it
// has left, a stationary object's line from its record (an artillery or radar
// object from the world, a site building from its store, read anew), and an air
// group's list line from the tag. "NoString" for the map, time and player tags,
// whose lines the writer makes itself. The country written is the record's
// own, never its side. Reads only.
#include <string>

class campaignWorld;
class missionText;
class storeSnapshot;

std::string buildObjectLine(const std::string& name, const campaignWorld& world, const missionText& text);
// The same with the stores that the caller has read for the whole file.
std::string buildObjectLine(const std::string& name, const campaignWorld& world, const missionText& text,
                            storeSnapshot& stores);
