#!/usr/bin/env python3
"""Serves a browser build of the game: each file compressed as the build wrote it
beside the original (NAME.br, NAME.gz) when the browser accepts that encoding,
with validators so that a second request for an unchanged file costs no body.
Every answer is logged as `served PATH STATUS ENCODING BYTES`.

Usage: web-server.py ROOT HOST PORT
"""
import email.utils
import http.server
import os
import socket
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
}
# Best first: the suffix of the compressed copy for each encoding.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (a q of 0 refuses one)."""
    accepted = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = params.strip()
        if q.startswith('q='):
            try:
                if float(q[2:]) <= 0:
                    continue
            except ValueError:
                continue
        if name.strip():
            accepted.add(name.strip().lower())
    return accepted


class BuildHandler(http.server.BaseHTTPRequestHandler):
    root = '.'
    protocol_version = 'HTTP/1.1'

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def file_for(self):
        """The file of the game that the request names, or None: only files of the build's top folder
        with a type of the game's (not the build's own files, nor a compressed copy by its own name)."""
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/') or 'mazerally.html'
        if '/' in name or '\\' in name or name.startswith('.') or os.path.splitext(name)[1] not in TYPES:
            return None
        path = os.path.join(self.root, name)
        return path if os.path.isfile(path) else None

    def answer(self, send_body):
        path = self.file_for()
        if path is None:
            self.send_response(404)
            self.send_header('Content-Length', '0')
            self.end_headers()
            self.log_served(404, '-', 0)
            return
        encoding, body_path = None, path
        accepted = accepted_encodings(self.headers.get('Accept-Encoding'))
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                encoding, body_path = name, path + suffix
                break
        stat = os.stat(path)
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, encoding or 'identity')
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged_for_client(tag, stat.st_mtime):
            self.send_response(304)
            self.send_validators(tag, modified)
            self.end_headers()
            self.log_served(304, encoding or '-', 0)
            return
        size = os.path.getsize(body_path)
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(size))
        self.send_validators(tag, modified)
        self.end_headers()
        sent = 0
        if send_body:
            with open(body_path, 'rb') as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)
                    sent += len(chunk)
        self.log_served(200, encoding or '-', sent)

    def unchanged_for_client(self, tag, mtime):
        """Whether the request's validators match the file as it is."""
        match = self.headers.get('If-None-Match')
        if match is not None:
            return tag in [t.strip() for t in match.split(',')] or match.strip() == '*'
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError, OverflowError):
                return False
        return False

    def send_validators(self, tag, modified):
        # Stored, but asked again each time: a new build is never hidden behind an old copy.
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('ETag', tag)
        self.send_header('Last-Modified', modified)

    def log_served(self, status, encoding, sent):
        name = urllib.parse.urlsplit(self.path).path
        sys.stderr.write(f'served {name} {status} {encoding} {sent}\n')
        sys.stderr.flush()

    def log_message(self, format, *args):
        pass   # every answer has its own line (log_served)


def main():
    root, host, port = os.path.realpath(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    BuildHandler.root = root
    server = http.server.ThreadingHTTPServer((host, port), BuildHandler)
    server.daemon_threads = True
    port = server.server_address[1]
    print(f'scripts/web: serving http://127.0.0.1:{port}/mazerally.html (Ctrl-C stops)', flush=True)
    if host == '0.0.0.0':
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            probe.connect(('10.255.255.255', 1))
            print(f'scripts/web: on a phone in the same network: http://{probe.getsockname()[0]}:{port}/mazerally.html',
                  flush=True)
        except OSError:
            pass
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
