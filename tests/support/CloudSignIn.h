#pragma once

namespace TestSupport {
// Signs the fake cloud's demo account in (the session must already point at the cloud) and runs the
// model's load of its first system. False when either fails or takes more than 10 s.
bool signInAndLoad();
} // namespace TestSupport
