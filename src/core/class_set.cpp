/*
 * Makes and prints a class set, several versions of one puzzle. makeClassSet seeds each version
 * from the set number, version and attempt through versionSeed, and retries while a version's
 * puzzle text equals an earlier one's, reporting those that stay alike. printClassSet draws each
 * version's worksheet and answer sheet through a SheetSurface that moves the sheet to the start of
 * a fresh page, or draws the answers as a compact key in ScaledSurface cells. While a sheet
 * prints, HeadingsFor puts that version's headings into the settings from source.settings(), and
 * puts the teacher's back afterwards.
 */
#include "core/class_set.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/forwarding_surface.h"
#include "core/page_layout.h"
#include "core/paged_surface.h"

namespace vantrel {

namespace {

std::uint64_t splitmix(std::uint64_t& state)
{
    // Advances the caller's state by a fixed step and mixes the new value into the result, so each
    // call on the same state gives a new number and the same starting state always gives the same
    // sequence.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// One sheet of a job that holds several: the sheet's layout starts at sheet Y
// 0 as if it had the job to itself, and is moved down to `offset`, the start
// of a page of its own. It keeps the document open (a sheet that ends its
// document ends only itself) and remembers the lowest item it drew, from
// which the next sheet's page is found.
class SheetSurface : public ForwardingSurface {
public:
    SheetSurface(PrintSurface& target, double offset) : ForwardingSurface(target), target_(target), offset_(offset) {}

    // The sheet works in its own coordinates from 0 at its top; only the target sees the offset.
    void setY(double y) override { target_.setY(y + offset_); }
    double y() const override { return target_.y() - offset_; }
    void printText(std::string_view text) override
    {
        // Only text that prints something marks the lowest point, taken at the current line before
        // printing.
        if (!text.empty())
            reach(y());
        target_.printText(text);
    }
    void drawBox(double x, double y, double w, double h) override
    {
        // A box marks its top edge, the y it is drawn at.
        reach(y);
        target_.drawBox(x, y + offset_, w, h);
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        // A line marks its higher end, the smaller of its two y values.
        reach(std::min(y1, y2));
        target_.drawLine(x1, y1 + offset_, x2, y2 + offset_);
    }
    void keepTogether(double top, double height) override
    {
        reach(top);
        target_.keepTogether(top + offset_, height);
    }
    PageSpan pageSpan(double y) const override
    {
        PageSpan span = target_.pageSpan(y + offset_);
        // Page bounds come back in sheet coordinates, so the sheet's own page breaks land where
        // the target's do.
        return {span.top - offset_, span.bottom - offset_};
    }
    // The job's document stays open for the sheets after this one.
    void endDocument() override {}
    void abortDocument() override
    {
        // Remembered so that printClassSet turns a sheet the source reports as done into a print
        // failure.
        aborted_ = true;
        target_.abortDocument();
    }

    bool aborted() const { return aborted_; }
    bool drewAnything() const { return lowest_.has_value(); }
    // Sheet Y of the target where the page after this sheet's last one starts.
    double nextOffset() const
    {
        // A sheet that drew nothing moves no page forward, so no blank page is left.
        if (!lowest_)
            return offset_;
        // Example: offset 0 and the lowest item at 250 on a target page spanning 0 to 700 give
        // 700, the top of the next page.
        return target_.pageSpan(*lowest_ + offset_).bottom;
    }

private:
    // value_or(y) makes the first call set the mark; later calls keep the largest y, the lowest
    // point drawn.
    void reach(double y) { lowest_ = std::max(lowest_.value_or(y), y); }

    PrintSurface& target_;
    double offset_;
    std::optional<double> lowest_;
    bool aborted_ = false;
};

// A sheet drawn smaller into one cell of a page: every position and font is
// scaled by `scale` and moved to the cell at (`left`, `top`). The cell is one
// endless page, so the sheet's own layout never breaks a page inside it.
class ScaledSurface : public ForwardingSurface {
public:
    ScaledSurface(PrintSurface& target, double scale, double left, double top)
        : ForwardingSurface(target), t_(target), scale_(scale), left_(left), top_(top)
    {
    }

    void setFont(const FontSpec& font) override
    {
        font_ = font;
        FontSpec small = font;
        // Font sizes are whole points, rounded and kept at least 1: 12 at scale 0.5 becomes 6, and
        // 1 at scale 0.4 stays 1.
        small.size = static_cast<std::int16_t>(std::max(1.0, std::round(font.size * scale_)));
        t_.setFont(small);
    }
    // The sheet reads back the full-size font it set, not the scaled one given to the target.
    const FontSpec& font() const override { return font_; }
    // setX and x are inverses: with scale 0.5 and left 300, setX(100) puts the target at 350, and
    // x() reads (350 - 300) / 0.5 = 100 back.
    void setX(double x) override { t_.setX(left_ + x * scale_); }
    void setY(double y) override { t_.setY(top_ + y * scale_); }
    double x() const override { return (t_.x() - left_) / scale_; }
    double y() const override { return (t_.y() - top_) / scale_; }
    void newLine() override
    {
        t_.newLine();
        // The target's newLine returns to its own left margin, so x is moved back to the cell's
        // left edge.
        t_.setX(left_);
    }
    void tabToColumn(int column) override
    {
        t_.tabToColumn(column);
        // The target places the tab column from its own margin; the result is shifted by the
        // cell's left edge.
        t_.setX(left_ + t_.x());
    }
    // Widths truncate toward zero and stay at least 1: width 3 at scale 0.5 gives 1.
    void setLineWidth(int width) override { t_.setLineWidth(std::max(1, static_cast<int>(width * scale_))); }
    void drawBox(double x, double y, double w, double h) override
    {
        t_.drawBox(left_ + x * scale_, top_ + y * scale_, w * scale_, h * scale_);
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        t_.drawLine(left_ + x1 * scale_, top_ + y1 * scale_, left_ + x2 * scale_, top_ + y2 * scale_);
    }
    // The target measures with the scaled font; dividing by scale gives the sheet full-size
    // measures in its own units, matching its unscaled positions.
    double textWidth(std::string_view text) const override { return t_.textWidth(text) / scale_; }
    double lineHeight() const override { return t_.lineHeight() / scale_; }
    void keepTogether(double, double) override {}
    PageSpan pageSpan(double) const override { return {}; }
    void endDocument() override {}
    void abortDocument() override
    {
        aborted_ = true;
        t_.abortDocument();
    }
    bool aborted() const { return aborted_; }

private:
    PrintSurface& t_;
    double scale_;
    double left_;
    double top_;
    FontSpec font_;
    bool aborted_ = false;
};

// Puts the version's headings into the settings while a sheet prints, and
// the teacher's back afterwards.
class HeadingsFor {
public:
    // The teacher's headings are copied before they are replaced; the destructor puts them back,
    // also when printing returns early.
    HeadingsFor(AppSettings& settings, const ClassSetPrint& print, int version)
        : settings_(settings), worksheet_(settings.worksheetHeading), answer_(settings.answerHeading)
    {
        settings.worksheetHeading =
            print.labelled ? versionHeading(print.worksheetHeading, version) : print.worksheetHeading;
        settings.answerHeading = print.labelled ? versionHeading(print.answerHeading, version) : print.answerHeading;
    }
    ~HeadingsFor()
    {
        settings_.worksheetHeading = worksheet_;
        settings_.answerHeading = answer_;
    }
    // Copying is deleted so the headings are restored exactly once.
    HeadingsFor(const HeadingsFor&) = delete;
    HeadingsFor& operator=(const HeadingsFor&) = delete;

private:
    AppSettings& settings_;
    std::string worksheet_;
    std::string answer_;
};

// Starts a new page at sheet Y `offset` of the target (nothing is drawn
// there yet), so that what follows is laid out from the top of a page.
void startPageAt(PrintSurface& surface, double offset)
{
    // At offset 0 the job is still at the top of its first page, so nothing is asked for;
    // otherwise a block taller than any page is kept together from the new page's top margin, and
    // a quarter of the largest double leaves room for adding to it without overflow.
    if (offset > 0)
        surface.keepTogether(offset + PagedSurface::kPageTopMargin, std::numeric_limits<double>::max() / 4);
}

}  // namespace

std::uint64_t versionSeed(std::uint64_t setNumber, int version, int attempt)
{
    // The set number, version and attempt each change the state before a splitmix call, and the
    // outputs are combined by XOR; the same three inputs always give the same seed.
    std::uint64_t state = setNumber;
    std::uint64_t seed = splitmix(state);
    state ^= static_cast<std::uint64_t>(version) * 0xD1B54A32D192ED03ULL;
    seed ^= splitmix(state);
    state ^= static_cast<std::uint64_t>(attempt) * 0xABC98388FB8FAC03ULL;
    return seed ^ splitmix(state);
}

std::uint64_t newSetNumber(Random& random)
{
    // The count of numbers from kFirstSetNumber to kLastSetNumber inclusive, narrowed to int for
    // below.
    const int span = static_cast<int>(kLastSetNumber - kFirstSetNumber + 1);
    return kFirstSetNumber + static_cast<std::uint64_t>(random.below(span));
}

std::string versionLabel(int version)
{
    std::string label;
    // Bijective base 26, each letter inserted at the front: 0 is A, 25 is Z, 26 is AA (n 27 gives
    // A, then n 1 gives A) and 27 is AB.
    for (int n = version + 1; n > 0; n = (n - 1) / 26)
        label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
    return label;
}

std::string versionHeading(std::string_view heading, int version)
{
    const std::string label = "Version " + versionLabel(version);
    if (heading.empty())
        return label;
    // The label ends the first line: heading Spelling, CR LF, Week 3 for version 1 gives Spelling
    // - Version B, then the CR LF and Week 3 unchanged.
    const std::size_t end = heading.find('\r');
    if (end == std::string_view::npos)
        return std::string(heading) + " - " + label;
    return std::string(heading.substr(0, end)) + " - " + label + std::string(heading.substr(end));
}

std::string alikeMessage(const std::vector<AlikeVersions>& alike, std::string_view reason)
{
    if (alike.empty())
        return {};
    std::string names;
    for (std::size_t i = 0; i < alike.size(); ++i) {
        // Names are joined with commas and with and before the last: versions 1, 2 and 4 give B, C
        // and E.
        if (i > 0)
            names += i + 1 == alike.size() ? " and " : ", ";
        names += versionLabel(alike[i].version);
    }
    const bool one = alike.size() == 1;
    // With one alike version the message names the earlier version it matches; with several it
    // only says they match earlier ones.
    std::string message = one ? "Version " + names + " came out the same as version " + versionLabel(alike[0].sameAs)
                              : "Versions " + names + " came out the same as an earlier version";
    message += ": " + std::string(reason) + (one ? ". It is printed as made." : ". They are printed as made.");
    return message;
}

ClassSetReport makeClassSet(VersionSource& source, int count, std::uint64_t setNumber)
{
    ClassSetReport report;
    std::vector<std::string> texts;
    for (int version = 0; version < count; ++version) {
        int sameAs = -1;
        // Each attempt reseeds and remakes the version; the loop stops at the first text unlike
        // every earlier version's, and after kVersionTries alike attempts the last one is kept and
        // reported.
        for (int attempt = 0; attempt < kVersionTries; ++attempt) {
            SeededRandom random(versionSeed(setNumber, version, attempt));
            // A failed make ends the set at once, before made is set; make leaves its own message
            // in the report.
            if (!source.make(version, random, report.message))
                return report;
            const std::string text = source.puzzleText(version);
            const auto same = std::find(texts.begin(), texts.end(), text);
            // texts gets one entry per version, so the index found is the earlier version's
            // number.
            sameAs = same == texts.end() ? -1 : static_cast<int>(same - texts.begin());
            if (sameAs < 0)
                break;
        }
        if (sameAs >= 0)
            report.alike.push_back({version, sameAs});
        // puzzleText is read again after the loop so that the stored text is the attempt kept.
        texts.push_back(source.puzzleText(version));
    }
    report.made = true;
    report.message = alikeMessage(report.alike, source.alikeReason());
    return report;
}

int compactKeyPages(int count)
{
    const int perPage = kCompactKeyColumns * kCompactKeyRows;
    // Ceiling division: with perPage cells a page, 0 versions need 0 pages and perPage + 1 need 2.
    return (count + perPage - 1) / perPage;
}

SheetResult printClassSet(VersionSource& source, PrintSurface& surface, const ClassSetPrint& print)
{
    double offset = 0;
    // One sheet of one version from the top of a new page.
    auto sheet = [&](int version, bool answers) {
        // Every sheet begins on a fresh page, and its version's headings hold exactly while it
        // prints.
        startPageAt(surface, offset);
        SheetSurface page(surface, offset);
        const HeadingsFor headings(source.settings(), print, version);
        SheetResult result = answers ? source.printAnswers(version, page) : source.printWorksheet(version, page);
        // An aborted print counts as a failure even when the source reports the sheet done.
        if (page.aborted() && result.done)
            result = {false, kPrintFailedMessage};
        // offset moves past the last page the sheet drew on, ready for the next sheet.
        if (page.drewAnything())
            offset = page.nextOffset();
        return result;
    };

    // Worksheets come first, all versions in order, then the answer sheets; the first failing
    // sheet stops the job and its result is returned.
    if (print.sheets != ClassSetSheets::Answers) {
        for (int version = 0; version < print.count; ++version) {
            if (SheetResult result = sheet(version, false); !result.done)
                return result;
        }
    }
    if (print.sheets == ClassSetSheets::Worksheets)
        return {};
    // Full-size answer sheets unless a compact key is asked for and the source can give one.
    if (!print.compactKey || !source.hasCompactKey()) {
        for (int version = 0; version < print.count; ++version) {
            if (SheetResult result = sheet(version, true); !result.done)
                return result;
        }
        return {};
    }

    // The compact key: each answer sheet at half size in a quarter of a page,
    // left to right, then down.
    const double scale = 1.0 / std::max(kCompactKeyColumns, kCompactKeyRows);
    const double cellWidth = kPrintableWidth / kCompactKeyColumns;
    const int perPage = kCompactKeyColumns * kCompactKeyRows;
    double pageTop = offset;
    for (int version = 0; version < print.count; ++version) {
        const int cell = version % perPage;
        // Each perPage-th version opens a page; offset becomes that page's bottom, and an endless
        // target page, whose bottom is not finite, gets the printable height instead.
        if (cell == 0) {
            startPageAt(surface, offset);
            pageTop = offset;
            offset = surface.pageSpan(pageTop + PagedSurface::kPageTopMargin).bottom;
            if (!std::isfinite(offset))
                offset = pageTop + kPrintableHeight;
        }
        // The rows share the page's height and the columns its printable width.
        const double cellHeight = (offset - pageTop) / kCompactKeyRows;
        const double left = (cell % kCompactKeyColumns) * cellWidth;
        const double top = pageTop + (cell / kCompactKeyColumns) * cellHeight;
        ScaledSurface small(surface, scale, left, top);
        const HeadingsFor headings(source.settings(), print, version);
        // The scaled sheets draw straight onto the page, so offset stays at the bottom set when
        // the page opened.
        SheetResult result = source.printAnswers(version, small);
        if (small.aborted() && result.done)
            result = {false, kPrintFailedMessage};
        if (!result.done)
            return result;
    }
    return {};
}

}  // namespace vantrel
