#!/usr/bin/python3
"""A mail sink for the mail tests: an SMTP server on a loopback port that
keeps every message it accepts and what Python's email package reads in it.

    smtpsink.py --dir FOLDER [--tls none|starttls|implicit]
                [--refuse-rcpt ADDRESS]... [--refuse-mail] [--refuse-data]
                [--stall-data SECONDS] [--cert-name NAME] [--no-parse]

With TLS it makes a throw-away CA and a certificate for localhost and
127.0.0.1 (or for NAME alone) signed by it (FOLDER/ca.pem, the one clients must trust), and a
second CA nobody's certificate is signed by (FOLDER/other-ca.pem).  Prints one
JSON line {"port": N, "ca": ..., "other_ca": ...} when it listens; ends when
its standard input closes.  Each accepted message N becomes FOLDER/N.eml (the
bytes as received) and FOLDER/N.json (envelope, TLS, what the parser read).
Exits 77 when a module it needs is missing."""

import argparse
import asyncio
import binascii
import datetime
import email
import email.policy
import hashlib
import json
import os
import re
import ssl
import sys
import threading

try:
    from aiosmtpd.smtp import SMTP
except ImportError as error:
    print(f"missing python3-aiosmtpd: {error}", file=sys.stderr)
    sys.exit(77)


def make_certificates(folder, cert_name):
    try:
        from cryptography import x509
        from cryptography.hazmat.primitives import hashes, serialization
        from cryptography.hazmat.primitives.asymmetric import ec
        from cryptography.x509.oid import NameOID
    except ImportError as error:
        print(f"missing python3-cryptography: {error}", file=sys.stderr)
        sys.exit(77)
    import ipaddress

    now = datetime.datetime.utcnow()

    def name(text):
        return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, text)])

    def authority(common_name, file_name):
        key = ec.generate_private_key(ec.SECP256R1())
        cert = (x509.CertificateBuilder().subject_name(name(common_name)).issuer_name(name(common_name))
                .public_key(key.public_key()).serial_number(x509.random_serial_number())
                .not_valid_before(now - datetime.timedelta(days=1))
                .not_valid_after(now + datetime.timedelta(days=2))
                .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
                .add_extension(x509.KeyUsage(digital_signature=True, content_commitment=False,
                                             key_encipherment=False, data_encipherment=False,
                                             key_agreement=False, key_cert_sign=True, crl_sign=True,
                                             encipher_only=False, decipher_only=False), critical=True)
                .add_extension(x509.SubjectKeyIdentifier.from_public_key(key.public_key()), critical=False)
                .sign(key, hashes.SHA256()))
        with open(os.path.join(folder, file_name), "wb") as out:
            out.write(cert.public_bytes(serialization.Encoding.PEM))
        return key, cert

    ca_key, ca_cert = authority("Tarvel test CA", "ca.pem")
    authority("Tarvel other test CA", "other-ca.pem")
    key = ec.generate_private_key(ec.SECP256R1())
    if cert_name:
        alternative_names = [x509.DNSName(cert_name)]
    else:
        alternative_names = [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]
    cert = (x509.CertificateBuilder().subject_name(name(cert_name or "localhost")).issuer_name(ca_cert.subject)
            .public_key(key.public_key()).serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=2))
            .add_extension(x509.SubjectAlternativeName(alternative_names), critical=False)
            .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
            .add_extension(x509.AuthorityKeyIdentifier.from_issuer_public_key(ca_key.public_key()), critical=False)
            .sign(ca_key, hashes.SHA256()))
    cert_path = os.path.join(folder, "server.pem")
    key_path = os.path.join(folder, "server.key")
    with open(cert_path, "wb") as out:
        out.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_path, "wb") as out:
        out.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                    serialization.NoEncryption()))
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert_path, key_path)
    return context


def uu_blocks(text):
    """Each "begin MODE NAME" ... "end" block of a text, decoded with binascii."""
    blocks = []
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        match = re.match(r"^begin (\d{3}) (.+)$", lines[i])
        if not match:
            i += 1
            continue
        data = bytearray()
        i += 1
        while i < len(lines) and lines[i] != "end":
            data += binascii.a2b_uu(lines[i])
            i += 1
        blocks.append({"mode": match.group(1), "name": match.group(2), "size": len(data),
                       "sha256": hashlib.sha256(bytes(data)).hexdigest()})
        i += 1
    return blocks


def describe(raw):
    """What Python's email package reads in one message."""
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    defects = [repr(d) for d in msg.defects]

    def addresses(header):
        value = msg[header]
        return [a.addr_spec for a in value.addresses] if value is not None else []

    sender = msg["From"].addresses[0] if msg["From"] is not None else None
    body_part = msg.get_body(preferencelist=("plain",))
    body = body_part.get_content() if body_part is not None else None
    attachments = []
    for part in msg.iter_attachments():
        defects += [repr(d) for d in part.defects]
        data = part.get_payload(decode=True) or b""
        attachments.append({"filename": part.get_filename(), "content_type": part.get_content_type(),
                            "transfer_encoding": part["Content-Transfer-Encoding"],
                            "size": len(data), "sha256": hashlib.sha256(data).hexdigest()})
    raw_lines = raw.split(b"\r\n")
    header_block = raw.split(b"\r\n\r\n", 1)[0]
    return {
        "from_name": sender.display_name if sender else None,
        "from_address": sender.addr_spec if sender else None,
        "to": addresses("To"),
        "cc": addresses("Cc"),
        "has_bcc_header": "Bcc" in msg,
        "subject": msg["Subject"],
        "x_mailer": msg["X-Mailer"],
        "date": msg["Date"],
        "message_id": msg["Message-ID"],
        "mime_version": msg["MIME-Version"],
        "content_type": msg.get_content_type(),
        "body_transfer_encoding": body_part["Content-Transfer-Encoding"] if body_part is not None else None,
        "body_charset": body_part.get_content_charset() if body_part is not None else None,
        "body": body,
        "attachments": attachments,
        "uu": uu_blocks(body or ""),
        "defects": defects,
        "longest_line": max(len(line) for line in raw_lines),
        "bare_line_feeds": raw.replace(b"\r\n", b"").count(b"\n"),
        "header_names": [line.split(b":", 1)[0].decode("ascii", "replace")
                         for line in header_block.split(b"\r\n") if line and line[:1] not in (b" ", b"\t")],
        "header_is_ascii": all(b < 128 for b in header_block),
    }


class Handler:
    def __init__(self, options):
        self.options = options
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.options.refuse_mail:
            return "530 5.7.0 Authentication required"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.options.refuse_rcpt:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.options.stall_data:
            await asyncio.sleep(self.options.stall_data)
        if self.options.refuse_data:
            return "554 5.7.1 Message refused: content rejected"
        self.count += 1
        raw = envelope.original_content or envelope.content
        base = os.path.join(self.options.dir, str(self.count))
        with open(base + ".eml", "wb") as out:
            out.write(raw)
        ssl_object = server.transport.get_extra_info("ssl_object") if server.transport else None
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": ssl_object is not None,
            "tls_version": ssl_object.version() if ssl_object is not None else None,
            "size": len(raw),
        }
        if not self.options.no_parse:
            record["message"] = describe(raw)
        with open(base + ".json.part", "w", encoding="utf-8") as out:
            json.dump(record, out, ensure_ascii=False)
        os.replace(base + ".json.part", base + ".json")
        return "250 2.0.0 Ok: queued as %d" % self.count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--tls", choices=("none", "starttls", "implicit"), default="none")
    parser.add_argument("--refuse-rcpt", action="append", default=[])
    parser.add_argument("--refuse-mail", action="store_true")
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--stall-data", type=float, default=0)
    parser.add_argument("--cert-name")
    parser.add_argument("--no-parse", action="store_true", help="keep the bytes only (benchmarks)")
    options = parser.parse_args()

    context = make_certificates(options.dir, options.cert_name) if options.tls != "none" else None
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Handler(options)

    def factory():
        return SMTP(handler, hostname="localhost", loop=loop, enable_SMTPUTF8=True, data_size_limit=None,
                    tls_context=context if options.tls == "starttls" else None)

    server = loop.run_until_complete(
        loop.create_server(factory, host="127.0.0.1", port=0,
                           ssl=context if options.tls == "implicit" else None))
    port = server.sockets[0].getsockname()[1]
    print(json.dumps({"port": port,
                      "ca": os.path.join(options.dir, "ca.pem") if context else None,
                      "other_ca": os.path.join(options.dir, "other-ca.pem") if context else None}),
          flush=True)

    def wait_for_end():
        sys.stdin.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=wait_for_end, daemon=True).start()
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
