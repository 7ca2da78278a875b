#!/bin/sh
# Round trip through the encipher tool, its refusals, and a read of its
# output by the openssl command lines of docs/ciphers.md.
set -u
TOOL=$1
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cd "$DIR" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

printf '<?xml version="1.0"?>\n<cfg debugMode="0"><app name="K\303\251lvara"/></cfg>\n' > plain.xml
KELVARA_KEY='Kv7#pQ2x!Lm9@Wz4$Rt6^Yb1'; export KELVARA_KEY
printf '%s\n' "$KELVARA_KEY" > key.txt

"$TOOL" enc --key-env KELVARA_KEY plain.xml c.config > out.txt 2>&1 || fail "enc"
"$TOOL" dec --key-file key.txt c.config back.xml >> out.txt 2>&1 || fail "dec"
cmp -s plain.xml back.xml || fail "round trip differs"
grep -q 'Kv7#' out.txt c.config && fail "key text leaked"

code() { "$@" > /dev/null 2>&1; echo $?; }
[ "$(code "$TOOL")" = 2 ] || fail "no arguments"
[ "$(code "$TOOL" zip --key-env KELVARA_KEY plain.xml x)" = 2 ] || fail "bad mode"
[ "$(code "$TOOL" enc plain.xml x)" = 2 ] || fail "no key"
[ "$(code "$TOOL" enc --key 'Kv7#pQ2x!Lm9@Wz4$Rt6^Yb1' plain.xml x)" = 2 ] || fail "key on the command line"
[ "$(code "$TOOL" enc --key-env NO_SUCH_VARIABLE_X plain.xml x)" = 2 ] || fail "unset variable"
[ "$(code "$TOOL" enc --key-env KELVARA_KEY plain.xml)" = 2 ] || fail "missing OUT"
SHORT=short; export SHORT
[ "$(code "$TOOL" enc --key-env SHORT plain.xml x)" = 2 ] || fail "short key"
WRONG='Zv7#pQ2x!Lm9@Wz4$Rt6^Yb1'; export WRONG
[ "$(code "$TOOL" dec --key-env WRONG c.config x)" = 1 ] || fail "wrong key must fail"

if command -v openssl > /dev/null 2>&1; then
  KEY_HEX=$(printf %s "$KELVARA_KEY" | od -An -v -tx1 | tr -d ' \n')
  openssl base64 -d -A -in c.config -out all.bin || fail "openssl base64"
  IV_HEX=$(head -c 16 all.bin | od -An -v -tx1 | tr -d ' \n')
  tail -c +17 all.bin | openssl enc -d -aes-192-cbc -K "$KEY_HEX" -iv "$IV_HEX" -out ossl.xml || fail "openssl dec"
  cmp -s plain.xml ossl.xml || fail "openssl reads different text"
fi
echo "encipher selftest passed"
