// XVRVERSION: the add-in's version.
#include "frame/registration.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "C",
    .helpTopic = 79,
    .french = {"VERSION", "XVRVERSION", "", "Renvoie le numéro de version de Xelvaris. ", {}},
    .english = {"VERSION", "XVRVERSION", "", "Returns Xelvaris's version number. ", {}},
};

}  // namespace

// Type "C" hands over a pointer to null-terminated bytes, so the text must outlive the call, as a
// string literal does.
XLL_EXPORT(const char*) VERSION() { return "4.2"; }

void RegisterVersion() { SwitchedRegistration(record); }
