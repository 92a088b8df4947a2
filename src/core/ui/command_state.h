#pragma once

namespace vantrel {

// What a tool window is doing, as far as its commands care. The frame derives
// every menu item and toolbar button from it (ToolWindow::updateCommands):
//   hasInput        Make Puzzle
//   canSave         Save, Save As (usually hasInput; a tool sets it where its
//                   own rules enable Save without input, for example after
//                   Open)
//   puzzleExists    Print, Print Answers, Copy Puzzle, Export Picture, Copy
//                   Picture; Show Puzzle while the puzzle is not on show
//   puzzleShown     Show Words / Show Text; while it is set, Cut, Copy,
//                   Paste, Copy List and the character panel are off, and
//                   so is Undo unless undoInPuzzleView
//   undoAvailable   Undo
//   undoInPuzzleView
//                   Undo stays on in the puzzle view while undoAvailable (a
//                   tool whose change of options made in the puzzle view can
//                   be taken back there, and whose document offers Undo in
//                   that view for nothing else)
//   listToCopy      Copy List (word tools: the focused column holds text)
// The frame adds what it keeps itself: whether the editor has a selection
// (Cut, Copy) and whether the clipboard was last seen holding text (Paste).
struct CommandState {
    bool hasInput = false;
    bool canSave = false;
    bool puzzleExists = false;
    bool puzzleShown = false;
    bool making = false;
    bool undoAvailable = false;
    bool undoInPuzzleView = false;
    bool listToCopy = false;
    bool selection = false;
    bool clipboardHasText = false;
};

}  // namespace vantrel
