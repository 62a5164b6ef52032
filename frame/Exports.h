// The C entry points of the plug-in libraries, bound by the host by name. None returns a value but
// LibApplication, which is our host's own: the library's application object, through which the host
// drives the library's windows as the screen and the user would.
#pragma once

#include "platform/ui/Application.h"

extern "C" {

// Binds the library to the host's open database connection (a db::Connection*); the first and third
// arguments are not used.
void DBSync(void* ignorado, void* bancoHost, void* ignorado2);
// Frees the objects the start-up made, in creation order; windows still open modeless stay.
void LibExit();
ui::TApplication* LibApplication();
}
