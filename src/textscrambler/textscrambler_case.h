#pragma once

#include "core/case_rules.h"

namespace vantrel::textscrambler {

using vantrel::applyCaseMode;
using vantrel::CaseMode;
using vantrel::isCaseMode;

}  // namespace vantrel::textscrambler
