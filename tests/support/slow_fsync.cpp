// Loaded with LD_PRELOAD by the command-line scripts: every fsync waits a few
// seconds first, so that a script can signal vantrel-cli while a save's
// temporary file exists.
#include <dlfcn.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    sleep(5);
    return real ? real(fd) : 0;
}
