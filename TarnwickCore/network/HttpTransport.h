// What carries out HttpGet's requests: a thread and a transfer per request. It is built as a module
// of its own, loaded on the first request, so a program pays for the network libraries (libcurl
// and the TLS, Kerberos and resolver libraries that come with it) only once it asks a server:
// linked into the clock, they cost it 1.1 MiB of private memory from its start, measured by
// bench/measure-window.sh, which a clock showing a saved place never uses.
#pragma once

#include "network/HttpGet.h"

namespace HttpTransport {

// Starts the request on a thread of its own, as HttpGet::get promises.
QFuture<HttpGet::Result> start(const HttpGet::Request& request);

using Start = decltype(&start);

} // namespace HttpTransport

// The module's one exported function; a program that links the transport in has it too.
extern "C" HttpTransport::Start tarnwickHttpTransport();
