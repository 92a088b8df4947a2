#pragma once

// Every test program is compiled with this header included first (see
// tests/CMakeLists.txt): VANTREL_TEST_DATA, the folder of the fixtures, is a
// call of this function, whose one definition holds the folder's path. The
// other compile lines then name no path of the clone, and the compiler cache
// serves them to every clone of the project.
namespace vantrel {
const char* testDataFolder();
}
