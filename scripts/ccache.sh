# Sourced by the build scripts. Where ccache is installed, sets VANTREL_CCACHE
# to "ccache" and points it at the one cache this machine keeps for Vantrel,
# shared by every clone and build tree; leaves VANTREL_CCACHE empty where it
# is not. A CCACHE_* variable already set is kept.
VANTREL_CCACHE=
if command -v ccache >/dev/null 2>&1; then
  VANTREL_CCACHE=ccache
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-ccache}
  # The clone's own path stays out of the key: paths inside it are hashed
  # relative to the build tree, and the build tree's folder is not hashed
  # (it reaches only the debug information's compile folder).
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # The precompiled headers (of the windows and the test programs): a file
  # compiled with one is cached only where the cache need not look inside it
  # for __DATE__ and the like, nor at the header's time, newer than the build.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  # Room for the normal, sanitizer and fuzz trees of a few versions at once.
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
fi
