#!/usr/bin/env bash
# Installs the library, moves the tree, builds programs against it in the ways that users do, and runs them from an
# empty directory. Usage: check_moved_tree.sh BUILD_DIR LIBDIR [flags that the library's users need...]
set -euo pipefail
sources=$(cd "$(dirname "$0")" && pwd)
build=$1 libdir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAILED: $*"; exit 1; }

"$CMAKE" --install "$build" --prefix "$work/first" >/dev/null
read -ra linked < <(PKG_CONFIG_PATH=$work/first/$libdir/pkgconfig pkg-config --cflags --libs vexo)
"$CC" "$@" "$sources/user.c" "${linked[@]}" -Wl,-rpath,"$work/first/$libdir" -o linked_before_the_move
mv first moved
lib=$work/moved/$libdir
read -ra vexo < <(PKG_CONFIG_PATH=$lib/pkgconfig pkg-config --cflags --libs vexo)

# What the guide says of a move: such a program no longer starts, unless the loader is told where the library went.
if ./linked_before_the_move >/dev/null 2>&1; then fail "a program linked before the move still found the library"; fi
LD_LIBRARY_PATH=$lib ./linked_before_the_move >/dev/null 2>&1 || fail "LD_LIBRARY_PATH did not find the moved library"

"$CC" -std=c99 -Wall -Wextra -pedantic -Werror "$@" "$sources/user.c" "${vexo[@]}" -Wl,-rpath,"$lib" -o c_user
gfortran "$@" "$sources/user.f90" "${vexo[@]}" -Wl,-rpath,"$lib" -o fortran_user
"$CC" "$@" "$sources/translated_user.c" "${vexo[@]}" -l:libf2c.a -Wl,-rpath,"$lib" -o translated_user
"$CMAKE" -S "$sources/project" -B project -DCMAKE_PREFIX_PATH="$work/moved" -DCMAKE_C_FLAGS="$*" >/dev/null
"$CMAKE" --build project

# The README's programs, exactly as printed.
printed() { sed -n "/^\`\`\`$1\$/,/^\`\`\`\$/p" "$sources/../../README.md" | sed '1d;$d'; }
printed c >first_drawing.c
printed fortran >damped_spring.f90
"$CC" -std=c99 -Wall -Wextra -pedantic -Werror "$@" first_drawing.c "${vexo[@]}" -Wl,-rpath,"$lib" -o first_drawing
gfortran "$@" damped_spring.f90 "${vexo[@]}" -Wl,-rpath,"$lib" -o damped_spring
for program in first_drawing damped_spring; do
  output=$("./$program" 2>&1) && [[ -z $output ]] || fail "$program showed: $output"
  (($(pngtopnm "$program.png" | ppmhist -noheader | wc -l) > 2)) || fail "$program drew nothing in colour"
done

# Fixed-form FORTRAN 77, which has only BUFLIM to make the work array with, replays a saved drawing's fill.
gfortran -std=legacy -ffixed-form "$@" "$sources/replay_user.f" "${vexo[@]}" -Wl,-rpath,"$lib" -o replay_user
output=$(./replay_user 2>&1) && [[ -z $output ]] || fail "replay_user showed: $output"
red=$(pngtopnm part.png | ppmhist -noheader | awk '$1 == 255 && $2 == 0 && $3 == 0 { print $5 }')
((${red:-0} > 3000)) || fail "replay_user filled ${red:-0} pixels red"

# A text that only the moved tree has shows where the programs find their support files.
messages=$(find moved -name VEXO.MES)
sed -i 's/^  19 .*/  19 Text from the moved tree/' "$messages"
unset VEXO LD_LIBRARY_PATH
for program in c_user fortran_user translated_user project/cmake_user; do
  rm -rf empty && mkdir empty
  output=$(cd empty && "$work/$program" 2>&1) || fail "$program ended with status $?: $output"
  grep -q "error 19 - Text from the moved tree" <<<"$output" || fail "$program showed: $output"
  [[ $(cat empty/note.txt) == "written by the library" ]] || fail "$program wrote no note"
done

# With a standard stream closed, the library's own files must not take its place and be written or read as it.
fonts=$(find moved -name VEXO.FON)
before=$(cksum <"$fonts")
(cd empty && "$work/c_user" <&-) >/dev/null 2>&1 || fail "c_user failed without standard input"
(cd empty && "$work/c_user" >&-) 2>/dev/null || fail "c_user failed without standard output"
(cd empty && "$work/c_user" 2>&-) >/dev/null || fail "c_user failed without standard error"
[[ $(cksum <"$fonts") == "$before" ]] || fail "a program with a closed standard stream changed the font file"

# Only the window module can tell that there is no display, and only it needs the desktop's libraries.
"$CC" "$@" "$sources/window_user.c" "${vexo[@]}" -Wl,-rpath,"$lib" -o window_user
expect_window_error() {
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY ./window_user 2>&1) || fail "window_user ended with status $?: $output"
  [[ $(grep -o 'error [0-9]*' <<<"$output") == "error $1" ]] || fail "window_user showed: $output"
}
if [[ $HAS_WINDOW_MODULE == 1 ]]; then expect_window_error 291; fi
rm -f "$lib"/vexo-screen-*.so
expect_window_error 290
if readelf -d "$lib/libvexo.so" | grep -E 'NEEDED.*lib(SDL|cairo|GL)'; then fail "the library links a desktop's"; fi

exports=$(nm -D --defined-only --just-symbols "$lib/libvexo.so")
for name in vOpenVexo vexo_ vexowork s_wsfe s_copy s_stop sig_die; do
  grep -qx "$name" <<<"$exports" || fail "$name is not exported"
done
if grep -E '^(_Z|f__|main$|MAIN__|xarg)' <<<"$exports"; then fail "internal symbols are exported"; fi
