#pragma once

// Umbrella header of the test support library.
#include "FakeClock.h"
#include "Fixtures.h"
#include "ModelEvents.h"
#include "ModelReset.h"
#include "Screenshots.h"
