# Sourced by every script: where things are, and the environment of the compiler cache and of Wine.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Third-party sources and the Wine prefix are large and slow to make, so checkouts share them.
export ORVIK_CACHE_DIR=${ORVIK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/orvik}

# Read by the tests. The reference folder (host/, corpus/) is optional: tests skip without it.
export ORVIK_SOURCE_DIR=$root
export ORVIK_DLL=$root/build/windows/reaper_orvik.dll
export ORVIK_REFERENCE_DIR=${ORVIK_REFERENCE_DIR:-$(dirname "$root")/shared}

export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_DEPEND=1
export CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

export WINEPREFIX=$ORVIK_CACHE_DIR/wine
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe='
export XDG_DATA_HOME=$ORVIK_CACHE_DIR/data # Wine's recycle bin is the trash folder below it.
export LC_ALL=C.UTF-8

# Wine's background processes inherit the streams of whoever starts them, and a reader of those
# streams waits until they end. So they are started here, detached, and linger for ten minutes.
start_wine() {
    if wineserver -p600 </dev/null &>/dev/null; then
        wine wineboot </dev/null &>/dev/null
    fi
}

# Prints the comment at the top of the calling script.
print_usage() {
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
}
