#pragma once

#include "platform/core/TempDir.h"
