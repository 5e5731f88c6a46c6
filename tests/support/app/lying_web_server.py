#!/usr/bin/env python3
"""A web server on loopback that serves a folder as the plain one does, except the names of a lies file, for which it
claims a length and sends bytes of its own: `{"res/a.txt": {"claims": 2147483648, "sends": 1048576}}`. Without
"claims" it names no length and ends the body by closing. It writes the most requests that it served at once to the
lies file's name with ".most" added. It prints the plain server's banner, and stops by itself after an hour at the
latest."""
import functools
import http.server
import json
import sys
import threading

BLOCK = b"x" * 65536
MOST_SECONDS = 3600


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        with self.server.lock:
            self.server.serving += 1
            if self.server.serving > self.server.most:
                self.server.most = self.server.serving
                with open(self.server.lies_file + ".most", "w", encoding="utf-8") as most:
                    most.write(str(self.server.most))
        self.counted = True
        try:
            self.serve()
        finally:
            self.stop_counting()

    def stop_counting(self):
        """A request stops counting before its last bytes go: once the client has them it may ask again, before this
        thread would otherwise have counted the request done."""
        if self.counted:
            self.counted = False
            with self.server.lock:
                self.server.serving -= 1

    def copyfile(self, source, outputfile):
        block = source.read(len(BLOCK))
        while block:
            following = source.read(len(BLOCK))
            if not following:
                self.stop_counting()
            outputfile.write(block)
            block = following

    def serve(self):
        with open(self.server.lies_file, encoding="utf-8") as lies_text:
            lie = json.load(lies_text).get(self.path.lstrip("/"))
        if lie is None:
            return super().do_GET()
        self.send_response(200)
        if "claims" in lie:
            self.send_header("Content-Length", str(lie["claims"]))
        else:
            self.close_connection = True
        self.end_headers()
        left = lie.get("sends", 0)
        try:
            while left > 0:
                if left <= len(BLOCK):
                    self.stop_counting()
                self.wfile.write(BLOCK[: min(left, len(BLOCK))])
                left -= len(BLOCK)
        except OSError:
            pass  # the client hung up, as it should

    def log_message(self, *arguments):
        pass


def main():
    folder, lies_file = sys.argv[1], sys.argv[2]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    server.lies_file = lies_file
    server.lock = threading.Lock()
    server.serving = server.most = 0
    deadline = threading.Timer(MOST_SECONDS, server.shutdown)
    deadline.daemon = True
    deadline.start()
    print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]} (http://127.0.0.1/) ...", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
