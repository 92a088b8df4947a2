#pragma once

// Shared pieces of the reader targets: the input's first byte picks which of
// the three file types the reader is asked to read the rest as (the tool's own
// and its siblings', from kToolFiles), a failed check stops the run with
// __builtin_trap(), and an opened puzzle is put through the CLI's copy and
// print commands (which reopen the file from disk through the same entry) so
// that every value the outputs index with is exercised.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "cli/cli_tool.h"
#include "core/app_settings.h"
#include "core/draw_list.h"
#include "core/random.h"
#include "core/recording_surface.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"

namespace vantrel::fuzz {

[[noreturn]] inline void fail(const char* check, const char* file, int line)
{
    std::fprintf(stderr, "check failed: %s (%s:%d)\n", check, file, line);
    __builtin_trap();
}

#define FUZZ_REQUIRE(condition) ((condition) ? (void)0 : ::vantrel::fuzz::fail(#condition, __FILE__, __LINE__))

// The save of an opened document and the save of that save read again must
// be the same bytes. With VANTREL_FUZZ_DUMP set to a folder, both are left
// there as first.bin and again.bin when they differ.
inline void requireSameSave(const std::string& first, const std::string& again)
{
    if (first == again)
        return;
    if (const char* folder = std::getenv("VANTREL_FUZZ_DUMP")) {
        std::ofstream(std::string(folder) + "/first.bin", std::ios::binary) << first;
        std::ofstream(std::string(folder) + "/again.bin", std::ios::binary) << again;
    }
    __builtin_trap();
}

// The fonts are shared by all six tools: what one reader takes in, the next
// save of any tool writes and its reader must take back. Every reader refuses
// or passes over a size below one point.
inline void requireSharedFontsHold(const AppSettings& app)
{
    FUZZ_REQUIRE(app.puzzleFont.size >= 1);
    FUZZ_REQUIRE(app.headingFont.size >= 1);
}

// A straight double quote cannot be typed and a quoted line cannot carry
// one: a save writes it as a typographic quote. Texts are compared with the
// three quotes taken as one.
inline std::string sameQuotes(std::string text)
{
    for (const std::string_view quote : {"\u201C", "\u201D"}) {
        for (std::size_t at = text.find(quote); at != std::string::npos; at = text.find(quote, at + 1))
            text.replace(at, quote.size(), "\"");
    }
    return text;
}

// The three file types a tool's reader takes, without their dots: its own
// first, then its two siblings, as kToolFiles lists them.
using FileTypes = std::array<std::string, 3>;

inline FileTypes fileTypes(ToolKind kind)
{
    const ToolFiles& files = toolFiles(kind);
    return {std::string(files.own + 1), std::string(files.siblings[0] + 1), std::string(files.siblings[1] + 1)};
}

struct FuzzInput {
    std::string type;  // the chosen type, e.g. "vnw"
    std::string path;  // a file name with the chosen type, e.g. "/fuzz/input.vnw"
    std::string_view bytes;
    bool ownType = false;  // the tool's own type was chosen
};

inline FuzzInput splitInput(const std::uint8_t* data, std::size_t size, ToolKind kind)
{
    FuzzInput input;
    const unsigned pick = size == 0 ? 0u : data[0] % 3u;
    input.type = fileTypes(kind)[pick];
    input.path = "/fuzz/input." + input.type;
    input.ownType = pick == 0;
    if (size > 0)
        input.bytes = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return input;
}

// The path of the tool's save read back: its own type.
inline std::string savedPath(ToolKind kind)
{
    return std::string("/fuzz/saved") + toolFiles(kind).own;
}

// A file holding `bytes`, named with the type `ext`, in a folder of this
// process's own; rewritten for every input.
inline std::string writeTempFile(std::string_view bytes, std::string_view ext)
{
    static const std::string folder = [] {
        const char* shm = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(shm) + "/vantrel-fuzz-" + std::to_string(getpid());
    }();
    const std::string path = folder + "." + std::string(ext);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_REQUIRE(file != nullptr);
    if (!bytes.empty())
        FUZZ_REQUIRE(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);
    return path;
}

// Copy, print and print --answers of a file the tool opened with a puzzle.
// Each must succeed: the puzzle was whole when the document read it.
inline void runCliOutputs(const cli::CliTool& tool, std::string_view bytes, ToolKind kind)
{
    const std::string path = writeTempFile(bytes, fileTypeOf(kind));
    const FixedTextMeasure measure;
    for (int pass = 0; pass < 3; ++pass) {
        std::ostringstream out;
        std::ostringstream err;
        cli::CliContext context{
            out, err,
            [](const std::string&) -> std::unique_ptr<PrintSurface> { return std::make_unique<RecordingSurface>(); },
            &measure};
        int status = 0;
        if (pass == 0) {
            status = tool.copy(path, context);
        } else {
            cli::PrintRequest request;
            request.path = path;
            // A name in an existing folder: the command checks the folder, and
            // the recording surface writes nothing there.
            request.pdfPath = path + ".pdf";
            request.answers = pass == 2;
            status = tool.print(request, context);
        }
        FUZZ_REQUIRE(status == cli::kDone);
    }
    std::remove(path.c_str());
}

// The tool that writes each file type, for the seeds.
inline const cli::CliTool* toolWriting(std::string_view type)
{
    for (const cli::CliTool* tool : cli::cliTools()) {
        if (tool->extension().substr(1) == type)
            return tool;
    }
    return nullptr;
}

// A puzzle made by the tool that owns `type`, as its make command writes it;
// empty when the tool refused.
inline std::string madeFile(std::string_view type, std::uint64_t seed, bool withClues)
{
    const cli::CliTool* tool = toolWriting(type);
    if (tool == nullptr)
        return {};
    SeededRandom random(seed);
    cli::MakeRequest request;
    request.random = &random;
    request.settings.worksheetHeading = "Week 3, \"Animals\"";
    request.settings.answerHeading = "Answers";
    // Seed 1 makes an English list or text, which the tool writes in
    // Windows-1252; seed 2 a Greek one, written as marked UTF-8.
    const bool greek = seed == 2;
    if (tool->takesWords()) {
        const char* english[][2] = {{"elephant", "Big grey animal"}, {"tiger", "Striped cat"},
                                    {"zebra", "Black, white"},       {"owl", "Night bird"},
                                    {"caf\u00E9", "Coffee place"},   {"giraffe", "Long neck"}};
        const char* greekWords[][2] = {{"\u03B3\u03AC\u03C4\u03B1", "\u03BD\u03B9\u03B1\u03BF\u03C5"},
                                       {"\u03C3\u03BA\u03CD\u03BB\u03BF\u03C2", "\u03B3\u03B1\u03B2"},
                                       {"\u03C8\u03AC\u03C1\u03B9", "\u03BA\u03BF\u03BB"}};
        if (greek) {
            for (const auto& row : greekWords)
                request.rows.push_back({row[0], withClues ? row[1] : ""});
        } else {
            for (const auto& row : english)
                request.rows.push_back({row[0], withClues ? row[1] : ""});
        }
    } else if (greek) {
        request.text = "\u039F \u03AE\u03BB\u03B9\u03BF\u03C2 \u03BB\u03AC\u03BC\u03C0\u03B5\u03B9,\r\n"
                       "\u03B7 \u03B3\u03AC\u03C4\u03B1 \u03BA\u03BF\u03B9\u03BC\u03AC\u03C4\u03B1\u03B9.";
    } else {
        request.text = withClues ? "The quick brown fox\r\njumps over the lazy dog.\r\n*\r\nNa\u00EFve caf\u00E9s!"
                                 : "One short line of text for the maze.";
    }
    request.outPath = writeTempFile({}, type);
    std::ostringstream out;
    std::ostringstream err;
    cli::CliContext context{out, err, {}, nullptr};
    std::string bytes;
    if (tool->make(request, context) == cli::kDone) {
        std::ifstream file(request.outPath, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::remove(request.outPath.c_str());
    return bytes;
}

// Fills the corpus folder (the first argument that is a folder) with seeds
// before libFuzzer reads it: the project's fixtures of the three types and
// puzzles the tools make, each behind the byte that picks its type.
inline void writeSeeds(int argc, char** argv, ToolKind kind)
{
    const FileTypes types = fileTypes(kind);
    namespace fs = std::filesystem;
    fs::path corpus;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (argv[i][0] != '-' && fs::is_directory(argv[i], error)) {
            corpus = argv[i];
            break;
        }
    }
    if (corpus.empty())
        return;
    auto save = [&corpus](unsigned pick, const std::string& name, const std::string& bytes) {
        std::ofstream file(corpus / ("seed-" + name), std::ios::binary);
        file.put(static_cast<char>(pick));
        file << bytes;
    };
    const fs::path root = fs::path(__FILE__).parent_path().parent_path();
    for (const char* folder : {"tests/data", "fuzz/seeds"}) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(root / folder, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file() || it->file_size() > 64 * 1024)
                continue;
            const std::string ext = it->path().extension().string();
            for (unsigned pick = 0; pick < 3; ++pick) {
                if (ext == "." + types[pick]) {
                    std::ifstream file(it->path(), std::ios::binary);
                    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
                    save(pick, it->path().parent_path().filename().string() + "-" + it->path().filename().string(),
                         bytes);
                }
            }
        }
    }
    for (unsigned pick = 0; pick < 3; ++pick) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            const std::string bytes = madeFile(types[pick], seed, seed == 1);
            if (!bytes.empty())
                save(pick, "made-" + std::to_string(seed) + "." + types[pick], bytes);
        }
    }
}

}  // namespace vantrel::fuzz

#define VANTREL_FUZZ_SEEDS(kind)                                                                                       \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                                       \
    {                                                                                                                  \
        vantrel::fuzz::writeSeeds(*argc, *argv, kind);                                                                 \
        return 0;                                                                                                      \
    }
