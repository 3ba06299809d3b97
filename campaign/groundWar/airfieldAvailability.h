#pragma once
// Planes that cannot take off because their base is lost.
class campaignWorld;
class missionText;

// Grounds (clears `available` of) every plane of the world whose air group,
// not destroyed, starts less than 1000 m from an airfield that is either
// destroyed and of the plane's list side, or standing and of the other side
// (the front line has moved over it). Only the group's name picks the planes;
// ports play no part. The airfield's position is that of the running program's
// form. Reads "facilities.dat" and "planes.dat" (built from the text's file when
// they are missing); writes nothing and never makes a plane available again.
void markUnavailablePlanes(campaignWorld& world, const missionText& text);
