#!/usr/bin/env python3
"""A local leaderboard service that speaks the app's protocol, for tests and
for trying the app: registration, login, score upload and boards.

    python3 tools/rankpeer/rankpeer.py [--port N] [--db FILE] [--key-file FILE]
                                       [--read-timeout S] [--test-control]

It listens on 127.0.0.1 (port 0: a free one) and prints one line,
"rankpeer listening on http://127.0.0.1:PORT/api/Test.php", then serves
until stopped. The key text comes from --key-file or $RANKPEER_KEY (default
the app's, 27093402) and is never printed; passwords are stored as salted
PBKDF2 hashes and never printed or logged. The store is SQLite (in memory
unless --db), reached only through parameterised statements.

POST <path>: one form field "content", Base64 DES ciphertext of a JSON request.
The reply is one line of Base64 DES ciphertext of the JSON reply. A request
whose members cannot be used (a text that is no Unicode, a number that is not
finite or beyond 64 bits) gets the protocol's error reply; what is not the
protocol at all (no readable envelope, a bad Content-Length, JSON that cannot
be read) gets HTTP 400. Nothing a client sends ends in a traceback. A
connection that sends nothing for --read-timeout seconds (default 10) is closed.

Control, for tests, only with --test-control (else these paths answer 404);
JSON bodies, plain JSON replies:
  POST /_control {"fault": NAME, "count": N}   the next N replies (default 1, at most
       100; at most 1000 waiting in all) take the fault: hold, empty, garbage,
       json_text, trailing_lf, two_line, escaped, no_kid, no_myrank, state_text,
       not_object, status500, and the hostile bodies bomb (gzip that inflates to
       1 GiB), huge (100 MB with its length), endless (chunked, until the client
       stops taking it)
  POST /_control {"release": true}             sends the held replies
  POST /_control {"reset": true}               empties the store, faults and log
  GET  /_control/requests                      the last requests received (passwords
                                               masked; --log-limit, default 1000; kept
                                               only with --test-control)
  GET  /_control/held                          {"held": N}: the replies held now
"""
import argparse
import collections
import hashlib
import hmac
import json
import math
import os
import re
import secrets
import sqlite3
import struct
import sys
import threading
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import des  # noqa: E402

HASH_ROUNDS = 20000
MAX_BODY = 64 << 10           # of a request: the app sends under 1 KB, and the DES here is slow Python
FAULT_COUNT_MAX = 100         # replies one fault call may take
FAULTS_WAITING_MAX = 1000
INT_MIN, INT_MAX = -(1 << 63), (1 << 63) - 1
FAULTS = ("hold", "empty", "garbage", "json_text", "trailing_lf", "two_line", "escaped", "no_kid",
          "no_myrank", "state_text", "not_object", "status500", "bomb", "huge", "endless")
HOSTILE_CHUNK = 64 << 10
SCHEMA = """
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL UNIQUE,
  salt BLOB NOT NULL,
  hash BLOB NOT NULL,
  nickname TEXT NOT NULL,
  kid TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS scores (
  board INTEGER NOT NULL,
  user INTEGER NOT NULL REFERENCES users(id),
  score INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (board, user));
CREATE TABLE IF NOT EXISTS saves (
  user INTEGER NOT NULL, slot INTEGER NOT NULL, json TEXT NOT NULL, PRIMARY KEY (user, slot));
"""


def whole(value):
    """The value when it is a whole number of 64 bits at most, else None."""
    if isinstance(value, int) and not isinstance(value, bool) and INT_MIN <= value <= INT_MAX:
        return value
    return None


def usable(value):
    """Whether every text in the value is Unicode that UTF-8 can hold and every number is finite."""
    stack = [value]
    while stack:
        v = stack.pop()
        if isinstance(v, str):
            try:
                v.encode("utf-8")
            except UnicodeEncodeError:
                return False
        elif isinstance(v, float):
            if not math.isfinite(v):
                return False
        elif isinstance(v, dict):
            stack.extend(v.keys())
            stack.extend(v.values())
        elif isinstance(v, list):
            stack.extend(v)
    return True


def read_json(raw):
    """The JSON value of UTF-8 bytes, or None when they are no JSON that can be read."""
    try:
        return json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError, RecursionError):
        return None


_bomb = None


def bomb_body():
    """1 GiB of zeros as gzip, some 1 MB: after a full flush each MiB of zeros
    compresses to the same bytes, so one is compressed and repeated."""
    global _bomb
    if _bomb is None:
        mib = bytes(1 << 20)
        z = zlib.compressobj(9, zlib.DEFLATED, 31)
        first = z.compress(mib) + z.flush(zlib.Z_FULL_FLUSH)
        again = z.compress(mib) + z.flush(zlib.Z_FULL_FLUSH)
        crc = 0
        for _ in range(1024):
            crc = zlib.crc32(mib, crc)
        last = b"\x03\x00"  # an empty last block
        _bomb = first + again * 1023 + last + struct.pack("<II", crc, (1 << 30) & 0xFFFFFFFF)
    return _bomb


def password_hash(password, salt):
    return hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, HASH_ROUNDS)


class Store:
    def __init__(self, path):
        self.lock = threading.Lock()
        self.db = sqlite3.connect(path, check_same_thread=False)
        self.db.executescript(SCHEMA)
        self.seq = 0

    def reset(self):
        with self.lock:
            self.db.executescript("DELETE FROM scores; DELETE FROM saves; DELETE FROM users;")
            self.db.commit()

    def add_user(self, username, password, nickname):
        salt = secrets.token_bytes(16)
        kid = secrets.token_hex(16)
        with self.lock:
            try:
                cur = self.db.execute(
                    "INSERT INTO users (username, salt, hash, nickname, kid) VALUES (?, ?, ?, ?, ?)",
                    (username, salt, password_hash(password, salt), nickname, kid))
            except sqlite3.IntegrityError:
                return None
            self.db.commit()
            return {"id": cur.lastrowid, "nickname": nickname, "kid": kid}

    def check(self, username, password):
        """The user, "unknown" or "wrong"."""
        with self.lock:
            row = self.db.execute("SELECT id, salt, hash, nickname, kid FROM users WHERE username = ?",
                                  (username,)).fetchone()
        if not row:
            return "unknown"
        if not hmac.compare_digest(password_hash(password, row[1]), row[2]):
            return "wrong"
        return {"id": row[0], "nickname": row[3], "kid": row[4]}

    def by_kid(self, kid):
        if not isinstance(kid, str) or not kid:
            return None
        with self.lock:
            row = self.db.execute("SELECT id, nickname FROM users WHERE kid = ?", (kid,)).fetchone()
        return {"id": row[0], "nickname": row[1]} if row else None

    def upload(self, board, user, score, override):
        with self.lock:
            row = self.db.execute("SELECT score FROM scores WHERE board = ? AND user = ?",
                                  (board, user)).fetchone()
            self.seq += 1
            breaking = row is None or score > row[0]
            if row is None:
                self.db.execute("INSERT INTO scores (board, user, score, seq) VALUES (?, ?, ?, ?)",
                                (board, user, score, self.seq))
            elif override or breaking:
                self.db.execute("UPDATE scores SET score = ?, seq = ? WHERE board = ? AND user = ?",
                                (score, self.seq, board, user))
            self.db.commit()
        return breaking

    def board(self, board):
        """Entries best first: (user id, nickname, score)."""
        with self.lock:
            return self.db.execute(
                "SELECT u.id, u.nickname, s.score FROM scores s JOIN users u ON u.id = s.user "
                "WHERE s.board = ? ORDER BY s.score DESC, s.seq ASC", (board,)).fetchall()

    def save(self, user, slot, text):
        with self.lock:
            self.db.execute("INSERT OR REPLACE INTO saves (user, slot, json) VALUES (?, ?, ?)", (user, slot, text))
            self.db.commit()


class Peer:
    def __init__(self, store, key_text, log_limit=1000):
        self.store = store
        self.key = key_text
        self.cond = threading.Condition()
        self.faults = []          # one name per coming reply
        self.released = 0         # generation of the last release
        self.held = 0             # replies held now
        self.log = collections.deque(maxlen=log_limit)

    # -- requests ------------------------------------------------------
    def entry(self, rank, row, breaking=None):
        e = {"playerId": str(row[0]), "rank": rank, "playerName": row[1], "topScore": row[2]}
        if breaking is not None:
            e["isBreaking"] = breaking
        return e

    def own(self, rows, user):
        for i, r in enumerate(rows):
            if user and r[0] == user["id"]:
                return i, self.entry(i + 1, r)
        return -1, None

    def handle(self, req):
        t = whole(req.get("type"))
        err = lambda code: {"state": 1, "type": t if t is not None else 0, "error": code}  # noqa: E731
        text = lambda k: req.get(k) if isinstance(req.get(k), str) else ""  # noqa: E731
        number = lambda k: whole(req.get(k))  # noqa: E731
        if not usable(req):
            return err(1003)
        if t == 1:
            u = self.store.add_user(text("username"), text("passworld"), text("playername"))
            if u is None:
                return err(12000)
            return {"state": 0, "type": 1, "Kid": u["kid"], "playerId": str(u["id"]), "playerName": u["nickname"]}
        if t == 5:
            u = self.store.check(text("username"), text("passworld"))
            if u == "unknown":
                return err(12001)
            if u == "wrong":
                return err(12002)
            return {"state": 0, "type": 5, "Kid": u["kid"], "playerId": str(u["id"]), "playerName": u["nickname"]}
        user = self.store.by_kid(req.get("keyId"))
        if t in (2, 3, 6, 7, 8, 9, 10) and user is None:
            return err(12001)
        if t == 3:
            board, score = number("id"), req.get("score")
            if isinstance(score, float):
                score = whole(int(score)) if math.isfinite(score) else None
            if board is None or whole(score) is None:
                return err(11000)
            breaking = self.store.upload(board, user["id"], score, bool(req.get("override")))
            rows = self.store.board(board)
            i, mine = self.own(rows, user)
            mine["isBreaking"] = breaking
            return dict({"state": 0, "type": 3}, **mine)
        if t in (4, 6):
            board, begin, end = number("id"), number("begin"), number("end")
            if board is None or begin is None or end is None:
                return err(11001)
            rows = self.store.board(board)
            i, mine = self.own(rows, user)
            if t == 4:
                lo, hi = max(0, begin), min(len(rows) - 1, end)
            else:
                if i < 0:
                    lo, hi = 0, -1
                else:
                    lo, hi = max(0, i - (begin - 1)), min(len(rows) - 1, i + end)
            ranks = [self.entry(k + 1, rows[k]) for k in range(lo, hi + 1)]
            reply = {"state": 0, "type": t, "len": len(rows), "ranks": ranks}
            if mine:
                reply["myRank"] = mine
            return reply
        if t == 2:
            return {"state": 0, "type": 2}
        if t == 7:
            self.store.save(user["id"], number("id") or 0, text("json"))
            return {"state": 0, "type": 7}
        if t == 8:
            return err(10004)
        if t == 9:
            return {"state": 0, "type": 9, "aid": number("aid") or 0, "point": number("point") or 0,
                    "value": text("value")}
        if t == 10:
            return {"state": 0, "type": 10, "len": 0, "achievements": []}
        return err(10002)

    # -- faults and bodies ---------------------------------------------
    def take_fault(self):
        with self.cond:
            return self.faults.pop(0) if self.faults else None

    def body(self, reply, fault):
        if fault == "no_kid":
            reply.pop("Kid", None)
        if fault == "no_myrank":
            reply.pop("myRank", None)
        if fault == "state_text" and reply.get("state") == 1:
            reply["state"] = "1"
        if fault == "not_object":
            reply = []
        plain = json.dumps(reply, ensure_ascii=False, separators=(",", ":"))
        if fault == "json_text":
            plain = json.dumps("oops")
        line = des.encipher(plain.encode("utf-8"), self.key)
        if fault == "escaped":
            line = line.replace("/", "\\/")
        if fault == "empty":
            return ""
        if fault == "garbage":
            return "<html>not a reply</html>"
        if fault == "trailing_lf":
            return line + "\n"
        if fault == "two_line":
            return "rankpeer\n" + line
        return line

    def hold(self):
        with self.cond:
            gen = self.released
            self.held += 1
            self.cond.wait_for(lambda: self.released != gen, timeout=60)
            self.held -= 1

    def add_faults(self, name, count):
        """False when the name is unknown, the count no whole number from 1 to the
        limit, or the faults waiting would pass theirs."""
        if name not in FAULTS or whole(count) is None or not 1 <= count <= FAULT_COUNT_MAX:
            return False
        with self.cond:
            if len(self.faults) + count > FAULTS_WAITING_MAX:
                return False
            self.faults.extend([name] * count)
        return True


def make_handler(peer, path, read_timeout, control):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        timeout = read_timeout  # per connection: a half-sent request holds its thread no longer

        def log_message(self, *args):  # requests carry passwords: nothing is logged
            pass

        def send(self, status, text, kind="text/plain; charset=utf-8"):
            data = text.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(data)))
            if status >= 400:
                self.close_connection = True  # what follows a bad request cannot be trusted
                self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)

        def read_body(self):
            """The body, or the HTTP status that refuses it."""
            if self.headers.get("Transfer-Encoding"):
                return 400
            length = (self.headers.get("Content-Length") or "0").strip()
            if not re.fullmatch(r"[0-9]{1,10}", length):
                return 400
            if int(length) > MAX_BODY:
                return 413
            return self.rfile.read(int(length))

        def guarded(self, act):
            try:
                act()
            except OSError:  # the client went or stalled past the read time-out
                self.close_connection = True
            except Exception as e:  # noqa: BLE001 -- no traceback: it could echo what was sent
                print("rankpeer: a request failed (%s)" % type(e).__name__, file=sys.stderr, flush=True)
                self.close_connection = True
                try:
                    self.send(500, "internal error")
                except OSError:
                    pass

        def do_GET(self):
            self.guarded(self.get)

        def do_POST(self):
            self.guarded(self.post)

        def get(self):
            if control and self.path == "/_control/requests":
                with peer.cond:
                    return self.send(200, json.dumps(list(peer.log), ensure_ascii=False), "application/json")
            if control and self.path == "/_control/held":
                with peer.cond:
                    return self.send(200, json.dumps({"held": peer.held}), "application/json")
            self.send(404, "not here")

        def post(self):
            raw = self.read_body()
            if isinstance(raw, int):
                return self.send(raw, "bad request" if raw == 400 else "too large")
            if control and self.path == "/_control":
                return self.control(raw)
            if self.path != path:
                return self.send(404, "not here")
            fields = urllib.parse.parse_qs(raw.decode("utf-8", "replace"), keep_blank_values=True)
            content = (fields.get("content") or [""])[0]
            plain = des.decipher(content, peer.key)
            req = read_json(plain) if plain is not None else None
            if not isinstance(req, dict):
                return self.send(400, "unreadable request")
            reply = peer.handle(req)
            if control and usable(req):  # only the tests read the log
                masked = dict(req)
                if "passworld" in masked:
                    masked["passworld"] = "***"
                with peer.cond:
                    peer.log.append(masked)
            fault = peer.take_fault()
            if fault == "hold":
                peer.hold()
            if fault == "status500":
                return self.send(500, "broken")
            if fault in ("bomb", "huge", "endless"):
                return self.hostile(fault)
            self.send(200, peer.body(reply, fault))

        def hostile(self, fault):
            """A body far beyond any reply, sent for as long as the client takes it."""
            self.close_connection = True
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Connection", "close")
            if fault == "huge":
                size = 100 * 1000 * 1000
                self.send_header("Content-Length", str(size))
                self.end_headers()
                block = b"x" * HOSTILE_CHUNK
                for _ in range(0, size, len(block)):
                    self.wfile.write(block)
                return
            self.send_header("Transfer-Encoding", "chunked")
            if fault == "bomb":
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            body = bomb_body() if fault == "bomb" else b"x" * HOSTILE_CHUNK
            for _ in range(1 if fault == "bomb" else (1 << 30) // HOSTILE_CHUNK):
                for at in range(0, len(body), HOSTILE_CHUNK):
                    piece = body[at:at + HOSTILE_CHUNK]
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")

        def control(self, raw):
            cmd = read_json(raw or b"{}")
            if not isinstance(cmd, dict):
                return self.send(400, "bad control")
            if cmd.get("fault") is not None and not peer.add_faults(cmd["fault"], cmd.get("count", 1)):
                return self.send(400, "bad fault")
            with peer.cond:
                if cmd.get("reset"):
                    peer.faults.clear()
                    peer.log.clear()
                    peer.released += 1
                    peer.cond.notify_all()
                if cmd.get("release"):
                    peer.released += 1
                    peer.cond.notify_all()
            if cmd.get("reset"):
                peer.store.reset()
            self.send(200, "{}", "application/json")

    return Handler


class Server(ThreadingHTTPServer):
    request_queue_size = 64  # a class of children at once
    daemon_threads = True

    def handle_error(self, request, client_address):
        kind = sys.exc_info()[0]
        if kind is not None and issubclass(kind, OSError):
            return  # the client went away
        print("rankpeer: a connection failed (%s)" % getattr(kind, "__name__", "?"), file=sys.stderr, flush=True)


def main():
    ap = argparse.ArgumentParser(description="Local leaderboard service for Kelvara.")
    ap.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: a free one)")
    ap.add_argument("--db", default=":memory:", help="SQLite file of the store (default: in memory)")
    ap.add_argument("--key-file", help="file holding the key text (default $RANKPEER_KEY or the app's default)")
    ap.add_argument("--path", default="/api/Test.php", help="the service's path")
    ap.add_argument("--read-timeout", type=float, default=10.0,
                    help="seconds a connection may send nothing before it is closed (default 10)")
    ap.add_argument("--log-limit", type=int, default=1000, help="requests the control log keeps (default 1000)")
    ap.add_argument("--test-control", action="store_true",
                    help="answer the control switches of the tests under /_control (never on a shared machine)")
    a = ap.parse_args()
    if a.read_timeout <= 0 or a.log_limit < 1:
        sys.exit("rankpeer: --read-timeout and --log-limit must be above 0")
    key = os.environ.get("RANKPEER_KEY", "27093402")
    if a.key_file:
        with open(a.key_file, encoding="utf-8") as f:
            key = f.read().rstrip("\r\n")
    if not key:
        sys.exit("rankpeer: the key text is empty")
    peer = Peer(Store(a.db), key, a.log_limit)
    server = Server(("127.0.0.1", a.port), make_handler(peer, a.path, a.read_timeout, a.test_control))
    print("rankpeer listening on http://127.0.0.1:%d%s" % (server.server_address[1], a.path), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
