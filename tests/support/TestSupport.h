#pragma once

// Umbrella header of the test support library.
#include "CloudSignIn.h"
#include "DocumentEdit.h"
#include "FakeClock.h"
#include "Fixtures.h"
#include "HumidityWrites.h"
#include "ModelEvents.h"
#include "ModelReset.h"
#include "ScheduleDays.h"
#include "ScheduleWizardDriver.h"
#include "Screenshots.h"
#include "SignedInCloud.h"
#include "SystemDocument.h"
