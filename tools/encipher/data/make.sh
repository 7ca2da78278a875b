#!/bin/sh
# Enciphers the start-up configuration and the game catalogue into lib2/.
# The key text is the build setting KELVARA_PRIVATE_KET, handed over in the
# environment variable of that name (never on a command line):
#   KELVARA_PRIVATE_KET=... tools/encipher/data/make.sh build-dir/tools/encipher/encipher
set -eu
TOOL=$1
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$HERE/../../..
"$TOOL" enc --key-env KELVARA_PRIVATE_KET "$HERE/c.config.xml" "$ROOT/lib2/c.config"
"$TOOL" enc --key-env KELVARA_PRIVATE_KET "$HERE/data.word.xml" "$ROOT/lib2/data/data.word"
echo "wrote lib2/c.config and lib2/data/data.word"
