#include "engine/testing/script.h"

#include "engine/calendar/local_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/calendar/date_text.h"
#include "engine/store/store.h"

namespace engine::headless {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw ScriptError("unclosed quote");
            word = line.substr(i, close - i + 1);  // quotes kept, so "" stays an empty text
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

namespace {

bool Quoted(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}
std::string Unquote(const std::string& w) {
    return Quoted(w) ? w.substr(1, w.size() - 2) : w;
}

std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

std::string Join(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

int ToInt(const std::string& text) {
    auto value = ParseWholeNumber(text);
    if (!value) throw ScriptError("not a whole number: " + text);
    return *value;
}

// The length of a valid UTF-8 sequence at `i`, or 0 when the byte there starts none.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        if (c == 0xe0) low = 0xa0;
        if (c == 0xed) high = 0x9f;  // no surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        if (c == 0xf0) low = 0x90;
        if (c == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    return length;
}

// Every text inside a JSON value made safe to dump.
void EscapeStrings(nlohmann::json& value) {
    if (value.is_string()) {
        value = EscapeInvalidUtf8(value.get_ref<const std::string&>());
    } else if (value.is_array()) {
        for (auto& item : value) EscapeStrings(item);
    } else if (value.is_object()) {
        nlohmann::json escaped = nlohmann::json::object();
        for (auto& [key, item] : value.items()) {
            EscapeStrings(item);
            escaped[EscapeInvalidUtf8(key)] = std::move(item);
        }
        value = std::move(escaped);
    }
}

double ToNumber(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::out_of_range&) {
        throw ScriptError("number out of range: " + text);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty()) throw ScriptError("not a number: " + text);
    return value;
}

// "KEY = VALUE" after the command name.
std::pair<std::string, std::string> KeyAndValue(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "=") throw ScriptError("expected KEY = VALUE");
    return {args[0], args[2]};
}

StoreValue ParseLiteral(const std::string& text) {
    if (Quoted(text)) return Unquote(text);
    if (auto whole = ParseWholeNumber(text)) return *whole;
    const double number = ToNumber(text);
    // Saved as a float: a finite number past its range would be saved as infinity.
    if (std::isfinite(number) && !std::isfinite(static_cast<float>(number)))
        throw ScriptError("number out of range for a saved float: " + text);
    return static_cast<float>(number);
}

std::string Describe(const StoreValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*f));
        return buffer;
    }
    return "\"" + std::get<std::string>(v) + "\"";
}

nlohmann::json ToJson(const StoreValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}

std::optional<StoreValue> Stored(Store& store, const std::string& key) {
    for (auto& [k, v] : store.Snapshot())
        if (k == key) return v;
    return std::nullopt;
}

}  // namespace

double FiniteNumber(const std::string& text) {
    const double value = ToNumber(text);
    if (!std::isfinite(value)) throw ScriptError("not a finite number: " + text);
    return value;
}

float BoundedNumber(const std::string& text) {
    constexpr double kLimit = 1e6;
    const double value = FiniteNumber(text);
    if (value < -kLimit || value > kLimit)
        throw ScriptError("out of range: " + text + " is beyond " +
                          std::to_string(static_cast<int>(kLimit)) + " either way");
    return static_cast<float>(value);
}

int FramesForSeconds(const std::string& text) {
    const double seconds = ToNumber(text);
    const double frames = seconds / HeadlessSession::kFrameTime;
    if (!std::isfinite(seconds) || seconds < 0)
        throw ScriptError("wants a time in seconds of 0 or more, not " + text);
    if (frames + 0.5 >= static_cast<double>(std::numeric_limits<int>::max()))
        throw ScriptError(
            text + " seconds is more than one line can run (" +
            std::to_string(static_cast<long long>(std::numeric_limits<int>::max() *
                                                  double{HeadlessSession::kFrameTime})) +
            " s); move the device clock with clock +Nd instead");
    return static_cast<int>(std::lround(frames));
}

std::string EscapeInvalidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x",
                          static_cast<unsigned>(static_cast<unsigned char>(text[i])));
            out += escaped;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::string DumpJson(nlohmann::json value) {
    EscapeStrings(value);
    return value.dump(2);
}

ScriptRunner::ScriptRunner(HeadlessSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {
    RegisterBuiltins();
}

void ScriptRunner::Register(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void ScriptRunner::RunLine(const std::string& raw) {
    const auto words = SplitWords(StripComment(raw));
    if (words.empty()) return;
    auto found = commands_.end();
    std::size_t used = 0;
    if (words.size() >= 2) {
        found = commands_.find(words[0] + " " + words[1]);
        used = 2;
    }
    if (found == commands_.end()) {
        found = commands_.find(words[0]);
        used = 1;
    }
    if (found == commands_.end()) throw ScriptError("unknown command: " + words[0]);
    found->second(*this,
                  std::vector<std::string>(words.begin() + static_cast<long>(used), words.end()));
}

int ScriptRunner::Run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            err_ << name << ":" << number << ": " << EscapeInvalidUtf8(line) << "\n  "
                 << EscapeInvalidUtf8(e.what()) << "\n";
            return 1;
        }
    }
    // A script that could not be read (a folder, a read error) has not passed.
    if (script.bad() || (!script.eof() && script.fail())) {
        err_ << name << ":" << number + 1 << ": cannot be read\n";
        return 1;
    }
    return 0;
}

void ScriptRunner::RegisterBuiltins() {
    Register("frames", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError("frames N");
        const int count = ToInt(a[0]);
        if (count < 0) throw ScriptError("frames wants a count of 0 or more, not " + a[0]);
        r.session().Frames(count);
    });
    Register("wait", [](ScriptRunner& r, const auto& a) {
        if (a.size() != 1) throw ScriptError("wait SECONDS");
        try {
            r.session().Frames(FramesForSeconds(a[0]));
        } catch (const ScriptError& e) {
            throw ScriptError(std::string("wait ") + e.what());
        }
    });
    Register("clock", [](ScriptRunner& r, const auto& a) {
        if (a.size() == 2 && a[0] == "set") {
            auto when = ParseDateTime(a[1]);
            if (!when) throw ScriptError("not a date-time: " + a[1]);
            r.session().clock().Set(*when);
        } else if (a.size() == 1) {
            auto offset = ParseClockOffset(a[0]);
            if (!offset) throw ScriptError("not a clock offset: " + a[0]);
            // Tried on a copy first: a clock moved past the calendar would only be held at its
            // end, and the script would go on testing something else than it says.
            FakeClock trial = r.session().clock();
            try {
                trial.Shift(*offset);
                (void)LocalTimeAt(trial.Instant());
            } catch (const DateRangeError&) {
                throw ScriptError(
                    "clock " + a[0] + " moves the clock outside the calendar (years " +
                    std::to_string(kMinYear) + " to " + std::to_string(kMaxYear) + ")");
            }
            r.session().clock().Shift(*offset);
        } else {
            throw ScriptError("clock set YYYY-MM-DDTHH:MM:SS | clock +3d");
        }
    });
    // The device moves to another time zone: the instant goes on, the wall clock shows that
    // zone's time from now on. Only a zone's name is taken (letters, digits, "_", "-", "+" and
    // "/" between parts), never a path of its own.
    Register("zone", [](ScriptRunner&, const auto& a) {
        if (a.size() != 1) throw ScriptError("zone NAME (such as Europe/Berlin)");
        const std::string& name = a[0];
        bool named = !name.empty() && name.front() != '/' && name.back() != '/' &&
                     name.find("..") == std::string::npos && name.find("//") == std::string::npos;
        for (char c : name)
            named = named && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' ||
                              c == '/');
        if (!named) throw ScriptError("not a time zone name: " + name);
        ::setenv("TZ", name.c_str(), 1);
        ::tzset();
    });
    Register("pause", [](ScriptRunner& r, const auto&) { r.session().Pause(); });
    Register("resume", [](ScriptRunner& r, const auto&) { r.session().Resume(); });
    Register("restart", [](ScriptRunner& r, const auto&) { r.session().Restart(); });
    Register("set pref", [](ScriptRunner& r, const auto& a) {
        auto [key, text] = KeyAndValue(a);
        StoreValue value = ParseLiteral(text);
        Store& store = r.session().app().store();
        const auto stored = Stored(store, key);
        if (r.floatKeys_.count(key) || (stored && std::holds_alternative<float>(*stored))) {
            if (std::holds_alternative<std::string>(value))
                throw ScriptError("pref " + key + " is read as a number, not the text " + text);
            if (auto* i = std::get_if<int32_t>(&value)) value = static_cast<float>(*i);
        }
        if (auto* i = std::get_if<int32_t>(&value))
            store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    });
    Register("expect pref", [](ScriptRunner& r, const auto& a) {
        auto [key, text] = KeyAndValue(a);
        Store& store = r.session().app().store();
        const StoreValue wanted = ParseLiteral(text);
        // Compared as the stored type; an absent key is the zero of the expected type.
        const auto stored = Stored(store, key);
        StoreValue actual = stored ? *stored : StoreValue{};
        if (!stored) {
            if (std::holds_alternative<int32_t>(wanted)) actual = int32_t{0};
            if (std::holds_alternative<float>(wanted)) actual = 0.0f;
            if (std::holds_alternative<std::string>(wanted)) actual = std::string();
        }
        bool same = false;
        if (auto* i = std::get_if<int32_t>(&actual)) {
            same = std::holds_alternative<int32_t>(wanted) && std::get<int32_t>(wanted) == *i;
        } else if (auto* f = std::get_if<float>(&actual)) {
            // NaN equals nothing, not even itself; "= nan" asks whether the value is one.
            if (!Quoted(text)) {
                const float expected = static_cast<float>(ToNumber(text));
                same = expected == *f || (std::isnan(expected) && std::isnan(*f));
            }
        } else {
            same = Quoted(text) && std::get<std::string>(actual) == Unquote(text);
        }
        if (!same)
            throw ScriptError("pref " + key + " is " +
                              (stored ? Describe(actual) : "absent (" + Describe(actual) + ")") +
                              ", expected " + text);
    });
    Register("expect scene", [](ScriptRunner& r, const auto& a) {
        const std::string wanted = Unquote(Join(a, 0));
        const std::string& actual = r.session().app().activeSceneName();
        if (actual != wanted) throw ScriptError("scene is " + actual + ", expected " + wanted);
    });
    Register("expect event", [](ScriptRunner& r, const auto& a) {
        const std::string wanted = Unquote(Join(a, 0));
        const auto& lines = r.session().events().lines();
        for (std::size_t i = r.eventCursor_; i < lines.size(); ++i) {
            if (lines[i].find(wanted) != std::string::npos) {
                r.eventCursor_ = i + 1;
                return;
            }
        }
        throw ScriptError("no event containing \"" + wanted + "\" after entry " +
                          std::to_string(r.eventCursor_));
    });
    Register("expect no-event", [](ScriptRunner& r, const auto& a) {
        const std::string unwanted = Unquote(Join(a, 0));
        const auto& lines = r.session().events().lines();
        for (std::size_t i = r.eventCursor_; i < lines.size(); ++i)
            if (lines[i].find(unwanted) != std::string::npos)
                throw ScriptError("unexpected event: " + lines[i]);
    });
    Register("dump prefs", [](ScriptRunner& r, const auto&) {
        nlohmann::json prefs = nlohmann::json::object();
        for (auto& [key, value] : r.session().app().store().Snapshot()) prefs[key] = ToJson(value);
        r.out() << DumpJson(std::move(prefs)) << "\n";
    });
    Register("dump events", [](ScriptRunner& r, const auto&) {
        r.out() << DumpJson(nlohmann::json(r.session().events().lines())) << "\n";
    });
}

}  // namespace engine::headless
