#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vantrel::testing_support {

// LC_ALL set to `locale` for as long as the object lives, then back to what
// it was (or unset): the case rules and the alphabets read the program's
// locale, and a test must not depend on the machine's.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale)
    {
        const char* old = std::getenv("LC_ALL");
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale()
    {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace vantrel::testing_support
