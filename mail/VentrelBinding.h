// The mail library a plug-in sends with: loaded once as the plug-in starts, kept for its life.
#pragma once

#include "mail/VentrelLibrary.h"

#include <string>

namespace mail {

// Loads the library (see VentrelLibrary for how a name is looked for), replacing any bound before.
// Never raises: a library that cannot be loaded must not stop the plug-in's start-up, so the reason is
// kept and every later use raises it.
void BindVentrel(const std::string& name = "libVentrel.so");

// The bound library; raises rtl::Error with the reason when none could be loaded or none was bound.
const VentrelLibrary& BoundVentrel();

} // namespace mail
