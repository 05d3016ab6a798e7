// The batch run: replays a design on a headless form, then writes the results and the files of
// the later steps into the output folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/DesignState.h"
#include "calc/HeadlessForm.h"
#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"

namespace tarnelo::cli {

using calc::DesignFile;
using calc::DesignFileError;
using calc::ParseDesignFile;
using calc::ReadDesignFile;

// Where the chain stopped and why: a step of the replay, or "report", "drawing".
using Stop = calc::ReplayStop;

// A step after the verification that writes files (the report, the drawing). It throws
// StepStopped to stop the chain; files it wrote before that stay.
class BatchOutput {
public:
    virtual ~BatchOutput() = default;
    virtual std::string_view step() const = 0;
    virtual void Write(calc::DesignState& state, calc::HeadlessForm& form,
                       const std::filesystem::path& outDir, nlohmann::ordered_json& results) = 0;
    // The creation date the written documents carry.
    std::time_t created = 0;
    // Runs also after the chain stopped (what it writes then covers what ran).
    virtual bool alsoWhenStopped() const { return false; }
    // Every file name the step may write into the output folder.
    virtual std::vector<std::string> FileNames() const = 0;
    // The names it has written in this run.
    const std::vector<std::string>& Written() const { return written_; }

protected:
    std::vector<std::string> written_;
};

class StepStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replays the design as a person sets it in the window, in the window's order, up to and
// including storing the title block. Returns where it stopped, if it did.
std::optional<Stop> Replay(const DesignFile& design, calc::DesignState& state, calc::HeadlessForm& form);

// results.json of a replay.
nlohmann::ordered_json ResultsJson(const calc::DesignState& state, const calc::HeadlessForm& form,
                           const std::optional<Stop>& stop);

// How a run treats its output folder and its files.
struct RunOptions {
    bool wait = true;       // for a folder another run holds; otherwise exit status 3
    std::time_t created = 0;  // the creation date every written document carries
};

// Every file name the command writes into an output folder, whatever the run: a file of these
// names the run did not write belongs to an earlier run and goes.
std::vector<std::string> OwnFileNames();

// A line for stderr: "tarnelo-cli: " and the text with every control character escaped.
std::string LogLine(std::string_view text);

// Replays, runs the outputs, writes results.json, all into the private folder of the locked
// output folder, then puts the set in place together and removes the other files of the
// command's names (no drawing of an earlier design beside a new report). A file that cannot be
// written leaves the earlier files as they were. Prints every message and the stop reason on
// `log`, one line each. Returns the exit status (0 ran, 1 stopped or not written, 3 the folder
// is busy and `options.wait` is false).
int RunBatch(const DesignFile& design, const std::filesystem::path& outDir,
             const std::vector<BatchOutput*>& outputs, std::ostream* log = nullptr,
             RunOptions options = {});

}  // namespace tarnelo::cli
