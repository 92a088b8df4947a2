#pragma once

#include <memory>

#include "core/ui/tool_window.h"
#ifdef VANTREL_WINDOW_CROSSWORD
#include "crossword/ui/crossword_window.h"
#endif
#ifdef VANTREL_WINDOW_WORDSEARCH
#include "wordsearch/ui/wordsearch_window.h"
#endif
#ifdef VANTREL_WINDOW_WORDSCRAMBLER
#include "wordscrambler/ui/wordscrambler_window.h"
#endif
#ifdef VANTREL_WINDOW_TEXTMAZE
#include "textmaze/ui/textmaze_window.h"
#endif
#ifdef VANTREL_WINDOW_CODEBREAKER
#include "codebreaker/ui/codebreaker_window.h"
#endif
#ifdef VANTREL_WINDOW_TEXTSCRAMBLER
#include "textscrambler/ui/textscrambler_window.h"
#endif

namespace vantrel {

// The tool's own window, when this build has it; null otherwise.
inline std::unique_ptr<ToolWindow> makeToolWindow(ToolKind kind, AppContext& context)
{
    switch (kind) {
#ifdef VANTREL_WINDOW_CROSSWORD
    case ToolKind::Crossword:
        return std::make_unique<CrosswordWindow>(context);
#endif
#ifdef VANTREL_WINDOW_WORDSEARCH
    case ToolKind::Wordsearch:
        return std::make_unique<WordsearchWindow>(context);
#endif
#ifdef VANTREL_WINDOW_WORDSCRAMBLER
    case ToolKind::WordScrambler:
        return std::make_unique<WordScramblerWindow>(context);
#endif
#ifdef VANTREL_WINDOW_TEXTMAZE
    case ToolKind::TextMaze:
        return std::make_unique<TextMazeWindow>(context);
#endif
#ifdef VANTREL_WINDOW_CODEBREAKER
    case ToolKind::CodeBreaker:
        return std::make_unique<CodeBreakerWindow>(context);
#endif
#ifdef VANTREL_WINDOW_TEXTSCRAMBLER
    case ToolKind::TextScrambler:
        return std::make_unique<TextScramblerWindow>(context);
#endif
    default:
        return nullptr;
    }
}

}  // namespace vantrel
