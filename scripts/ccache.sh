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
  # Room for the normal, sanitizer and fuzz trees of a few versions at once.
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
fi
