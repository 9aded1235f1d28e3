#!/bin/sh
# The main program and MAKERES.PAS that vexlo-tool writes compile with Free
# Pascal in Turbo Pascal mode, against the stub units in stubs/ (they
# declare just the names the generated programs use), for a design with and
# without the options that add lines.
#   compile_programs.sh TOOL STUBS FPC WORK
set -e
tool=$1 stubs=$2 fpc=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
n=0
for options in "" "--help DEMO.TXT --3d"; do
  n=$((n + 1))
  dir=$work/design$n
  mkdir -p "$dir/build"
  cd "$dir"
  # shellcheck disable=SC2086
  "$tool" new DEMO.PAS --name Demo $options
  "$tool" main DEMO.PAS DEMOMAIN
  "$tool" makeres DEMO.PAS Demo
  cp "$stubs"/*.pas DEMOMAIN.PAS MAKERES.PAS VXLRES.INC build/
  cd build
  "$fpc" -Mtp -v0 DEMOMAIN.PAS
  "$fpc" -Mtp -v0 MAKERES.PAS
  test -x DEMOMAIN && test -x MAKERES
done
echo "main program and MAKERES.PAS compile"
