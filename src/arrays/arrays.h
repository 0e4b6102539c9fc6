// The array and sorting functions, as the lifecycle sees them.
#pragma once

void RegisterTri();
void RegisterNbDiff();
void RegisterValeursUniques();
void RegisterAleas();
void RegisterMconcat();
void RegisterSuite();
void RegisterTabUnir();
void RegisterTabVisible();

/// Without this, ALEAS would draw the same numbers after every start of Excel.
void SeedAleas();
