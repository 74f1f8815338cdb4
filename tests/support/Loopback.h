#pragma once

namespace TestSupport {

// A loopback port nothing listens on (bound once to learn a free port, then closed), for
// tests of a refused connection.
int ClosedPort();

} // namespace TestSupport
