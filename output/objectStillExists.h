#pragma once
// Whether the campaign object that an entry of a mission text names still
// exists, so that the writer keeps its line and sections: an air group with an
// aircraft alive, a column with a unit left, an artillery or radar object not
// destroyed (all judged on the world), or a building of a production site,
// airfield or port not destroyed (judged on its store, read anew from its file,
// or built from the text's file when that file is missing). Reads only.
#include <string>

class campaignWorld;
class missionText;
class storeSnapshot;

bool objectStillExists(const std::string& name, const campaignWorld& world, const missionText& text);
// The same with the stores that the caller has read for the whole file.
bool objectStillExists(const std::string& name, const campaignWorld& world, const missionText& text,
                       storeSnapshot& stores);
