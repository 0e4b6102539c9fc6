// The calculation functions: rounding, primes, matrices, statistics and dates.
#pragma once

void RegisterArrondiMat();
void RegisterDetermat();
void RegisterDimPaques();
void RegisterDuree();
void RegisterEstpremier();
void RegisterInversematExt();
void RegisterMminMmax();
void RegisterMoyenneGeoExt();
void RegisterMoyPond();
void RegisterNumSemaine();
void RegisterPremierSuivant();
void RegisterProduitMatExt();
void RegisterVarGroupe();
