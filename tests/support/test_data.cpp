/*
 * Supplies the fixtures folder's path, fixed when this one file is compiled.
 */
#include "support/test_data.h"

namespace vantrel {

const char* testDataFolder()
{
    return VANTREL_TEST_DATA_DIR;
}

}  // namespace vantrel
