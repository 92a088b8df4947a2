#pragma once

namespace vantrel {

// Where a run of long work cut into timer ticks stands after a step: still
// running, ended with its result, ended without one (the attempts ran out),
// or stopped by a cancel request. The Wordsearch generator, the Crossword
// maker and the Text Maze maker all report it, and the window's making runner
// drives any of them by it.
enum class StepStatus { Running, Finished, Failed, Cancelled };

}  // namespace vantrel
