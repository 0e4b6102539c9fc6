// Gives the add-in's unwind tables to the unwinder that is linked into it.
//
// The compiler's start-up code would give them to libgcc_s_dw2-1.dll if anything else in Excel has
// loaded that. Our own unwinder would then find no handler, and the first throw would end Excel.
// So the linker sends the call of __gcc_register_frame here: see src/CMakeLists.txt.
#include <cstdlib>

// The linker defines such a symbol for the start of any section.
extern const char unwindTables[] asm(".startof..eh_frame");

void RegisterFrameInfo(const void* tables, void* entry) asm("___register_frame_info");
void* DeregisterFrameInfo(const void* tables) asm("___deregister_frame_info");
void RegisterUnwindTables() asm("___wrap___gcc_register_frame");

/// Runs before the static initialisers. In a DLL, atexit is for its unloading.
void RegisterUnwindTables() {
    static void* entry[8];  // Room for the unwinder's own record, which takes six words.
    RegisterFrameInfo(unwindTables, entry);
    std::atexit([] { DeregisterFrameInfo(unwindTables); });
}
