#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets (or, with nullptr, removes) an environment variable for one test and puts the old value
// back afterwards. TZ is applied to the C library's time zone at once.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }

private:
    void Apply(const char* value) {
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
        if (name_ == "TZ") ::tzset();
    }
    std::string name_;
    std::optional<std::string> old_;
};
