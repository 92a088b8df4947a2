/*
 * Holds the Text Scrambler window's state: the typed text, the chosen style, the last scramble and
 * the flags that say whether that scramble still stands. Making a puzzle runs a TextScrambler over
 * the text and keeps its output. Edits and style changes only clear puzzleExists_ and leave
 * scrambledText_ as it was. The options dialog is three calls in order, beginOptions,
 * applyOptionChoices and finishOptions, which set and then read layoutChanged_ and
 * appearanceChanged_. One undo point and a snapshot of the saved values sit beside this state,
 * while fonts, headings, case and name live in the shared AppSettings.
 */
#include "textscrambler/textscrambler_document.h"

#include "core/page_layout.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

// Copies every member except settings_, which the copy already shares, so rolling back touches
// none of the process-wide settings.
void TextScramblerDocument::restore(const TextScramblerDocument& copy)
{
    text_ = copy.text_;
    style_ = copy.style_;
    scrambledText_ = copy.scrambledText_;
    hasLineBreaks_ = copy.hasLineBreaks_;
    puzzleExists_ = copy.puzzleExists_;
    numberLines_ = copy.numberLines_;
    doubleSpace_ = copy.doubleSpace_;
    layoutChanged_ = copy.layoutChanged_;
    appearanceChanged_ = copy.appearanceChanged_;
    undoPoint_ = copy.undoPoint_;
    undoOffered_ = copy.undoOffered_;
    saved_ = copy.saved_;
}

void TextScramblerDocument::setUp(std::string_view handedText)
{
    settings_.documentName.clear();
    settings_.documentPath.clear();
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    settings_.caseMode = static_cast<std::int16_t>(CaseMode::AsTyped);
    text_.assign(handedText);
    style_ = ScrambleStyle::ScrambleWords;
    scrambledText_.clear();
    hasLineBreaks_ = false;
    puzzleExists_ = false;
    numberLines_ = false;
    doubleSpace_ = false;
    layoutChanged_ = false;
    appearanceChanged_ = false;
    undoPoint_.reset();
    undoOffered_ = false;
    // The saved snapshot is taken from this fresh state, so the handed text alone is not an
    // unsaved change for compareWithSaved.
    recordSaved();
    settings_.modified = false;
}

void TextScramblerDocument::editText(std::string_view text)
{
    text_.assign(text);
    discardPuzzle();
}

void TextScramblerDocument::setScrambleStyle(ScrambleStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    discardPuzzle();
}

void TextScramblerDocument::discardPuzzle()
{
    puzzleExists_ = false;
}

ScrambleResult TextScramblerDocument::makePuzzle(Random& random)
{
    TextScrambler scrambler(random);
    ScrambleResult result = scrambler.scrambleText(text_, style_);
    if (!result.ok) {
        discardPuzzle();
        scrambledText_.clear();
        hasLineBreaks_ = false;
        return result;
    }
    scrambledText_ = result.scrambledText;
    hasLineBreaks_ = result.hasLineBreaks;
    puzzleExists_ = true;
    settings_.modified = true;
    layoutChanged_ = false;
    appearanceChanged_ = false;
    return result;
}

TextScramblerOptionChoices TextScramblerDocument::optionsDialogStart() const
{
    TextScramblerOptionChoices start;
    start.caseMode = isCaseMode(settings_.caseMode) ? static_cast<CaseMode>(settings_.caseMode) : CaseMode::AsTyped;
    start.scrambleStyle = style_;
    start.fontName = settings_.puzzleFont.name;
    start.fontSize = settings_.puzzleFont.size;
    start.bold = settings_.puzzleFont.bold;
    start.italic = settings_.puzzleFont.italic;
    return start;
}

void TextScramblerDocument::beginOptions()
{
    layoutChanged_ = false;
    appearanceChanged_ = false;
    // The undo point is taken before any choice is applied, so Undo after the dialog brings back
    // the style, case and font it opened with.
    keepUndoPoint();
}

void TextScramblerDocument::applyOptionChoices(const TextScramblerOptionChoices& choices)
{
    // The case is stored as a number: UpperCase as 1, LowerCase as 2, any other choice as 0.
    std::int16_t chosenCase = 0;
    if (choices.caseMode == CaseMode::UpperCase)
        chosenCase = 1;
    else if (choices.caseMode == CaseMode::LowerCase)
        chosenCase = 2;
    if (chosenCase != settings_.caseMode) {
        settings_.caseMode = chosenCase;
        appearanceChanged_ = true;
    }

    // A style value outside the known range is ignored. Only a real style change marks the layout
    // as changed, since only a style change needs a new scramble.
    if (isScrambleStyle(static_cast<std::int32_t>(choices.scrambleStyle)) && choices.scrambleStyle != style_) {
        style_ = choices.scrambleStyle;
        layoutChanged_ = true;
    }

    FontSpec& font = settings_.puzzleFont;
    // For example, 11.6 points becomes 12, 0.2 becomes 1 and 40000 becomes 32767, so the cast to
    // int16 cannot overflow.
    const double rounded = std::clamp(std::round(choices.fontSize), 1.0, 32767.0);
    const auto size = static_cast<std::int16_t>(rounded);
    // An empty face never counts as a difference and never replaces the current face. Size, bold
    // and italic are written together when any of them differs.
    const bool faceDiffers = !choices.fontName.empty() && choices.fontName != font.name;
    if (faceDiffers || size != font.size || choices.bold != font.bold || choices.italic != font.italic) {
        if (!choices.fontName.empty())
            font.name = choices.fontName;
        font.size = size;
        font.bold = choices.bold;
        font.italic = choices.italic;
        appearanceChanged_ = true;
    }
}

AfterOptions TextScramblerDocument::finishOptions(bool puzzleShown, Random& random, std::string* refusal)
{
    const AfterOptions after = optionsOutcome(puzzleShown, random, refusal);
    // The change of options can be taken back, in either view.
    undoOffered_ = true;
    return after;
}

AfterOptions TextScramblerDocument::optionsOutcome(bool puzzleShown, Random& random, std::string* refusal)
{
    if (!puzzleExists_)
        return AfterOptions::Nothing;
    if (layoutChanged_) {
        if (!puzzleShown) {
            discardPuzzle();
            return AfterOptions::Discarded;
        }
        // makePuzzle clears the scramble on refusal, so Refused also leaves no puzzle. Its message
        // is copied only when the caller passed somewhere to put it.
        ScrambleResult result = makePuzzle(random);
        if (!result.ok) {
            if (refusal)
                *refusal = result.message;
            return AfterOptions::Refused;
        }
        return AfterOptions::MadeAgain;
    }
    if (appearanceChanged_ && puzzleShown)
        return AfterOptions::Redisplay;
    return AfterOptions::Nothing;
}

void TextScramblerDocument::keepUndoPoint()
{
    TextScramblerUndoPoint point;
    point.documentName = settings_.documentName;
    point.text = text_;
    point.puzzleExists = puzzleExists_;
    point.puzzleFont = settings_.puzzleFont;
    point.scrambleStyle = style_;
    point.caseMode = settings_.caseMode;
    point.scrambledText = scrambledText_;
    point.hasLineBreaks = hasLineBreaks_;
    undoPoint_ = std::move(point);
}

void TextScramblerDocument::recordUndo()
{
    keepUndoPoint();
    undoOffered_ = true;
}

// The offer is withdrawn even when no point is kept. With none, nothing changes and the current
// puzzle state is returned.
bool TextScramblerDocument::undo()
{
    undoOffered_ = false;
    if (!undoPoint_)
        return puzzleExists_;
    // The point is moved out and cleared, so a second Undo finds nothing. Print choices and
    // headings are not part of it and stay as they are.
    TextScramblerUndoPoint point = std::move(*undoPoint_);
    undoPoint_.reset();
    settings_.documentName = point.documentName;
    text_ = std::move(point.text);
    puzzleExists_ = point.puzzleExists;
    settings_.puzzleFont = point.puzzleFont;
    style_ = point.scrambleStyle;
    settings_.caseMode = point.caseMode;
    scrambledText_ = std::move(point.scrambledText);
    hasLineBreaks_ = point.hasLineBreaks;
    return puzzleExists_;
}

// The snapshot leaves out the document's name and the scramble text, so neither one alone changes
// the comparison.
TextScramblerSavedState TextScramblerDocument::currentState() const
{
    TextScramblerSavedState state;
    state.worksheetHeading = settings_.worksheetHeading;
    state.answerHeading = settings_.answerHeading;
    state.puzzleFont = settings_.puzzleFont;
    state.headingFont = settings_.headingFont;
    state.puzzleExists = puzzleExists_;
    state.text = text_;
    state.scrambleStyle = style_;
    state.caseMode = settings_.caseMode;
    state.numberLines = numberLines_;
    state.doubleSpace = doubleSpace_;
    return state;
}

void TextScramblerDocument::recordSaved()
{
    saved_ = currentState();
}

bool TextScramblerDocument::compareWithSaved()
{
    // modified is only ever set here, never cleared, so a change later put back by hand still
    // counts as unsaved.
    if (!(currentState() == saved_))
        settings_.modified = true;
    return settings_.modified;
}

// Style, case, fonts and print choices carry over. Only the text, headings, name, path and puzzle
// are reset.
void TextScramblerDocument::newDocument()
{
    text_.clear();
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();
    settings_.documentName.clear();
    settings_.documentPath.clear();
    scrambledText_.clear();
    hasLineBreaks_ = false;
    puzzleExists_ = false;
    settings_.modified = false;
    recordSaved();
    keepUndoPoint();
    undoOffered_ = true;
}

std::string TextScramblerDocument::handOverText()
{
    std::string handed;
    handed.reserve(text_.size());
    // Asterisks only mark section breaks, so they are stripped: "One*Two" is handed over as
    // "OneTwo".
    std::copy_if(text_.begin(), text_.end(), std::back_inserter(handed), [](char c) { return c != '*'; });
    text_.clear();
    discardPuzzle();
    return handed;
}

TextScramblerPrintOffer TextScramblerDocument::worksheetPrintOffer() const
{
    TextScramblerPrintOffer offer;
    offer.heading =
        settings_.worksheetHeading.empty() ? documentTitle(settings_.documentName) : settings_.worksheetHeading;
    offer.numberingEnabled = hasLineBreaks_;
    // On the worksheet the sentence style never starts with numbering ticked, though the box is
    // still usable whenever the scramble met a line break.
    offer.numberingTicked = hasLineBreaks_ && numberLines_ && style_ != ScrambleStyle::ScrambleSentences;
    offer.doubleSpace = doubleSpace_;
    return offer;
}

TextScramblerPrintOffer TextScramblerDocument::answerPrintOffer() const
{
    TextScramblerPrintOffer offer;
    if (!settings_.answerHeading.empty())
        offer.heading = settings_.answerHeading;
    else
        offer.heading = suggestedAnswerHeading(settings_.documentName);
    offer.numberingEnabled = hasLineBreaks_;
    offer.numberingTicked = hasLineBreaks_ && numberLines_;
    offer.doubleSpace = doubleSpace_;
    return offer;
}

void TextScramblerDocument::confirmWorksheetPrint(std::string heading, bool numberLines, bool doubleSpace)
{
    settings_.worksheetHeading = std::move(heading);
    // numberLines_ and doubleSpace_ are shared by both sheets, so confirming one print dialog
    // changes what the other offers next.
    numberLines_ = numberLines;
    doubleSpace_ = doubleSpace;
}

void TextScramblerDocument::confirmAnswerPrint(std::string heading, bool numberLines, bool doubleSpace)
{
    settings_.answerHeading = std::move(heading);
    numberLines_ = numberLines;
    doubleSpace_ = doubleSpace;
}

}  // namespace vantrel
