#pragma once
// The pieces the main briefing sentences are made of, and the sentences' own
// texts filled from them. A sentence is kept as one literal in which a key in
// braces, such as {home}, stands for a piece; filling never looks into the
// pieces themselves, so a name may hold any character.
#include <string>

#include "world/map/position.h"
#include "world/objects/roadPoint.h"

struct sentencePieces {
  std::string home;          // {home}: the grid of the group's base
  std::string grid;          // {grid}: the target's stored grid square
  std::string name;          // {name}: the target's name as stored
  std::string blankedName;   // {blankedName}: the name with blanks for underscores
  std::string tag;           // {tag}: a radar's or artillery object's type tag
  std::string kind;          // {kind}: a site's kind
  std::string positionGrid;  // {positionGrid}: the grid of the target's position
  std::string support;       // {support}: the grid of the own troops in contact
  std::string start;         // {start}: the grid where the target column stands
  std::string end;           // {end}: the grid of the last point of its route
  std::string target;        // {target}: the grid of the point a fighter group flies to
  std::string base;          // {base}: the grid of the base of the group it escorts
  std::string altitude;      // {altitude}: an altitude as the sentence writes it
};

std::string fillSentence(const std::string& pattern, const sentencePieces& pieces);

// Grid names under the battle area of "VORNMission.state", with blanks for underscores.
std::string gridText(const position& where);
std::string gridText(const roadPoint& point);
