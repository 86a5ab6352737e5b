#pragma once
// The first include of every header on the window's side: app/, export/ and each subsystem's window/
// folder. The code that reads alone is built as the emitra_core library with SABLEFORM_CORE defined, so a
// file of it that includes one of these headers does not compile.

#ifdef SABLEFORM_CORE
#error "this header is on the window's side (app/, window/): emitra_core reads alone and cannot include it"
#endif
