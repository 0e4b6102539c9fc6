// The C API: what Excel4 and Excel4v do.
#pragma once

namespace host {

class Excel;

/// Sends the add-in's calls to this Excel from now on; with null, a call ends the process.
void ServeCallsWith(Excel* excel);

}  // namespace host
