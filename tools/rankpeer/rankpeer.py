#!/usr/bin/env python3
"""A local leaderboard service that speaks the app's protocol, for tests and
for trying the app: registration, login, score upload and boards.

    python3 tools/rankpeer/rankpeer.py [--port N] [--db FILE] [--key-file FILE]

It listens on 127.0.0.1 (port 0: a free one) and prints one line,
"rankpeer listening on http://127.0.0.1:PORT/api/Test.php", then serves
until stopped. The key text comes from --key-file or $RANKPEER_KEY (default
the app's, 27093402) and is never printed; passwords are stored as salted
PBKDF2 hashes and never printed or logged. The store is SQLite (in memory
unless --db), reached only through parameterised statements.

POST <path>: one form field "content", Base64 DES ciphertext of a JSON request.
The reply is one line of Base64 DES ciphertext of the JSON reply.

Control, for tests (JSON bodies, plain JSON replies):
  POST /_control {"fault": NAME, "count": N}   the next N replies (default 1) take
       the fault: hold, empty, garbage, json_text, trailing_lf, two_line,
       escaped, no_kid, no_myrank, state_text, not_object, status500
  POST /_control {"release": true}             sends the held replies
  POST /_control {"reset": true}               empties the store, faults and log
  GET  /_control/requests                      the requests received (passwords masked)
"""
import argparse
import hashlib
import hmac
import json
import os
import secrets
import sqlite3
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import des  # noqa: E402

HASH_ROUNDS = 20000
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
    def __init__(self, store, key_text):
        self.store = store
        self.key = key_text
        self.cond = threading.Condition()
        self.faults = []          # one name per coming reply
        self.released = 0         # generation of the last release
        self.log = []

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
        t = req.get("type")
        err = lambda code: {"state": 1, "type": t, "error": code}  # noqa: E731
        text = lambda k: req.get(k) if isinstance(req.get(k), str) else ""  # noqa: E731
        number = lambda k: req.get(k) if isinstance(req.get(k), int) and not isinstance(req.get(k), bool) else None  # noqa: E731,E501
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
            if board is None or not isinstance(score, (int, float)) or isinstance(score, bool):
                return err(11000)
            breaking = self.store.upload(board, user["id"], int(score), bool(req.get("override")))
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
            self.cond.wait_for(lambda: self.released != gen, timeout=60)


def make_handler(peer, path):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):  # requests carry passwords: nothing is logged
            pass

        def send(self, status, text, kind="text/plain; charset=utf-8"):
            data = text.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def read_body(self):
            n = int(self.headers.get("Content-Length") or 0)
            if n < 0 or n > 1 << 20:
                return None
            return self.rfile.read(n)

        def do_GET(self):
            if self.path == "/_control/requests":
                with peer.cond:
                    return self.send(200, json.dumps(peer.log, ensure_ascii=False), "application/json")
            self.send(404, "not here")

        def do_POST(self):
            raw = self.read_body()
            if raw is None:
                return self.send(413, "too large")
            if self.path == "/_control":
                return self.control(raw)
            if self.path != path:
                return self.send(404, "not here")
            fields = urllib.parse.parse_qs(raw.decode("utf-8", "replace"), keep_blank_values=True)
            content = (fields.get("content") or [""])[0]
            plain = des.decipher(content, peer.key)
            req = None
            if plain is not None:
                try:
                    req = json.loads(plain.decode("utf-8"))
                except (UnicodeDecodeError, ValueError):
                    req = None
            if not isinstance(req, dict):
                return self.send(400, "unreadable request")
            masked = dict(req)
            if "passworld" in masked:
                masked["passworld"] = "***"
            with peer.cond:
                peer.log.append(masked)
            reply = peer.handle(req)
            fault = peer.take_fault()
            if fault == "hold":
                peer.hold()
            if fault == "status500":
                return self.send(500, "broken")
            self.send(200, peer.body(reply, fault))

        def control(self, raw):
            try:
                cmd = json.loads(raw.decode("utf-8") or "{}")
            except ValueError:
                return self.send(400, "bad control")
            with peer.cond:
                if cmd.get("reset"):
                    peer.faults.clear()
                    peer.log.clear()
                    peer.released += 1
                    peer.cond.notify_all()
                if cmd.get("fault"):
                    peer.faults.extend([cmd["fault"]] * int(cmd.get("count", 1)))
                if cmd.get("release"):
                    peer.released += 1
                    peer.cond.notify_all()
            if cmd.get("reset"):
                peer.store.reset()
            self.send(200, "{}", "application/json")

    return Handler


def main():
    ap = argparse.ArgumentParser(description="Local leaderboard service for Kelvara.")
    ap.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: a free one)")
    ap.add_argument("--db", default=":memory:", help="SQLite file of the store (default: in memory)")
    ap.add_argument("--key-file", help="file holding the key text (default $RANKPEER_KEY or the app's default)")
    ap.add_argument("--path", default="/api/Test.php", help="the service's path")
    a = ap.parse_args()
    key = os.environ.get("RANKPEER_KEY", "27093402")
    if a.key_file:
        with open(a.key_file, encoding="utf-8") as f:
            key = f.read().rstrip("\r\n")
    if not key:
        sys.exit("rankpeer: the key text is empty")
    peer = Peer(Store(a.db), key)
    server = ThreadingHTTPServer(("127.0.0.1", a.port), make_handler(peer, a.path))
    server.daemon_threads = True
    print("rankpeer listening on http://127.0.0.1:%d%s" % (server.server_address[1], a.path), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
