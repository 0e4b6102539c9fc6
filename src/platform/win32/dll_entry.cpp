#include <windows.h>

// The runtime's start-up code calls this, by the name given here, after the static initialisers.
BOOL WINAPI DllEntry(HINSTANCE, DWORD, void*) asm("_DllMain@12");

BOOL WINAPI DllEntry(HINSTANCE, DWORD, void*) { return TRUE; }
