#pragma once
// The files that the campaign run of the campaign template gives, line ends
// aside: the state written from the template, the mission written from that
// state after two groups were served, and the briefing of mission 1.

inline const char* const expectedState =
    R"expected([PARTS]
  core.100
  bob.100
[MAIN]
  MAP Land$English_Channel_1940
  BattleArea 0 0 350000 300000 10000
  TIME 10
  WeatherIndex 1
  CloudsHeight 1219
  BreezeActivity 0
  ThermalActivity 1
  player W_RAF_1.002
[GlobalWind_0]
  Power 3.000 0.000 0.000
[Notes]
  MAP Land$English_Channel_1940
[splines]
[AirGroups]
  W_RAF_1.01
  W_LW_2.01
[W_RAF_1.01]
  Flight0 1 3 11
  Class Aircraft.ModelF
  Formation VIC3
  CallSign 23
  Fuel 100
  Weapons 1 1
  Belt _Gun00 Gun.Browning MainBelt 3 11
  SetOnPark 1
  Skill0 0.3 0.3 0.3 0.3
  Skill1 0.3 0.3 0.3 0.3
  Skill2 0.3 0.3 0.3 0.3
  Serial2 K 9
[W_RAF_1.01_Way]
  TAKEOFF 50000.000000 50000.000000 0 0
[W_LW_2.01]
  Flight0 1 2
  Class Aircraft.ModelB
  Formation FINGERFOUR
  CallSign 26
  Fuel 100
  Weapons 1 2
  Detonator Bomb.SC250 3 0 11
  SetOnPark 1
  Aging1 0.5
[W_LW_2.01_Way]
  TAKEOFF 250000.000000 200000.000000 0 0
[CustomChiefs]
[Chiefs]
  0_Chief Armor.Tank_A gb /num_units 2
  1_Chief Ship.Boat_C de
[0_Chief_Road]
  100500.000000 100000.000000 38.400000   0 2 6.11
  150000.000000 100000.000000 38.400000
  199500.000000 100000.000000 38.400000
[1_Chief_Road]
  S 1775.000000 18.000000 0.920000 10.000000 P 230000.000000 60000.000000   0 2 2.78
  231000.000000 60000.000000 0.000000
[Stationary]
  Static1 Stationary.Bicycle gb 100000.000000 100000.000000 0.000000
  Static3 Stationary.Bicycle gb 100200.000000 100000.000000 0.000000
  Static4 Stationary.Bicycle gb 100300.000000 100000.000000 0.000000
  Static5 Stationary.Tent gb 100000.00 100500.00 0.00
  Static20 Stationary.Bicycle gb 200000.000000 100000.000000 0.000000
  Static21 Stationary.Bicycle gb 200100.000000 100000.000000 0.000000
  Static22 Stationary.Bicycle gb 200200.000000 100000.000000 0.000000
  Static23 Stationary.Bicycle gb 200300.000000 100000.000000 0.000000
  Static30 Stationary.Fordson_N gb 50100.000000 50000.000000 0.000000
  Static31 Stationary.Fordson_N gb 50200.000000 50000.000000 0.000000
  Static32 Stationary.Fordson_N gb 50300.000000 50000.000000 0.000000
  Static33 Stationary.Fordson_N gb 50400.000000 50000.000000 0.000000
  Static40 Stationary.Unic_P107 de 230500.000000 60000.000000 0.000000
  Static41 Stationary.Unic_P107 de 230600.000000 60000.000000 0.000000
  Static42 Stationary.Unic_P107 de 230700.000000 60000.000000 0.000000
  Static44 Stationary.Environment.PortCrane de 230600.00 60500.00 0.00
  Static50 Artillery.Flak37 gb 120000.000000 120000.000000 0.000000 /timeout 0 
[Buildings]
  0_bld buildings.House$Shed 1 100000.00 100000.00 0.00
[BuildingsLinks]
[Trigger]
  trigger1 TTime 30
)expected";

inline const char* const expectedMission =
    R"expected([PARTS]
  core.100
  bob.100
[MAIN]
  MAP Land$English_Channel_1940
  BattleArea 0 0 350000 300000 10000
  TIME 10
  WeatherIndex 1
  CloudsHeight 1219
  BreezeActivity 0
  ThermalActivity 1
  player W_RAF_1.002
[GlobalWind_0]
  Power 3.000 0.000 0.000
[Notes]
  MAP Land$English_Channel_1940
[splines]
[AirGroups]
  W_RAF_1.01
  W_LW_2.01
[W_RAF_1.01]
  Flight0 1 3 11
  Class Aircraft.ModelF
  Formation VIC3
  CallSign 23
  Fuel 100
  Weapons 1 1
  Belt _Gun00 Gun.Browning MainBelt 3 11
  SetOnPark 1
  Skill0 0.3 0.3 0.3 0.3
  Skill1 0.3 0.3 0.3 0.3
  Skill2 0.3 0.3 0.3 0.3
  Briefing 1
  Person1_0 1 1 1 1 1 1 1 1 1 2
  Person2_0 2 1 1 1 1 1 1 1 1 3
  Serial2 K 9
[W_RAF_1.01_Way]
  TAKEOFF 50000.000000 50000.000000 0.000000 0.000000
  NORMFLY 60000.000000 60000.000000 1500.000000 300.000000
  AATTACK_BOMBERS 250000.000000 200000.000000 2500.000000 400.000000 W_LW_2.01 1
  LANDING 50000.000000 50000.000000 0.000000 0.000000
[W_LW_2.01]
  Flight0 1 2
  Class Aircraft.ModelB
  Formation FINGERFOUR
  CallSign 26
  Fuel 100
  Weapons 1 2
  Detonator Bomb.SC250 3 0 11
  SetOnPark 1
  Aging1 0.5
  Briefing 2
[W_LW_2.01_Way]
  TAKEOFF 250000.000000 200000.000000 0.000000 0.000000
  GATTACK_TARG 100000.000000 100000.000000 2000.000000 350.500000 Static1 0 /GAttackType DIVE /GAttackPasses ALL_OUT
[CustomChiefs]
[Chiefs]
  0_Chief Armor.Tank_A gb /num_units 2
  1_Chief Ship.Boat_C de
[0_Chief_Road]
  100500.000000 100000.000000 38.400000   0 2 6.11
  150000.000000 100000.000000 38.400000
  199500.000000 100000.000000 38.400000
[1_Chief_Road]
  S 1775.000000 18.000000 0.920000 10.000000 P 230000.000000 60000.000000   0 2 2.78
  231000.000000 60000.000000 0.000000
[Stationary]
  Static1 Stationary.Bicycle gb 100000.000000 100000.000000 0.000000
  Static3 Stationary.Bicycle gb 100200.000000 100000.000000 0.000000
  Static4 Stationary.Bicycle gb 100300.000000 100000.000000 0.000000
  Static5 Stationary.Tent gb 100000.00 100500.00 0.00
  Static20 Stationary.Bicycle gb 200000.000000 100000.000000 0.000000
  Static21 Stationary.Bicycle gb 200100.000000 100000.000000 0.000000
  Static22 Stationary.Bicycle gb 200200.000000 100000.000000 0.000000
  Static23 Stationary.Bicycle gb 200300.000000 100000.000000 0.000000
  Static30 Stationary.Fordson_N gb 50100.000000 50000.000000 0.000000
  Static31 Stationary.Fordson_N gb 50200.000000 50000.000000 0.000000
  Static32 Stationary.Fordson_N gb 50300.000000 50000.000000 0.000000
  Static33 Stationary.Fordson_N gb 50400.000000 50000.000000 0.000000
  Static40 Stationary.Unic_P107 de 230500.000000 60000.000000 0.000000
  Static41 Stationary.Unic_P107 de 230600.000000 60000.000000 0.000000
  Static42 Stationary.Unic_P107 de 230700.000000 60000.000000 0.000000
  Static44 Stationary.Environment.PortCrane de 230600.00 60500.00 0.00
  Static50 Artillery.Flak37 gb 120000.000000 120000.000000 0.000000 /timeout 0 
[Buildings]
  0_bld buildings.House$Shed 1 100000.00 100000.00 0.00
[BuildingsLinks]
[Trigger]
  trigger1 TTime 30
)expected";

// The briefing around its progress report, which the report's own tests cover.
inline const char* const expectedBriefingHead =
    R"expected([Info]
<Name>
Info
<Slide>

<Caption>
Vornhold mission No. 1
<Slide>

<Caption>
)expected";

inline const char* const expectedBriefingSections =
    R"expected([2]
<Name>
Mission: STRIKE
<Description>
Mission: STRIKE
Bomb the factory.
[1]
<Name>
Mission: INTERCEPTION
<Description>
Mission: INTERCEPTION
Intercept the bombers over the port.


You will be flying unescorted!
)expected";
