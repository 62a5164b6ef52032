"""A test SMTP server on 127.0.0.1: writes each message it accepts to OUT/<n>.eml and its envelope
to OUT/<n>.env, each login attempt's mechanism to OUT/auth, and the port it listens on to OUT/port once it is ready.

usage: smtp_server.py OUT MODE PORT [CERT KEY] [USER PASSWORD]  (PORT 0: any free port)
MODE: plain (no TLS), starttls (STARTTLS required) or implicit (TLS from the first byte)."""
import asyncio
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


class Store:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.out, str(self.count))
        with open(base + ".env", "w") as f:
            f.write("from " + envelope.mail_from + "\n")
            for r in envelope.rcpt_tos:
                f.write("to " + r + "\n")
            login = getattr(session, "orvalis_login", "")
            f.write("login " + login + "\n")
            f.write("tls " + ("1" if session.ssl else "0") + "\n")
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        return "250 OK"


def main():
    # The plain mode with a login exists to show that the client never sends it there.
    warnings.filterwarnings("ignore")
    out, mode, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rest = sys.argv[4:]
    context = None
    if mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(rest[0], rest[1])
        rest = rest[2:]
    user, password = (rest[0].encode(), rest[1].encode()) if rest else (None, None)

    def authenticate(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(out, "auth"), "a") as f:
            f.write(mechanism + "\n")
        ok = user is not None and auth_data.login == user and auth_data.password == password
        if ok:
            session.orvalis_login = auth_data.login.decode()
        return AuthResult(success=ok, handled=False)

    store = Store(out)

    def factory():
        return SMTP(
            store,
            hostname="test.local",
            tls_context=context if mode == "starttls" else None,
            require_starttls=mode == "starttls",
            authenticator=authenticate if user is not None else None,
            auth_require_tls=mode == "starttls",
            auth_required=user is not None,
        )

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(
        loop.create_server(factory, "127.0.0.1", port, ssl=context if mode == "implicit" else None)
    )
    port = server.sockets[0].getsockname()[1]
    with open(os.path.join(out, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(out, "port.tmp"), os.path.join(out, "port"))
    loop.run_forever()


main()
