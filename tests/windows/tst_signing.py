#!/usr/bin/env python3
"""The Windows build packed and signed as a release is, with a certificate authority, a
signing certificate and a timestamp authority of the test's own (openssl, in a temporary
folder; the timestamp server answers on the loopback address):

    tst_signing.py BUILD_DIR VERSION

windows/package.sh --sign, handed the certificate, its password-protected key and the
timestamp server, writes the zip, the installer and SHA256SUMS; the checksums hold; the
installer and the zip's pentolo.exe carry a signature by that certificate, timestamped, that
osslsigncode verifies against the test's authority and not against another; the signed
installer still installs (silently, under wine), and the pentolo.exe and uninstall.exe it
writes are signed too."""
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, here)
from desktopkit.checks import Report  # noqa: E402
from wine_desktop import WinePrefix  # noqa: E402

SOURCE = os.path.normpath(os.path.join(here, "..", ".."))
INSTALL_DIR = "C:\\Program Files\\Pentolo"
SIGNER = "Pentolo test signer"
# The unsigned attribute in which an Authenticode signature carries an RFC 3161 timestamp.
RFC3161_TIMESTAMP = "1.3.6.1.4.1.311.3.3.1"

report = Report("signing")


def check(name, condition, detail=""):
    """A check whose detail is shown only when it fails (osslsigncode's are long)."""
    return report.check(name, condition, "" if condition else detail)


def run(*args, cwd=None, env=None, input=None):
    return subprocess.run(args, cwd=cwd, env=env, input=input, capture_output=True, text=True,
                          timeout=300)


def openssl(folder, *args):
    subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True, timeout=60)


def authority(folder, name):
    """A self-signed certificate authority: its certificate's and key's paths."""
    openssl(folder, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-subj", f"/CN={name}", "-keyout", f"{name}.key", "-out", f"{name}.pem",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    return os.path.join(folder, f"{name}.pem"), os.path.join(folder, f"{name}.key")


def issued(folder, ca, name, usage, password_file=None):
    """A certificate for the extended key usage, issued by the authority ca: its
    certificate's and key's paths (the key encrypted with the password in password_file
    if one is given)."""
    key_options = (["-passout", f"file:{password_file}"] if password_file else ["-nodes"])
    openssl(folder, "req", "-newkey", "rsa:2048", *key_options, "-subj", f"/CN={name}",
            "-keyout", f"{name}.key", "-out", f"{name}.csr")
    with open(os.path.join(folder, f"{name}.ext"), "w") as f:
        f.write(f"basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                f"extendedKeyUsage=critical,{usage}\n")
    openssl(folder, "x509", "-req", "-in", f"{name}.csr", "-CA", ca[0], "-CAkey", ca[1],
            "-CAcreateserial", "-days", "2", "-extfile", f"{name}.ext", "-out", f"{name}.pem")
    return os.path.join(folder, f"{name}.pem"), os.path.join(folder, f"{name}.key")


class TimestampServer:
    """An RFC 3161 timestamp authority over HTTP on the loopback address, answered by
    `openssl ts -reply` with the certificate and key given."""

    def __init__(self, folder, cert, key):
        config = os.path.join(folder, "tsa.cnf")
        with open(config, "w") as f:
            f.write("[ tsa ]\ndefault_tsa = tsa_config\n[ tsa_config ]\n"
                    f"serial = {os.path.join(folder, 'tsa.serial')}\n"
                    "signer_digest = sha256\ndefault_policy = 1.2.3.4.1\n"
                    "digests = sha1, sha256, sha384, sha512\naccuracy = secs:1\n"
                    "ess_cert_id_alg = sha256\n")
        self.answered = 0
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = self.rfile.read(int(self.headers["Content-Length"]))
                tsq = tempfile.NamedTemporaryFile(dir=folder, suffix=".tsq", delete=False)
                tsq.write(query)
                tsq.close()
                reply = subprocess.run(
                    ["openssl", "ts", "-reply", "-config", config, "-queryfile", tsq.name,
                     "-inkey", key, "-signer", cert], capture_output=True, timeout=60)
                os.unlink(tsq.name)
                if reply.returncode != 0:
                    self.send_error(500, reply.stderr.decode(errors="replace")[-300:].replace("\n", " "))
                    return
                outer.answered += 1
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(reply.stdout)))
                self.end_headers()
                self.wfile.write(reply.stdout)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def check_signed(what, path, folder, ca, other_ca):
    """path carries a timestamped signature by the test's signer that verifies against the
    test's authority, and does not against another."""
    ours = run("osslsigncode", "verify", "-CAfile", ca, "-TSA-CAfile", ca, "-in", path,
               cwd=folder)
    check(f"{what} is signed, and the signature verifies against the test's authority",
          ours.returncode == 0, (ours.stdout + ours.stderr)[-400:])
    theirs = run("osslsigncode", "verify", "-CAfile", other_ca, "-TSA-CAfile", other_ca,
                 "-in", path, cwd=folder)
    check(f"{what}: the signature does not verify against another authority",
          theirs.returncode != 0, theirs.stdout[-200:])
    signature = os.path.join(folder, "signature.pem")
    extracted = run("osslsigncode", "extract-signature", "-pem", "-in", path, "-out",
                    signature, cwd=folder)
    if extracted.returncode != 0:
        check(f"{what}: the signature can be read", False, extracted.stderr[-200:])
        return
    certs = run("openssl", "pkcs7", "-in", signature, "-print_certs", "-noout")
    check(f"{what} is signed by the certificate handed in",
          f"CN = {SIGNER}" in certs.stdout or f"CN={SIGNER}" in certs.stdout, certs.stdout[:300])
    structure = run("openssl", "asn1parse", "-in", signature)
    check(f"{what}: the signature carries a timestamp (RFC 3161)",
          RFC3161_TIMESTAMP in structure.stdout, "")
    os.unlink(signature)


def main():
    build, version = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="pentolo-signing-")
    server = None
    prefix = None
    try:
        password = os.path.join(folder, "password")
        with open(password, "w") as f:
            f.write("throwaway-for-the-test\n")
        ca = authority(folder, "Pentolo test CA")
        other_ca = authority(folder, "Another CA")
        signer = issued(folder, ca, SIGNER, "codeSigning", password)
        tsa = issued(folder, ca, "Pentolo test TSA", "timeStamping")
        server = TimestampServer(folder, *tsa)
        # The chain as a release hands it in: the signer's certificate, then its issuer's.
        chain = os.path.join(folder, "chain.pem")
        with open(chain, "w") as f:
            for name in (signer[0], ca[0]):
                f.write(open(name).read())

        out = os.path.join(folder, "dist")
        env = dict(os.environ, PENTOLO_SIGN_CERT=chain, PENTOLO_SIGN_KEY=signer[1],
                   PENTOLO_SIGN_PASS_FILE=password, PENTOLO_SIGN_TIMESTAMP=server.url)
        packed = run("bash", os.path.join(SOURCE, "windows", "package.sh"), build, version, out,
                     "--sign", env=env)
        check("package.sh --sign packs and signs", packed.returncode == 0,
              (packed.stdout + packed.stderr)[-800:])
        if packed.returncode != 0:
            return
        check("the timestamp server was asked for each signature (program, uninstaller, "
              "installer)", server.answered >= 3, f"{server.answered} answers")

        zip_name, setup_name = f"pentolo-{version}-win64.zip", f"pentolo-{version}-setup.exe"
        sums = open(os.path.join(out, "SHA256SUMS")).read().split("\n")
        check("SHA256SUMS names the zip and the installer, by their names alone",
              sorted(line.split("  ", 1)[-1] for line in sums if line)
              == sorted([zip_name, setup_name]), repr(sums))
        checked = run("sha256sum", "--strict", "-c", "SHA256SUMS", cwd=out)
        check("sha256sum -c SHA256SUMS holds", checked.returncode == 0,
              (checked.stdout + checked.stderr)[-300:])

        setup = os.path.join(out, setup_name)
        check_signed("the installer", setup, folder, ca[0], other_ca[0])
        with zipfile.ZipFile(os.path.join(out, zip_name)) as z:
            program = z.read(f"pentolo-{version}/pentolo.exe")
        zipped = os.path.join(folder, "zipped-pentolo.exe")
        with open(zipped, "wb") as f:
            f.write(program)
        check_signed("the zip's pentolo.exe", zipped, folder, ca[0], other_ca[0])

        # The signed installer installs, and what it writes is signed.
        prefix = WinePrefix("signed")
        prefix.make()
        # For everyone, so that it goes under Program Files.
        code = prefix.run(setup, "/S", "/AllUsers")
        prefix.wait_idle()
        check("the signed installer installs silently", code == 0, f"exit code {code}")
        installed = prefix.unix(INSTALL_DIR + "\\pentolo.exe")
        if os.path.exists(installed):
            check("it installs the zip's signed pentolo.exe", open(installed, "rb").read() == program)
        else:
            check("it installs pentolo.exe", False)
        uninstaller = prefix.unix(INSTALL_DIR + "\\uninstall.exe")
        if os.path.exists(uninstaller):
            check_signed("the uninstall.exe it writes", uninstaller, folder, ca[0], other_ca[0])
        else:
            check("it writes uninstall.exe", False)
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        check(f"signing run: {e}", False)
    finally:
        if prefix:
            prefix.close()
        if server:
            server.close()
        shutil.rmtree(folder, ignore_errors=True)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
