// The functions about workbooks, sheets and three-dimensional references.
#pragma once

void RegisterNomFeuille();
void RegisterNomClasseur();
void RegisterDercell();
void RegisterTab3D();
void RegisterRappel();
void RegisterEval();
void RegisterTexteFormule();
void RegisterNbsi3D();
void RegisterDefvarLirevar();
void RegisterPageNum();
void RegisterDecalerFeuille();
void RegisterGetCell();
void RegisterGetWorkbook();
void RegisterGetDocument();
void RegisterGetWorkspace();
void RegisterUnionDecaler();

/// Unsets the slots of DVAR, and gives their values back to Excel.
void ReleaseValueSlots();

/// Drops what the 3D functions remember of a formula that has left occurrences uncalled.
void Reset3DProtocols();
