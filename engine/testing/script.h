#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/testing/headless_session.h"

namespace engine::headless {

// A script line cut into words; a double-quoted word keeps its blanks ("Countdown until").
std::vector<std::string> SplitWords(const std::string& line);

// Thrown by a command that cannot do what the line says; the runner names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A finite number as a script line writes it ("12", "-3.5", "1e2"); throws ScriptError
// naming the text for anything else, NaN and infinities included.
double FiniteNumber(const std::string& text);
// A coordinate, an offset or a count of wheel steps: far beyond the screen is allowed, beyond
// what can be turned into pixels (a million either way) fails as out of range.
float BoundedNumber(const std::string& text);

// Game time given in seconds as a count of 1/60 s frames, rounded to the nearest frame. Throws
// ScriptError unless it is a finite number of seconds from 0 to what one line may run (the
// frames of an int).
int FramesForSeconds(const std::string& seconds);

// A text as JSON can carry it: valid UTF-8 stays, every byte that is not is written \xNN.
std::string EscapeInvalidUtf8(const std::string& text);
// The JSON text that dump commands print, indented, its texts passed through EscapeInvalidUtf8.
std::string DumpJson(nlohmann::json value);

// Runs driver scripts: one command per line, '#' starts a comment. The first failing line
// ends the run with status 1 and is named on standard error.
class ScriptRunner {
public:
    // A command gets the words after its name.
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& args)>;

    ScriptRunner(HeadlessSession& session, std::ostream& out, std::ostream& err);

    // Commands are found by their first word, or by their first two words ("expect pref").
    void Register(const std::string& name, Command command);
    int Run(std::istream& script, const std::string& name);
    // Runs a single line; throws ScriptError when it fails.
    void RunLine(const std::string& line);

    HeadlessSession& session() { return session_; }
    std::ostream& out() { return out_; }

    // A key the game reads as a float: "set pref KEY = 4" stores 4.0 there, as the game would
    // have written it, and a text for it fails the line. A key the store already holds as a
    // float is treated so too.
    void DeclareFloatKey(std::string key) { floatKeys_.insert(std::move(key)); }

private:
    void RegisterBuiltins();

    HeadlessSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Command> commands_;
    std::set<std::string> floatKeys_;
    std::size_t eventCursor_ = 0;  // entries before it were passed by an earlier expect event
};

}  // namespace engine::headless
