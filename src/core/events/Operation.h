#pragma once

#include <QtGlobal>

// Identifies one model operation (a load, a post, a reload) so that a screen
// waiting for its own save ignores the outcomes of unrelated ones. 0 is "none".
using OperationId = quint64;
