#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vantrel {

// A limit on the size of the files this process writes, so that a write
// fails part-way as it does on a full disk (for root too): a write past the
// limit fails instead of ending the process with SIGXFSZ. A test makes one
// just before the write it means to fail, asserts holds(), and lifts it
// straight after the write (or leaves that to the destructor when an
// assertion ends the test early).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &old_) != 0)
            return;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        small.rlim_cur = bytes;
        holds_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
        taken_ = true;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The limit is in force.
    bool holds() const { return holds_; }

    // The old limit and the old handling of SIGXFSZ come back.
    void lift()
    {
        if (!taken_)
            return;
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
        taken_ = false;
        holds_ = false;
    }

private:
    struct rlimit old_ {};
    void (*previous_)(int) = SIG_DFL;
    bool taken_ = false;
    bool holds_ = false;
};

}  // namespace vantrel
