#!/usr/bin/env bash
# Installs the library and builds and runs every C snippet of the user's guide and the README against it.
# Usage: check_guide.sh BUILD_DIR LIBDIR [flags that the library's users need...]
set -euo pipefail
sources=$(cd "$(dirname "$0")" && pwd)
build=$1 libdir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$CMAKE" --install "$build" --prefix "$work/tree" >/dev/null
lib=$work/tree/$libdir
read -ra vexo < <(PKG_CONFIG_PATH=$lib/pkgconfig pkg-config --cflags --libs vexo)
python3 "$sources/check_guide.py" "$sources/../../docs/guide" "$sources/../.." -- "$CC" "$@" "${vexo[@]}" \
  -Wl,-rpath,"$lib"
