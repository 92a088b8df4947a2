#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_settings.h"
#include "core/print_surface.h"
#include "core/random.h"

namespace vantrel {

// A class set: one puzzle made again in several versions, each from the same
// input and options with its own random stream, so that neighbours in a class
// get different puzzles, printed in one job with one answer key.
//
// The versions' streams: try t of version i (0 is "Version A") of the set
// numbered S draws from a SeededRandom seeded with versionSeed(S, i, t),
// splitmix64 steps over the three numbers, so one set number makes the same
// versions on every platform and in every build.
//
// Call protocol: a tool wraps its document (input, options and print choices
// as they are) in a VersionSource; makeClassSet makes the versions into it,
// trying a version again when it came out equal to an earlier one; then
// printClassSet prints them on one surface, each sheet from a new page, and
// the caller ends the document. The document itself is never changed: every
// version is made in a copy of it.

inline constexpr int kMinVersions = 2;
inline constexpr int kMaxVersions = 40;
inline constexpr int kDefaultVersions = 4;
// How often a version that came out equal to an earlier one is made again
// before it is left as it is and reported.
inline constexpr int kVersionTries = 6;
// Set numbers the program picks: six digits, easy to write on the key.
inline constexpr std::uint64_t kFirstSetNumber = 100000;
inline constexpr std::uint64_t kLastSetNumber = 999999;

std::uint64_t versionSeed(std::uint64_t setNumber, int version, int attempt);

// A new set number, kFirstSetNumber .. kLastSetNumber.
std::uint64_t newSetNumber(Random& random);

// "A" .. "Z", then "AA" .. "AZ", "BA", ... like spreadsheet columns.
std::string versionLabel(int version);

// The heading of a version's sheet: the version label ("Version B") after
// the first line of the teacher's heading, joined by " - ", as the answer
// sheet's suggestion joins " - Answer sheet"; alone when the heading is empty.
// Later lines (the instructions) stay as they are.
std::string versionHeading(std::string_view heading, int version);

// How printing one sheet ended; `message` (Windows-1252) says why not.
struct SheetResult {
    bool done = true;
    std::string message;
};

// One tool's puzzle in versions. Version slots are numbered from 0 and made in
// order; a slot may be made again (a retry).
class VersionSource {
public:
    virtual ~VersionSource() = default;
    // The settings the sheets print with: printClassSet sets each version's
    // headings in them while it prints that version, and puts them back.
    virtual AppSettings& settings() = 0;
    // Makes version `version` anew with `random`; false with the tool's
    // message (Windows-1252) when the input makes no puzzle.
    virtual bool make(int version, Random& random, std::string& message) = 0;
    // Puts the document's own made puzzle in slot `version`, as it is.
    virtual void takeCurrent(int version) = 0;
    // A version's puzzle as text: two versions are alike when these are equal.
    virtual std::string puzzleText(int version) const = 0;
    // Why a tool made equal versions, for the report.
    virtual std::string alikeReason() const = 0;
    virtual SheetResult printWorksheet(int version, PrintSurface& surface) = 0;
    virtual SheetResult printAnswers(int version, PrintSurface& surface) = 0;
    // Whether the answer sheets are small enough to print several on a page.
    virtual bool hasCompactKey() const = 0;
};

// A VersionSource over copies of a document, with the tool's steps given as
// functions. It keeps a copy of the document as it was given; every version
// starts from that copy. `Document` is copyable and keeps a reference to its
// settings, `settings`, which must outlive the source.
template <class Document>
class DocumentVersions : public VersionSource {
public:
    struct Steps {
        std::function<bool(Document&, Random&, std::string&)> make;
        std::function<std::string(const Document&)> puzzleText;
        std::function<SheetResult(Document&, PrintSurface&)> worksheet;
        std::function<SheetResult(Document&, PrintSurface&)> answers;
        std::string alikeReason;
        bool compactKey = false;
    };

    DocumentVersions(const Document& original, AppSettings& settings, Steps steps)
        : original_(original), settings_(settings), steps_(std::move(steps))
    {
    }

    AppSettings& settings() override { return settings_; }
    // Making marks a document modified in the settings it shares with the
    // window: the settings are put back as they were, since the document on
    // screen did not change.
    bool make(int version, Random& random, std::string& message) override
    {
        const AppSettings before = settings_;
        const bool made = steps_.make(slot(version), random, message);
        settings_ = before;
        return made;
    }
    void takeCurrent(int version) override { slot(version); }
    std::string puzzleText(int version) const override { return steps_.puzzleText(*versions_.at(version)); }
    std::string alikeReason() const override { return steps_.alikeReason; }
    SheetResult printWorksheet(int version, PrintSurface& surface) override
    {
        return steps_.worksheet(*versions_.at(version), surface);
    }
    SheetResult printAnswers(int version, PrintSurface& surface) override
    {
        return steps_.answers(*versions_.at(version), surface);
    }
    bool hasCompactKey() const override { return steps_.compactKey; }

private:
    // A fresh copy of the document in slot `version`.
    Document& slot(int version)
    {
        if (versions_.size() <= static_cast<std::size_t>(version))
            versions_.resize(version + 1);
        versions_[version] = std::make_unique<Document>(original_);
        return *versions_[version];
    }

    const Document original_;
    AppSettings& settings_;
    Steps steps_;
    std::vector<std::unique_ptr<Document>> versions_;
};

// A version equal to an earlier one after every try.
struct AlikeVersions {
    int version = 0;
    int sameAs = 0;
};

struct ClassSetReport {
    bool made = false;    // false: the input makes no puzzle, `message` says why
    std::string message;  // the tool's refusal, or which versions are alike and why
    std::vector<AlikeVersions> alike;
};

// Makes versions 0 .. count - 1 of the set `setNumber` into `source`.
ClassSetReport makeClassSet(VersionSource& source, int count, std::uint64_t setNumber);

// The report's words for versions that stayed alike: "Versions C and D came
// out the same as an earlier version: <reason>. They are printed as made."
std::string alikeMessage(const std::vector<AlikeVersions>& alike, std::string_view reason);

enum class ClassSetSheets { Worksheets, Answers, Both };

struct ClassSetPrint {
    int count = kDefaultVersions;
    ClassSetSheets sheets = ClassSetSheets::Both;
    bool compactKey = false;  // the answer sheets four to a page
    bool labelled = true;     // false: one puzzle's sheets without version labels
    // The teacher's headings; each version's sheets add its label.
    std::string worksheetHeading;
    std::string answerHeading;
};

// Prints the made versions on `surface`: the worksheets version by version,
// then the answer sheets (or the compact key), every sheet from a new page.
// The document is not ended; a sheet that failed aborted it, and its message
// is returned.
SheetResult printClassSet(VersionSource& source, PrintSurface& surface, const ClassSetPrint& print);

// The number of pages the compact key of `count` versions takes.
int compactKeyPages(int count);
inline constexpr int kCompactKeyColumns = 2;
inline constexpr int kCompactKeyRows = 2;

}  // namespace vantrel
