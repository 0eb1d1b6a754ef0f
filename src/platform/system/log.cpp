/*
 * Keeps the run's journal and its list of faults, each made on first use. Faults::Report counts
 * each report but sends only new descriptions to Log::Error, which writes to the journal even
 * while Info is off. The journal picks its file as it is made, so the data folder has to be set
 * before the first call that needs it.
 */
#include "platform/system/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/system/folders.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
constexpr std::size_t kRecentLines = 300;

struct Journal {
    Journal() {
        // Without a data folder the stream stays closed and its writes do nothing, but lines still
        // reach `recent`.
        if (!DataFolder().empty()) file.open(DataFolder() / "kiramo.log");
    }

    void Write(std::string_view line) {
        if (recent.size() == kRecentLines) recent.pop_front();
        recent.emplace_back(line);
        file << line << std::endl;  // Flushed, so that the log is whole after a crash.
    }

    std::ofstream file;
    std::deque<std::string> recent;
    bool enabled = true;
};

struct FaultList {
    int count = 0;
    std::vector<std::string> descriptions;
};
}  // namespace

void Log::Info(std::string_view line) {
    if (Journal& journal = Service<Journal>(); journal.enabled) journal.Write(line);
}

void Log::Error(std::string_view line) {
    Service<Journal>().Write(line);
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::SetEnabled(bool enabled) {
    Service<Journal>().enabled = enabled;
}

const std::deque<std::string>& Log::Recent() {
    return Service<Journal>().recent;
}

void Faults::Report(const std::string& description) {
    FaultList& faults = Service<FaultList>();
    ++faults.count;
    // A fault in a per-frame callback comes back thirty times a second: it is written down once.
    if (std::ranges::find(faults.descriptions, description) != faults.descriptions.end()) return;
    faults.descriptions.push_back(description);
    Log::Error("fault: " + description);
}

void Faults::ReportThrown(const std::string& where) {
    try {
        // Throws the current exception again to sort it by type; outside a catch block this would
        // end the program. What does not derive from std::exception goes on to the caller.
        throw;
    } catch (const MissingRequirement&) {
        // Caught ahead of std::exception, its base, which would otherwise turn it into a fault.
        throw;
    } catch (const std::exception& error) {
        Report(where + ": " + error.what());
    }
}

int Faults::Count() {
    return Service<FaultList>().count;
}

const std::vector<std::string>& Faults::All() {
    return Service<FaultList>().descriptions;
}

void Faults::Clear() {
    // The count starts again from 0 too, so one taken earlier no longer compares.
    Service<FaultList>() = {};
}

}  // namespace kiramo
