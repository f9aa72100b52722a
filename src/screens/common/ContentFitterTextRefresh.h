#pragma once

#include "Base/utilities/ContentFitterRefresh.h"

/// The screens' name for the framework's layout refresher.
class ContentFitterTextRefresh : public ContentFitterRefresh {};
