// Loaded with LD_PRELOAD by the command-line scripts: every fsync waits a few
// seconds first, so that a script can signal vantrel-cli while a save's
// temporary file exists.
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    sleep(5);
    return real ? real(fd) : 0;
}

// With VANTREL_SLOW_MKSTEMP set, a temporary file waits a few seconds after
// it is made, as on a loaded machine: the moment between the making of the
// file and the save's knowing its name.
namespace {
int slowAfter(int fd)
{
    if (fd >= 0 && getenv("VANTREL_SLOW_MKSTEMP"))
        sleep(3);
    return fd;
}
}  // namespace

extern "C" int mkstemp(char* pattern)
{
    using Mkstemp = int (*)(char*);
    static const auto real = reinterpret_cast<Mkstemp>(dlsym(RTLD_NEXT, "mkstemp"));
    return slowAfter(real ? real(pattern) : -1);
}

extern "C" int mkstemp64(char* pattern)
{
    using Mkstemp = int (*)(char*);
    static const auto real = reinterpret_cast<Mkstemp>(dlsym(RTLD_NEXT, "mkstemp64"));
    return slowAfter(real ? real(pattern) : -1);
}
