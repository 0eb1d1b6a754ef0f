#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kiramo {

/// The run's log: "kiramo.log" in the data folder. Errors and faults also go to standard error.
namespace Log {

void Info(std::string_view line);
void Error(std::string_view line);
/// While off, Info lines are dropped. On at first.
void SetEnabled(bool enabled);
/// The last few hundred lines, oldest first.
const std::deque<std::string>& Recent();

}  // namespace Log

/// A fault is a mistake in the game that the player plays on through: the callback that met it is abandoned and
/// the rest of the frame goes on. A test that sees one fails.
namespace Faults {

void Report(const std::string& description);
/// Inside a catch block: reports what was thrown as a fault at `where`.
void ReportThrown(const std::string& where);
/// Every report, repeats included.
int Count();
/// Each different description once, in the order first met.
const std::vector<std::string>& All();
/// For tests that cause a fault on purpose.
void Clear();

}  // namespace Faults

/// The machine lacks something that the game cannot run without. Its text is one sentence for the player, saying
/// what to install. It is never taken for a fault: the program ends with it.
class MissingRequirement : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kiramo
