#pragma once

namespace TestSupport {
// Puts the model, the session and every seam back to their start values, so each test
// starts clean; usage hits go to a closed loopback port. Call it in init() (and cleanup())
// of every test that touches the model.
void resetModel();
} // namespace TestSupport
