#pragma once
// A ground column's road section as the writer writes it: the header "[name_Road]"
// and one line per used point of the route window that the column's first unit
// holds in each vehicle list that holds the column. Nothing is taken from the
// text's own road. Written only for an entry whose tag holds "Chief" and whose
// header line holds "Road". Reads only.
#include "mission/simulatorFile.h"

class campaignWorld;
class missionText;
class nameLookups;
struct roadPoint;

// Appends the section of block start `entry` to `output`.
void appendRoadSection(int entry, const campaignWorld& world, const missionText& text, outputLines& output);
// The same with the name tables of the whole write.
void appendRoadSection(int entry, outputLines& output, nameLookups& lookups);

// One road line: the plain form (x, y, z) when the four "S" numbers are 0, else
// the "S" form (the four numbers, "P", x and y), then the tail, if any.
std::string roadPointLine(const roadPoint& point);
