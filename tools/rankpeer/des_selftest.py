#!/usr/bin/env python3
"""Known answers for the peer's DES: published single-block vectors, and the
CBC envelope against a text produced by openssl with the app's parameters."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import des  # noqa: E402

BLOCKS = [  # key, plain, cipher (FIPS 81 example; Schneier's vectors)
    ("133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"),
    ("0000000000000000", "0000000000000000", "8CA64DE9C1B123A7"),
    ("FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "7359B2163E4EDC58"),
    ("3000000000000000", "1000000000000001", "958E6E627A05557B"),
]
failed = 0
for key, plain, cipher in BLOCKS:
    got = des.encrypt_block(bytes.fromhex(key), bytes.fromhex(plain)).hex().upper()
    if got != cipher:
        print("block %s/%s: %s, want %s" % (key, plain, got, cipher))
        failed += 1
# openssl enc -des-cbc -K 3237303933343032 -iv 3237303933343032 -base64 -A <<< -n "hello world"
if des.encipher(b"hello world", "27093402") != "vj0LPykDUMm8KRNDB01cQQ==":
    print("envelope differs from openssl's")
    failed += 1
if des.decipher("vj0LPykDUMm8KRNDB01cQQ==", "27093402") != b"hello world":
    print("envelope does not decipher")
    failed += 1
if des.decipher("not base64!", "27093402") is not None or des.decipher("vj0LPykDUMm8KRNDB01cQQ==", "other") is not None:
    print("bad input is not refused")
    failed += 1
print("%d passed, %d failed" % (len(BLOCKS) + 3 - failed, failed))
sys.exit(1 if failed else 0)
