// The text and regular-expression functions.
#pragma once

// The records that RegisterSTexte, RegisterNbmots and RegisterTexteInverse pass on stay private to
// their source files.
void RegisterSTexte();
void RegisterNbmots();
void RegisterTexteInverse();
void RegisterAnsi128();
void RegisterRegexStxt();
void RegisterRegComp();
void RegisterRegexNombre();
void RegisterRegexTrouve();
void RegisterRegexNbCar();
void RegisterRegexSubstitue();
