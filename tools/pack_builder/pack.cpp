/*
 * Turns copied files and recipes into jobs keyed by output name, each with a hash of its inputs
 * and a function that makes its files. The ledger of the last run gives each job its old record;
 * jobs whose hash changed or whose files are gone run on a few threads. The sheet index comes
 * after them, because it is read off the finished sheets. Only then are files that no job claims
 * any more removed and the new ledger written. A failing job becomes a line in the report and does
 * not stop the others.
 */
#include "pack.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "effects.h"
#include "encoding.h"
#include "models.h"
#include "painters.h"
#include "recipe_book.h"
#include "sound.h"

namespace art {
namespace {

namespace fs = std::filesystem;

/// A line for each job of the last run: its name, its hash and the files that it made, between tabs.
constexpr const char* LEDGER = ".art_ledger";
constexpr unsigned MOST_THREADS = 4;
// Each pair is a folder under the content folder and the place under the pack's root where its
// tree is copied, subfolders included.
constexpr std::pair<const char*, const char*> COPIED_FOLDERS[] = {
    {"files", ""}, {"layouts", "res"}, {"stages", "res/stages"}};

// The hash is kept as decimal text and the outputs as paths under the pack's root. A default
// record matches no job's hash, so a job that the ledger does not know is always due.
struct Record {
    std::string hash;
    std::vector<std::string> outputs;
};

using Ledger = std::map<std::string, Record>;

// While jobs run, a job is touched by one worker only. Its record starts as the ledger's and is
// replaced only on success; its fault stays empty unless it failed.
struct Job {
    std::string source;
    std::uint64_t hash = 0;
    std::function<Files()> make;  ///< by path under the pack's root
    Record record = {};
    std::string fault = {};
};

using Jobs = std::map<std::string, Job>;

// Endings are tested before folders, so a .png path under character/ is painted as a picture and
// not built as a model. The error for an unknown path is thrown inside the job and ends up as that
// job's fault.
Files follow(const std::string& path, const Recipe& recipe) {
    if (path.ends_with(".plist")) return makeSheet(path, recipe.frames);
    if (path.ends_with(".png")) return {{path, encodePng(paintPicture(recipe.line))}};
    if (path.ends_with(".jpg")) return {{path, encodeJpeg(paintPicture(recipe.line))}};
    if (path.ends_with(".mp3")) return {{path, makeSound(recipe.line)}};
    if (path.starts_with("character/")) return makeModel(path, recipe.line);
    if (path.starts_with("fx/")) return makeEffect(path, recipe.line);
    throw RecipeError("a path ends in .png, .jpg, .plist or .mp3, or is character/ID or fx/ID");
}

// The closure owns copies of the path and bytes, because it runs long after the caller's are gone.
// The hash covers the bytes alone, so a new tool version does not cause a copy to be written
// again. If the path already has a job, emplace keeps that one; copies are added before recipes
// and so win over them.
void addCopy(Jobs& jobs, const std::string& path, const std::string& source, const std::string& bytes) {
    jobs.emplace(path, Job{source, hashOf(bytes), [path, bytes] { return Files{{path, bytes}}; }});
}

void addCopies(Jobs& jobs, const fs::path& content) {
    for (const auto& [from, to] : COPIED_FOLDERS) {
        if (!fs::is_directory(content / from)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(content / from)) {
            if (!entry.is_regular_file()) continue;
            addCopy(jobs, to / entry.path().lexically_relative(content / from), from, readBytes(entry.path()));
        }
    }
}

/// A frame that two sheets draw differently would look as whichever sheet the game finds first.
void checkFrame(std::map<std::string, std::string>& sheetOfFrame, const RecipeBook& book, const std::string& sheet,
                const std::string& frame, std::vector<std::string>& faults) {
    // The first sheet to name a frame stays its sheet in the index. A later sheet is compared by
    // the text of the frame's line, so the same drawing written in two ways counts as different.
    const auto [first, isNew] = sheetOfFrame.emplace(frame, sheet);
    if (isNew || book.recipes.at(first->second).frames.at(frame) == book.recipes.at(sheet).frames.at(frame)) return;
    faults.push_back(fmt::format("{}: drawn differently in {} and {}", frame, first->second, sheet));
}

/// Answers the sheet that holds each frame.
std::map<std::string, std::string> addRecipes(Jobs& jobs, const RecipeBook& book, std::uint64_t toolVersion,
                                              std::vector<std::string>& faults) {
    std::map<std::string, std::string> sheetOfFrame;
    for (const auto& entry : book.recipes) {
        const auto& [path, recipe] = entry;
        // A sheet's own picture has that name.
        if (path.ends_with(".png") && book.recipes.contains(fs::path(path).replace_extension(".plist"))) continue;
        std::uint64_t hash = hashOf(recipe.line, toolVersion);
        for (const auto& [name, line] : recipe.frames) {
            // The line breaks keep name and line apart: "ab" with "c" and "a" with "bc" would
            // otherwise hash the same text. Chaining from the previous hash makes every frame, and
            // the tool version at the start, count.
            hash = hashOf(name + '\n' + line + '\n', hash);
            checkFrame(sheetOfFrame, book, path, name, faults);
        }
        // The closure refers to the entry inside the book, so the book must outlive the running of
        // the jobs, as it does in buildPack.
        jobs.emplace("res/" + path, Job{recipe.source, hash, [&entry] {
                                            Files files;
                                            for (auto& [name, bytes] : follow(entry.first, entry.second))
                                                files["res/" + name] = std::move(bytes);
                                            return files;
                                        }});
    }
    return sheetOfFrame;
}

/// The text between `before` and the next `<`, if `before` comes exactly once.
std::optional<std::string> onlyValueAfter(const std::string& text, const std::string& before) {
    const size_t at = text.find(before);
    if (at == text.npos || text.find(before, at + 1) != text.npos) return std::nullopt;
    const size_t start = at + before.size();
    // Without a closing `<` the count is huge and substr takes the rest of the text.
    return text.substr(start, text.find('<', start) - start);
}

/// The width and height in a PNG's header.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& png) {
    using namespace std::string_view_literals;
    // The signature takes 8 bytes, the header chunk's length 4 and its name 4, so the width starts
    // at byte 16 and the height at byte 20. The sv suffix matters: a plain C string would end at
    // the first zero byte.
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    if (png.size() < 24 || !png.starts_with(SIGNATURE)) return std::nullopt;
    const auto at = [&](size_t i) {
        std::uint32_t value = 0;
        // The numbers are big-endian: bytes 0, 0, 1, 64 give 256 + 64 = 320. The cast keeps bytes
        // above 127 from turning negative.
        for (size_t byte = i; byte < i + 4; ++byte) value = value << 8 | static_cast<unsigned char>(png[byte]);
        return value;
    };
    return std::pair(at(16), at(20));
}

/// For a sheet of one frame that gives nothing but the frame's place, that place and the size of its picture, as the
/// index gives them: the game then reads neither the sheet nor its picture to load it. Empty for any other sheet.
std::string describedSheet(const fs::path& out, const std::string& sheet, const Recipe& recipe) {
    const fs::path file = out / "res" / sheet;
    const fs::path picture = fs::path(file).replace_extension(".png");
    if (recipe.frames.size() != 1 || !fs::exists(file) || !fs::exists(picture)) return "";
    const std::string xml = readBytes(file);
    const auto place = onlyValueAfter(xml, "<key>frame</key><string>");
    const auto texture = onlyValueAfter(xml, "<key>textureFileName</key><string>");
    const auto size = pngSize(readBytes(picture));
    // The place must be the last thing said of the frame, so the next key after it has to be the
    // metadata key. A missing texture name also differs from the picture's name and so gives the
    // empty answer.
    if (!place || texture != picture.filename().string() || !size ||
        xml.find("<key>", xml.find(*place)) != xml.find("<key>metadata</key>") ||
        xml.find("<key>scale</key>") != xml.npos) {
        return "";
    }
    // A place of {{2,2},{64,48}} in a picture of 68 by 52 becomes the two tabbed fields 2,2,64,48
    // and 68,52.
    std::string numbers = *place;
    std::erase_if(numbers, [](char c) { return c == '{' || c == '}'; });
    return fmt::format("\t{}\t{},{}", numbers, size->first, size->second);
}

void addSheetIndex(Jobs& jobs, const RecipeBook& book, const std::map<std::string, std::string>& sheetOfFrame,
                   const fs::path& out) {
    std::string index;
    for (const auto& [frame, sheet] : sheetOfFrame) {
        index += frame + '\t' + sheet + describedSheet(out, sheet, book.recipes.at(sheet)) + '\n';
    }
    addCopy(jobs, "res/sheet_index.txt", "art", index);
}

// A missing ledger reads as an empty one, which makes every job due. Lines with fewer than three
// fields are passed over.
Ledger readLedger(const fs::path& out) {
    Ledger ledger;
    std::ifstream file(out / LEDGER);
    for (std::string line; std::getline(file, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() > 2) ledger[fields[0]] = {fields[1], {fields.begin() + 2, fields.end()}};
    }
    return ledger;
}

void writeLedger(const fs::path& out, const Jobs& jobs) {
    std::string text;
    for (const auto& [name, job] : jobs)
        text += fmt::format("{}\t{}\t{}\n", name, job.record.hash, fmt::join(job.record.outputs, "\t"));
    writeBytes(out / LEDGER, text);
}

// Only the presence of the outputs is checked, not their content, so a file edited by hand in the
// pack stays until its job's hash changes.
bool isCurrent(const Job& job, const fs::path& out) {
    return job.record.hash == std::to_string(job.hash) &&
           std::ranges::all_of(job.record.outputs, [&](const std::string& path) { return fs::exists(out / path); });
}

void run(Job& job, const fs::path& out) {
    try {
        // The record is built aside and stored only when every file is written. After a failure
        // the job keeps its old one, so removeStale spares the old files and a changed hash is
        // still seen as changed on the next run. The catch also keeps the exception from leaving
        // the thread, which would end the program.
        Record record{std::to_string(job.hash), {}};
        for (const auto& [path, bytes] : job.make()) {
            writeBytes(out / path, bytes);
            record.outputs.push_back(path);
        }
        job.record = record;
    } catch (const std::exception& error) {
        job.fault = error.what();
    }
}

void runAll(const std::vector<Job*>& jobs, const fs::path& out) {
    // Each worker takes the next index from the shared counter, so no job is run twice and jobs
    // need no lock. The workers are declared after the counter and join when destroyed, so the
    // function returns only when all is done. hardware_concurrency may answer 0, which the clamp
    // raises to 1.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) run(*jobs[i], out);
        });
    }
}

void removeStale(const Ledger& before, const Jobs& jobs, const fs::path& out) {
    std::set<std::string_view> wanted;
    // The views point into the jobs' records, which must not change while the set is used.
    // Matching by path lets a file pass from one job to another without being removed.
    for (const auto& [name, job] : jobs) wanted.insert(job.record.outputs.begin(), job.record.outputs.end());
    for (const auto& [name, record] : before) {
        for (const auto& path : record.outputs) {
            // A job that has never succeeded leaves no output in its ledger line, which can read
            // back as an empty path; joined to `out`, that would name the pack folder itself.
            if (!path.empty() && !wanted.contains(path)) fs::remove(out / path);
        }
    }
}

}  // namespace

PackReport buildPack(const fs::path& content, const fs::path& out, std::uint64_t toolVersion) {
    const RecipeBook book = readRecipes(content / "art");
    Jobs jobs;
    addCopies(jobs, content);
    std::vector<std::string> faults = book.faults;
    const auto sheetOfFrame = addRecipes(jobs, book, toolVersion, faults);

    const Ledger ledger = readLedger(out);
    // These pointers stay good when the index job is added later, because a std::map does not move
    // its elements.
    std::vector<Job*> due;
    const auto addDue = [&](Job& job, const std::string& name) {
        if (ledger.contains(name)) job.record = ledger.at(name);
        if (!isCurrent(job, out)) due.push_back(&job);
    };
    for (auto& [name, job] : jobs) addDue(job, name);
    runAll(due, out);
    // The index describes the sheets as they were made.
    addSheetIndex(jobs, book, sheetOfFrame, out);
    // The second run must start here, or all the jobs already done would be made again.
    const size_t made = due.size();
    addDue(jobs.at("res/sheet_index.txt"), "res/sheet_index.txt");
    runAll({due.begin() + static_cast<std::ptrdiff_t>(made), due.end()}, out);
    removeStale(ledger, jobs, out);
    writeLedger(out, jobs);

    // Due jobs are counted as made and each failed one is taken off again: 5 due with 1 fault
    // reports 4. Faults found in the recipes come first and do not lower the count.
    PackReport report{static_cast<int>(due.size()), faults};
    for (const auto& [name, job] : jobs) {
        if (job.fault.empty()) continue;
        report.faults.push_back(fmt::format("{}: {}: {}", job.source, name, job.fault));
        --report.made;
    }
    return report;
}

std::string readBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // The absolute path gives even a bare file name a parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, so the rename stays within one file system, and the
    // thread's id keeps two writers of the same file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the check below, before the
    // old file is replaced.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

}  // namespace art
